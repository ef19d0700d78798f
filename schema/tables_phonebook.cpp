// The tables of the phone book: free tables of the workstation, the address
// book beside the workstation's folders and the rest in its TABLES folder.
#include "schema/table_parts.h"

namespace schema {

namespace {
// Pairs a tag's name with its index expression, keeping the order of the list. Both texts are
// copied into QStrings, so nothing points back at the literals.
QList<TagDef> tags(std::initializer_list<std::pair<const char*, const char*>> list) {
  QList<TagDef> out;
  for (const auto& [name, expr] : list) out.push_back({QString::fromUtf8(name), QString::fromUtf8(expr)});
  return out;
}
}  // namespace

void addPhonebookTables(QList<TableDef>& t) {
  const QString T = QStringLiteral("TABLES");
  // The 4 is the size of the memo's reference inside the record, not a limit on the comment's
  // length. The binary flag is left alone because the content is text.
  Field comment{QStringLiteral("COMMENT"), FieldType::Memo, 4, 0};
  t.push_back({{}, QStringLiteral("."), "WFXPHONE",
               {C("NAME", 20), C("COMPANY", 40), C("FAX", 20), C("TEL", 60), C("CELLULAR", 20), C("PAGER", 20),
                N("PAGERVMS", 1), C("ZIPCODE", 7), C("ADDRESS", 100), comment},
               tags({{"T_Name", "NAME"}, {"T_COMPANY", "COMPANY"}}),
               "NAME 20, COMPANY 40; TEL 60 holds several numbers with commas; ZIPCODE 7 (000-000); "
               "ADDRESS 100; COMMENT memo (several lines)"});
  // The largest 24-bit colour, 16777215, has eight digits and so fits BACKCOLOR.
  t.push_back({{}, T, "QMTCONF",
               {N("BACK", 1), C("BACKCOLOR", 10), C("BACKIMAGE", 254), C("LINE1", 1), C("LINE2", 1), N("TONE", 1),
                N("PORTNO", 1), C("DEFWAV", 254), C("STARTWAV", 254), C("ENDWAV", 254), C("PAGEWAV", 254)},
               {},
               "BACKCOLOR 10: decimal digits of a 24-bit colour; paths 254 (the widest text field)"});
  t.push_back({{}, T, "QMTPHONE", {C("PHONE", 20)}, {}, "PHONE 20 as the number fields"});
  // The tag names are the field names in mixed case, unlike the T_ names of WFXPHONE.
  t.push_back({{}, T, "QMTREC",
               {C("NAME", 20), C("COMPANY", 40), C("OTHERTEL", 60), C("MYTEL", 20), N("VMS", 1),
                {QStringLiteral("NALJA"), FieldType::DateTime, 8, 0}},
               tags({{"Name", "NAME"}, {"Company", "COMPANY"}, {"OtherTel", "OTHERTEL"}, {"Nalja", "NALJA"}}),
               "as WFXPHONE; OTHERTEL as TEL; NALJA date and time"});
  t.push_back({{}, T, "GR_CODE", {C("NAME", 20)}, {}, "NAME 20: a group title"});
  // Three tables of one layout: the group title and twelve name slots, 13 fields in a row. A
  // thirteenth member would need another slot in each of them.
  for (const char* g : {"GRPHONE1", "GRPHONE2", "GRPHONE3"})
    t.push_back({{}, T, g, QList<Field>{C("GR_CODE", 20)} + numbered("NAME", 1, 12, C("", 20)), {},
                 "GR_CODE as GR_CODE.NAME; NAME1..NAME12 as WFXPHONE.NAME"});
}

}  // namespace schema
