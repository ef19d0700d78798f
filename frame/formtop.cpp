#include "frame/formtop.h"

#include <QFont>
#include <QLabel>

#include "frame/baseform.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/older.h"

namespace frame {

void buildFormTop(BaseForm& form, const QString& title, int titleLeft, int titleWidth) {
  auto* strip = new TitleStrip(form, &form);
  strip->setGeometry(10, 6, 1045, 44);
  auto* label = new QLabel(title, &form);
  label->setObjectName(QStringLiteral("Label1"));
  QFont tf = label->font();
  tf.setPointSize(16);
  tf.setBold(true);
  label->setFont(tf);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(titleLeft, 10, titleWidth, 36);
  form.addMember(label);

  auto* number = new DocNumberField(form, &form);
  number->setGeometry(20, 58, 280, 26);
  auto* search = new DocSearch(form, &form);
  search->setGeometry(640, 58, 415, 26);
}

int addHeaderLookups(BaseForm& form, const QStringList& classes, int x, int y, int width) {
  for (const QString& cls : classes) {
    LookupSpec spec = *lookupSpec(cls);
    if (spec.caption.isEmpty()) spec.caption = QStringLiteral("규      격");
    auto* l = new HeaderLookup(form, spec, &form);
    l->setGeometry(x, y, width, 26);
    y += 28;
  }
  return y;
}

QStringList standardHeaderLookups() {
  return {QStringLiteral("납품처"), QStringLiteral("시험자"),   QStringLiteral("채취자"),
          QStringLiteral("확인자"), QStringLiteral("채취장소"), QStringLiteral("규격")};
}

}  // namespace frame
