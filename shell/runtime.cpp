/*
 * Ties one run's settings, path mapper and work areas together behind a single current pointer.
 * The constructor takes the mapper's settings from the installation and adds the workstation
 * folder; system paths then go through local(), which turns an unmapped one into an xb::Error.
 * setRuntime must come before rt(), which throws std::logic_error while no run is set.
 */
#include "shell/runtime.h"

#include "platform/paths/files.h"
#include "platform/paths/paths.h"
#include "platform/xbase/store.h"

namespace shell {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(std::unique_ptr<Installation> inst, vars::Registry* g) : inst_(std::move(inst)), g_(g) {
  paths::Config c = paths::Config::fromSettings(inst_->settings());
  c.workFolder = inst_->workstationFolder();
  paths_ = std::make_unique<paths::Mapper>(c);
  session_ = std::make_unique<xb::Session>();
}

Runtime::~Runtime() {
  if (current == this) current = nullptr;
}

QString Runtime::workstationFolder() const { return inst_->workstationFolder(); }

QString Runtime::local(const QString& systemPath) {
  paths::Result r = paths_->toLocal(systemPath);
  if (!r) throw xb::Error(systemPath, QStringLiteral("연결되지 않은 드라이브 또는 공유 폴더입니다"));
  return *r;
}

QString Runtime::dataFolder() {
  // Asked for at every table a run opens: looked for once in a run, again
  // when `sha_d` names another folder.
  const QString text = g_->text(QStringLiteral("sha_d"));
  if (paths::inRun() && dataRun_ == paths::runNumber() && text == dataText_) return dataLocal_;
  // When local() throws, the three cache fields keep their old values, so a failed lookup is not
  // remembered.
  dataLocal_ = local(text);
  dataText_ = text;
  // Outside a run the folder is mapped afresh at each call, as the test above also asks for
  // inRun().
  dataRun_ = paths::inRun() ? paths::runNumber() : 0;
  return dataLocal_;
}

void Runtime::resetSession() { session_ = std::make_unique<xb::Session>(); }

Runtime& rt() {
  if (!current) throw std::logic_error("no program run in force");
  return *current;
}

void setRuntime(Runtime* r) { current = r; }

}  // namespace shell
