/*
 * Fills the registry of public variables in two passes, mixing fixed texts with values taken from
 * the installation. The first pass declares the names, many of them with no value yet; the second
 * builds drive paths and letterhead lines. The second reads SHA_C and sha_d back from the
 * registry, so it must run after the first, and after whatever step gives sha_d its drive.
 */
#include "shell/globals.h"

#include <QVariantList>

#include "shell/installation.h"

namespace shell {

namespace {

// Counts from 1 and yields texts, not numbers: n = 2 gives "1", "2"; n below 1 gives an empty
// list.
QVariantList numberTexts(int n) {
  QVariantList l;
  for (int i = 1; i <= n; ++i) l << QString::number(i);
  return l;
}

}  // namespace

void pub_var(vars::Registry& g, const Installation& inst) {
  g.declare("SHA_C", QStringLiteral("C:"));
  // Asked for without a fallback, unlike the two codes below, which pass "01".
  g.declare("PATH2", inst.value("plant/path2"));
  g.declare(QStringLiteral("v_법인코드"), inst.value(QStringLiteral("plant/corporation_code"), QStringLiteral("01")));
  g.declare(QStringLiteral("v_공장코드"), inst.value(QStringLiteral("plant/plant_code"), QStringLiteral("01")));

  g.declare("good", inst.value("verdicts/good", QStringLiteral("합격")));
  g.declare("nogood", inst.value("verdicts/nogood", QStringLiteral("불합격")));
  g.declare("good1", inst.value("verdicts/good1", QStringLiteral("적합")));
  g.declare("nogood1", inst.value("verdicts/nogood1", QStringLiteral("부적합")));
  g.declare("good2", inst.value("verdicts/good2", QStringLiteral("양호")));
  g.declare("nogood2", inst.value("verdicts/nogood2", QStringLiteral("불량")));

  g.declare("aMsx", numberTexts(20));
  g.declare(QStringLiteral("보정방법"), numberTexts(2));
  g.declare("FT1", inst.number("mix/ft1", 1.34));
  g.declare("FT2", inst.number("mix/ft2", 3.5));
  g.declare("FT3", inst.number("mix/ft3", 2.33));

  const QStringList empty{
      "sha_d", "nhnd1", "nhnd3", "nhnd4", "chg1", "chg2", "chg3", "chg4", "finame", "form_name", "ddocuno",
      QStringLiteral("현레코드위치"), "yang1", QStringLiteral("결재칸수"), "work", QStringLiteral("R_마우스"),
      "PRT_JONG", QStringLiteral("검사종류"), QStringLiteral("h_양식"), QStringLiteral("인쇄양식"), "print_ok",
      QStringLiteral("빈양식인쇄매수"), "TOP_MARGIN", "HOR_MARGIN", "SS_DOCU", "LL_DOCU", "P_COPY"};
  for (const QString& n : empty) g.declare(n);
  // The first digit is n, the second runs from 1 to n: 결재11, then 결재21 and 결재22, up to 결재55, 15
  // names in all.
  for (int n = 1; n <= 5; ++n)
    for (int p = 1; p <= n; ++p) g.declare(QStringLiteral("결재%1%2").arg(n).arg(p));
}

void setRunGlobals(vars::Registry& g, const Installation& inst) {
  // Both drives are copied into the paths here, so a later change of sha_d does not reach chul.
  // With SHA_C as "C:", chul1 becomes C:\KVCHUL\RCHUL\SODBF\.
  const QString shaC = g.text("SHA_C");
  const QString shaD = g.text("sha_d");
  g.declare("qc_bp", 1);
  g.declare("b_data", shaC + QStringLiteral("\\kvCHUL\\chul_sup\\pdata\\ds"));
  g.declare("b_data1", shaC + QStringLiteral("\\kvCHUL\\chul_sup\\data\\da"));
  g.declare("chul1", shaC + QStringLiteral("\\KVCHUL\\RCHUL\\SODBF\\"));
  g.declare("chul", shaD + QStringLiteral("\\KVCHUL\\RCHUL\\SODBF\\"));
  g.declare("gong_prt", QString());
  g.declare("dispcol", QStringLiteral("G+/"));
  g.declare("nor", QStringLiteral("W+/B"));
  g.declare(QStringLiteral("특별양식"), 0);
  g.declare(QStringLiteral("코드순"), 1);
  g.declare("msx", QStringLiteral("1"));
  // Declares msx1 to msx10, each holding the text "1" like msx itself, whereas nmm below holds a
  // number.
  for (int i = 1; i <= 10; ++i) g.declare(QStringLiteral("msx%1").arg(i), QStringLiteral("1"));
  g.declare("nmm", 1);
  g.declare("tform7", QStringLiteral(" (주)Marnock레미콘 "));
  g.declare("tform8", QStringLiteral("A4 (210 X 297)"));
  g.declare("tform9", QStringLiteral("(주)Marnock레미콘"));
  g.declare("tform10", QStringLiteral("  ") + inst.value("letterhead/address") + QStringLiteral(" "));
  // The label is part of the stored text, so an empty installation value still leaves " TEL:" to
  // print; the fax line behaves alike.
  g.declare("tform11", QStringLiteral(" TEL:") + inst.value("letterhead/tel"));
  g.declare("tform12", QStringLiteral(" FAX:") + inst.value("letterhead/fax"));
}

}  // namespace shell
