// libFuzzer target over the table and memo readers.
// Input: [flags:1][table length:2 LE][table bytes][memo bytes]; flag 1 = a memo file exists,
// flag 2 = the same bytes are also opened as a container (.dbc with its .dct).
// Build: cmake -DKVQC_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ ...; run: dbf_fuzz CORPUS_DIR
// `dbf_fuzz --make-seeds=DIR` writes a few valid tables as a starting corpus.
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"

using namespace xb;

namespace {

// Turns raw fuzzer bytes into table, memo and container files in a scratch folder and drives the
// readers over them; an xb::Error there is an expected outcome, while any other failure escapes to
// the fuzzer. The initializer must run first, as it names and creates this folder, which the seed
// writer and the runs share. Runs reuse the same file names, so each one rewrites or removes the
// files it is about to read. With the seed option the initializer writes sample inputs in the same
// layout and exits before fuzzing starts.
QString g_dir;

void put(const QString& path, const char* data, size_t n) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(data, qint64(n));
}

QByteArray slurp(const QString& p) {
  QFile f(p);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Field fld(const char* name, FieldType t, int width = 0, int dec = 0, bool nullable = false) {
  Field f;
  f.name = QString::fromLatin1(name);
  f.type = t;
  f.width = width;
  f.decimals = dec;
  f.nullable = nullable;
  return f;
}

void makeSeeds(const QString& out) {
  QDir().mkpath(out);
  const QString tmp = g_dir + QStringLiteral("/seed.dbf");
  auto save = [&](const QString& name, bool memo) {
    QByteArray dbf = slurp(tmp), fpt = slurp(g_dir + QStringLiteral("/seed.fpt"));
    QByteArray in;
    in.append(char(memo ? 1 : 0));
    // Low byte first, as LLVMFuzzerTestOneInput() reads it: a table of 0x0234 bytes is stored as
    // 34 02.
    in.append(char(dbf.size() & 0xFF));
    in.append(char((dbf.size() >> 8) & 0xFF));
    in += dbf;
    if (memo) in += fpt;
    put(out + QLatin1Char('/') + name, in.constData(), size_t(in.size()));
  };
  for (bool visual : {true, false}) {
    QFile::remove(g_dir + QStringLiteral("/seed.fpt"));
    CreateOptions opt;
    opt.visual = visual;
    QList<Field> fs = {fld("C", FieldType::Character, 6), fld("N", FieldType::Numeric, 7, 2), fld("D", FieldType::Date),
                       fld("L", FieldType::Logical), fld("M", FieldType::Memo)};
    if (visual)
      fs += {fld("I", FieldType::Integer), fld("Y", FieldType::Currency), fld("T", FieldType::DateTime),
             fld("B", FieldType::Double), fld("O", FieldType::Numeric, 4, 1, true)};
    DbfTable::create(tmp, fs, opt);
    {
      // The inner block closes the table before save() reads its files back.
      auto t = DbfTable::open(tmp);
      for (int i = 0; i < 3; ++i) {
        Row r = t->blankRow();
        r.values[0] = QString::fromUtf8("가%1").arg(i);
        r.values[1] = i * 1.25;
        r.values[2] = QDate(2024, 1, i + 1);
        // Repeated 0, 20 and 40 times: the first row's memo is empty and gets no block.
        r.values[4] = QString::fromUtf8("메모 ").repeated(i * 20);
        // Index 9 is the nullable field, last in the 0x30 list; an invalid value sets its null
        // bit.
        if (visual) r.values[9] = i == 1 ? QVariant() : QVariant(1.5);
        r.deleted = i == 2;
        t->append(r);
      }
    }
    save(visual ? QStringLiteral("visual") : QStringLiteral("plain"), true);
  }
  const QString dbc = g_dir + QStringLiteral("/seed.dbc");
  QFile::remove(dbc);
  QFile::remove(g_dir + QStringLiteral("/seed.dct"));
  Container c = Container::create(dbc);
  c.createTable(QStringLiteral("gorae"), {fld("CODE", FieldType::Character, 4)});
  QByteArray d = slurp(dbc), m = slurp(g_dir + QStringLiteral("/seed.dct"));
  QByteArray in;
  in.append(char(3));
  in.append(char(d.size() & 0xFF));
  in.append(char((d.size() >> 8) & 0xFF));
  in += d + m;
  put(out + QStringLiteral("/container"), in.constData(), size_t(in.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_dir = QStringLiteral("/tmp/dbf_fuzz_%1").arg(::getpid());
  QDir().mkpath(g_dir);
  for (int i = 1; i < *argc; ++i)
    if (strncmp((*argv)[i], "--make-seeds=", 13) == 0) {
      makeSeeds(QString::fromLocal8Bit((*argv)[i] + 13));
      std::exit(0);
    }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const bool memo = data[0] & 1;
  size_t n = size_t(data[1] | data[2] << 8);
  // A length beyond the input is cut to what is there, which also keeps the memo size below from
  // wrapping: 10 bytes of input leave at most 7 for the table.
  if (n > size - 3) n = size - 3;
  const QString dbf = g_dir + QStringLiteral("/t.dbf");
  const QString fpt = g_dir + QStringLiteral("/t.fpt");
  put(dbf, reinterpret_cast<const char*>(data + 3), n);
  // A memo file left by an earlier input would make the result depend on the order of runs, so it
  // is removed when the flag is off.
  if (memo)
    put(fpt, reinterpret_cast<const char*>(data + 3 + n), size - 3 - n);
  else
    QFile::remove(fpt);
  try {
    auto t = DbfTable::open(dbf, OpenMode::ReadOnly);
    // Bounds the time spent on a table that claims many rows.
    const int count = qMin(t->recordCount(), 64);
    for (int r = 1; r <= count; ++r) {
      // An error ends the work on this row only; the next rows are still tried.
      try {
        t->read(r);
        t->readFresh(r);
        for (int f = 0; f < t->fields().size(); ++f) t->readField(r, f);
      } catch (const Error&) {
      }
    }
    t->refresh();
  } catch (const Error&) {
  }
  // The same split of the input, with the .dct written even when flag 1 is off.
  if (data[0] & 2) {
    const QString dbc = g_dir + QStringLiteral("/c.dbc");
    put(dbc, reinterpret_cast<const char*>(data + 3), n);
    put(g_dir + QStringLiteral("/c.dct"), reinterpret_cast<const char*>(data + 3 + n), size - 3 - n);
    try {
      const Container c = Container::open(dbc);
      for (const QString& name : c.tables()) {
        try {
          c.tablePath(name);
        } catch (const Error&) {
        }
      }
    } catch (const Error&) {
    }
  }
  return 0;
}
