#!/usr/bin/python3
"""Independent reader and writer of DBF files for the xbase tests.

  dbfcheck.py dbfread TABLE     -> JSON of the table as dbfread sees it
  dbfcheck.py dbf TABLE         -> JSON of the table as python-dbf sees it
  dbfcheck.py write TABLE       -> writes a fixed 0x30 table with memo using python-dbf
  dbfcheck.py write-db3 TABLE   -> writes a dBase III table with a .dbt memo using python-dbf
  dbfcheck.py dbfread-bench TABLE N -> reads the table N times, prints seconds per read

JSON: {"fields": [[name, type, width, decimals], ...],
       "records": [{"deleted": bool, "values": {name: value}}]}
Values: dates and datetimes ISO text, decimals as float, bytes as hex, None for null.
"""
import datetime
import decimal
import json
import sys
import time


def plain(v):
    if v is None:
        return None
    if isinstance(v, (datetime.datetime, datetime.date)):
        return v.isoformat()
    if isinstance(v, decimal.Decimal):
        return float(v)
    if isinstance(v, (bytes, bytearray)):
        return v.hex()
    if isinstance(v, bool) or isinstance(v, (int, float, str)):
        return v
    return str(v)


def read_dbfread(path):
    import dbfread
    t = dbfread.DBF(path, load=True, char_decode_errors='strict')
    fields = [[f.name, f.type, f.length, f.decimal_count] for f in t.fields]
    recs = []
    # dbfread keeps live and deleted rows apart; file order is rebuilt from both
    # lists by reading the delete flags itself.
    live = iter(t.records)
    dead = iter(t.deleted)
    with open(path, 'rb') as fh:
        data = fh.read()
    hlen = int.from_bytes(data[8:10], 'little')
    rlen = int.from_bytes(data[10:12], 'little')
    count = int.from_bytes(data[4:8], 'little')
    for i in range(count):
        flag = data[hlen + i * rlen:hlen + i * rlen + 1]
        row = next(dead) if flag == b'*' else next(live)
        recs.append({"deleted": flag == b'*', "values": {k: plain(v) for k, v in row.items()}})
    return {"fields": fields, "records": recs}


def read_dbf(path):
    import dbf
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    try:
        fields = []
        for name in t.field_names:
            info = t.field_info(name)
            fields.append([name.upper(), chr(info.field_type) if isinstance(info.field_type, int) else str(info.field_type),
                           info.length, info.decimal])
        recs = []
        for r in t:
            vals = {}
            for name in t.field_names:
                v = r[name]
                if v is dbf.Null or isinstance(v, type(dbf.Null)):
                    v = None
                elif isinstance(v, str):
                    pass
                elif hasattr(v, '_date') or type(v).__name__ in ('Date', 'DateTime'):
                    v = v.isoformat() if v else None
                vals[name.upper()] = plain(v)
            recs.append({"deleted": dbf.is_deleted(r), "values": vals})
        return {"fields": fields, "records": recs}
    finally:
        t.close()


def write(path):
    import dbf
    t = dbf.Table(path, 'code C(12); name C(20); qty N(8,2); day D; ok L; note M; cnt I',
                  dbf_type='vfp', codepage='cp949')
    t.open(dbf.READ_WRITE)
    rows = [
        ('A001', '서울레미콘', 12.5, datetime.date(2024, 3, 1), True, '첫 줄\r\n둘째 줄 ' + '가' * 300, 7),
        ('B002', 'Mixed 한글 text', -3.25, None, False, '', -12),
        ('C003', '', 0, datetime.date(1999, 12, 31), True, 'x' * 100, 123456789),
    ]
    for code, name, qty, day, ok, note, cnt in rows:
        t.append({'code': code, 'name': name, 'qty': qty, 'day': day, 'ok': ok, 'note': note, 'cnt': cnt})
    with t[1] as r:
        dbf.delete(r)
    t.close()


def write_db3(path):
    import dbf
    t = dbf.Table(path, 'name C(10); note M', dbf_type='db3', codepage='cp949')
    t.open(dbf.READ_WRITE)
    t.append({'name': 'first', 'note': 'dBase III memo ' * 50})
    t.append({'name': 'second', 'note': 'short'})
    t.close()


def bench(path, n):
    import dbfread
    best = None
    for _ in range(n):
        t0 = time.perf_counter()
        rows = 0
        for _r in dbfread.DBF(path, encoding='cp949'):
            rows += 1
        dt = time.perf_counter() - t0
        best = dt if best is None else min(best, dt)
    print(best)


if __name__ == '__main__':
    cmd, path = sys.argv[1], sys.argv[2]
    if cmd == 'dbfread':
        json.dump(read_dbfread(path), sys.stdout, ensure_ascii=False)
    elif cmd == 'dbf':
        json.dump(read_dbf(path), sys.stdout, ensure_ascii=False)
    elif cmd == 'write':
        write(path)
    elif cmd == 'write-db3':
        write_db3(path)
    elif cmd == 'dbfread-bench':
        bench(path, int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    else:
        sys.exit('unknown command ' + cmd)
