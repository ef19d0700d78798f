#pragma once
// What a grading panel calls of the form that holds it. The panels hold no
// logic: each edit calls a method of the form, or a routine that takes the
// document number on screen, by name. A form that places panels fills this
// table in its build step; the two methods every test form has
// (`화면계산표시`, `골재그래프표시`) need no entry.
#include <QHash>
#include <QString>
#include <functional>

namespace frame::panels {

// One call of a route: the name, and whether the routine takes `ddocuno`.
struct Call {
  QString name;
  bool withDocument = false;
  bool operator==(const Call&) const = default;
};

class PanelHost {
 public:
  using Method = std::function<void(const QString& document)>;
  virtual ~PanelHost() = default;

  // Registering again replaces; an empty method removes.
  void define(const QString& name, Method m);
  void define(const QString& name, std::function<void()> m);
  bool defines(const QString& name) const { return methods_.contains(name); }
  // Runs the method; false when the name is not defined.
  bool invoke(const QString& name, const QString& document = {}) const;

 private:
  QHash<QString, Method> methods_;
};

}  // namespace frame::panels
