#pragma once
// The sieve panels of the two grading tests (`nipdo25` for NEWGR25, `nipdo5`
// for NEWGR5) and the blended-grading panels of the two combined-grading
// forms (`hap`, `hap1` of HAPSUNG; `golhap`, `golhap1` of HAPSUN25).
#include "frame/panels/panel.h"
#include "frame/panels/sieves.h"

namespace frame::panels {

// What tells one grading-test panel from the other.
struct GradingTestDef {
  QString className;
  QString alias;     // the test table in work area 1
  Sieves sieves;
  QString panMask;   // retained mass of the pan row
  QString routine;   // reverse grading, given the document number
  bool limitsHook;   // leaving a limit box runs sj_save
};

class GradingTestPanel : public GradingPanel {
 public:
  GradingTestPanel(BaseForm& form, PanelHost& host, const GradingTestDef& def, QWidget* parent,
                   const QString& memberName, Library lib = Library::Current);
  int rows() const { return rows_; }

 private:
  int rows_;
};

class nipdo25 : public GradingTestPanel {
 public:
  static const GradingTestDef& def();
  explicit nipdo25(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {})
      : GradingTestPanel(form, host, def(), parent, memberName) {}
  // The class of an earlier library (newgr25 there).
  nipdo25(BaseForm& form, PanelHost& host, Library lib, QWidget* parent = nullptr, const QString& memberName = {})
      : GradingTestPanel(form, host, def(), parent, memberName, lib) {}
};

class nipdo5 : public GradingTestPanel {
 public:
  static const GradingTestDef& def();
  explicit nipdo5(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {})
      : GradingTestPanel(form, host, def(), parent, memberName) {}
  // The class of an earlier library (newgr5 there).
  nipdo5(BaseForm& form, PanelHost& host, Library lib, QWidget* parent = nullptr, const QString& memberName = {})
      : GradingTestPanel(form, host, def(), parent, memberName, lib) {}
};

// One panel of a combined-grading pair.
struct BlendDef {
  QString className;
  QString memberName;  // the name the form gives it
  QString alias;
  QString fieldStem;   // JR (first aggregate) or JAN (second)
  Sieves sieves;       // captions; the second panel of a pair shows none
  bool captions;
  bool coarse;
  QString massCall;    // leaving a retained mass
  QString gradeCall;   // leaving (fine panels: also clicking) a percentage passing
};

class BlendPanel : public GradingPanel {
 public:
  BlendPanel(BaseForm& form, PanelHost& host, const BlendDef& def, QWidget* parent, const QString& memberName,
             Library lib = Library::Current);
  int rows() const { return rows_; }

 private:
  int rows_;
};

class hap : public BlendPanel {
 public:
  static const BlendDef& def();
  explicit hap(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {})
      : BlendPanel(form, host, def(), parent, memberName) {}
  // The class of an earlier library (hap there).
  hap(BaseForm& form, PanelHost& host, Library lib, QWidget* parent = nullptr, const QString& memberName = {})
      : BlendPanel(form, host, def(), parent, memberName, lib) {}
};

class hap1 : public BlendPanel {
 public:
  static const BlendDef& def();
  explicit hap1(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {})
      : BlendPanel(form, host, def(), parent, memberName) {}
  // The class of an earlier library (hap1 there).
  hap1(BaseForm& form, PanelHost& host, Library lib, QWidget* parent = nullptr, const QString& memberName = {})
      : BlendPanel(form, host, def(), parent, memberName, lib) {}
};

class golhap : public BlendPanel {
 public:
  static const BlendDef& def();
  explicit golhap(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {})
      : BlendPanel(form, host, def(), parent, memberName) {}
};

class golhap1 : public BlendPanel {
 public:
  static const BlendDef& def();
  explicit golhap1(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {})
      : BlendPanel(form, host, def(), parent, memberName) {}
};

}  // namespace frame::panels
