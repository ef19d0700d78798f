#pragma once
// For tests: a plant with the design container open and documents written
// row by row, field by field.
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <initializer_list>
#include <utility>

#include "mix/basis/design_db.h"
#include "shell/test_plant.h"

namespace basis::testing {

using Fields = std::initializer_list<std::pair<const char*, QVariant>>;

struct DesignPlant {
  shell::testing::Plant plant;
  bool started = (plant.start(), true);
  DesignDb db{*plant.rt};

  // Appends a row of `table` for the document and returns its record number.
  int add(const QString& table, const QString& docuno, Fields values = {}) {
    xb::WorkArea& wa = db.table(table);
    xb::Row row = wa.store().blankRow();
    row.values[wa.store().fieldIndex("DOCUNO")] = docuno;
    wa.appendRow(row);
    set(wa, values);
    return wa.recno();
  }
  static void set(xb::WorkArea& wa, Fields values) {
    for (const auto& [name, v] : values) wa.replace(QString::fromUtf8(name), v);
  }
  // The value of a field on the document's i-th row (from 0) of a table.
  QVariant at(const QString& table, int i, const char* field) {
    const std::vector<int> rows = db.rows(table);
    if (i >= int(rows.size())) return {};
    db.table(table).go(rows[size_t(i)]);
    return db.table(table).get(QString::fromUtf8(field));
  }
  double num(const QString& table, int i, const char* field) { return at(table, i, field).toDouble(); }
  void parentSet(Fields values) { set(db.parent(), values); }
};

// The spreadsheet program as a script that writes what it was given into a
// file of the plant; waitOpened() reads it back once the program has run.
struct SpreadsheetStub {
  QString opened;
  SpreadsheetStub(DesignPlant& p, const QString& args = {}) : opened(p.plant.dir.filePath("opened.txt")) {
    const QString stub = p.plant.dir.filePath("open-stub");
    QFile f(stub);
    f.open(QIODevice::WriteOnly);
    f.write(("#!/bin/sh\necho \"$@\" > '" + opened + "'\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    p.plant.set("sheet/open", args.isEmpty() ? stub : stub + " " + args);
  }
  QString waitOpened() const {
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(opened) && t.elapsed() < 10000) QThread::msleep(20);
    QFile f(opened);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).trimmed();
  }
};

// The materials of a document as the worked examples use them.
inline void addMaterials(DesignPlant& p, const QString& no) {
  p.add("재료시험결과", no, {{"재료명", "시멘트"}, {"종류", "1종"}, {"밀도", 3.15}, {"사용비율", 80.0}, {"제조사산지", "가나시멘트"}});
  // 혼합재2 before 혼합재1: the specified mix takes the last row of each short name.
  p.add("재료시험결과", no, {{"재료명", "혼합재2"}, {"밀도", 2.9}});
  p.add("재료시험결과", no, {{"재료명", "혼합재1"}, {"종류", "플라이애시"}, {"밀도", 2.2}, {"사용비율", 20.0}});
  p.add("재료시험결과", no, {{"재료명", "굵은골재1"}, {"종류", "부순돌"}, {"밀도", 2.65}, {"조립율", 6.8}, {"흡수율", 0.8}, {"사용비율", 100.0}});
  p.add("재료시험결과", no, {{"재료명", "잔골재1"}, {"종류", "부순모래"}, {"밀도", 2.6}, {"조립율", 2.8}, {"흡수율", 1.2}, {"사용비율", 100.0}});
  p.add("재료시험결과", no, {{"재료명", "잔골재2"}, {"밀도", 2.6}});
  p.add("재료시험결과", no, {{"재료명", "혼화제1"}, {"종류", "AE감수제"}, {"밀도", 1.05}, {"사용비율", 0.8}});
  p.add("재료시험결과", no, {{"재료명", "혼화제2"}, {"밀도", 1.1}});
  p.add("재료시험결과", no, {{"재료명", "물1"}, {"종류", "상수도"}, {"밀도", 1.0}});
}

// A whole document: the parent row and a row in every child (three trial
// batches), with the numbers of the worked examples.
inline QString addDocument(DesignPlant& p, const QString& no = "2026122601") {
  p.add("설계기준자료", no,
        {{"골재최대치", 25.0}, {"설계기준강도", 24.0}, {"슬럼프", 150.0}, {"잔골재율", 45.0}, {"물시멘트비", 50.0},
         {"단위수량", 175.0}, {"조립율", 2.8}, {"기준공기량", 4.5}, {"용적공기량", 4.5}, {"설계공기량", 4.5},
         {"혼화제사용", 0.8}, {"기준슬럼프", 120.0}});
  addMaterials(p, no);
  p.add("배합강도결정", no, {{"토목A", "-13.8"}, {"토목B", 21.3}, {"변동폭", 2.0}});
  p.add("배합기준자료", no, {{"잔골재조립", 3.0}, {"공기량", 4.5}});
  p.add("보정조건", no,
        {{"조립율변동", 0.1}, {"조립율SA", 0.5}, {"WB변동", 5.0}, {"SA_변동", 1.0}, {"SLUMP_보정", 10.0}, {"슬럼프WA", 1.2},
         {"공기량변동", 1.0}, {"공기량SA", "-0.75"}, {"공기량WA", "-3"}, {"잔골재율WA", 1.5}, {"물결합재비", 1.0}});
  for (int b = 1; b <= 3; ++b)
    p.add("배치시험결과", no, {{"배치순서", double(b)}, {"SLUMP", " 150"}, {"잔골재율", 45.0}, {"단위수량", 175.0}, {"AIR", 4.5},
                               {"배치용량", 30.0}});
  for (int b = 1; b <= 3; ++b) p.add("강도시험결과", no, {{"배치순서", double(b)}});
  p.db.goLast();
  return no;
}

}  // namespace basis::testing
