#pragma once
// What one run of the program holds: its public variables, its work areas,
// its path mapper and installation settings. Start-up makes one; tests make
// their own.
#include <QString>
#include <memory>

#include "platform/paths/mapper.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "shell/installation.h"

namespace shell {

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Installation> inst, vars::Registry* g = &vars::global());
  ~Runtime();

  vars::Registry& g() { return *g_; }
  xb::Session& session() { return *session_; }
  paths::Mapper& paths() { return *paths_; }
  Installation& installation() { return *inst_; }

  // The workstation folder (p_dir) and the data folder `sha_d` as local paths.
  QString workstationFolder() const;
  // Throws xb::Error when `sha_d` names a drive or share that is not mapped.
  QString dataFolder();
  // A local path for a system path text (drive letters, backslashes).
  QString local(const QString& systemPath);

  // Replaces the work areas with a fresh session (start-up step 2).
  void resetSession();

 private:
  std::unique_ptr<Installation> inst_;
  vars::Registry* g_;
  std::unique_ptr<paths::Mapper> paths_;
  std::unique_ptr<xb::Session> session_;
  QString dataText_, dataLocal_;  // `sha_d` and its folder, as found in the run dataRun_
  quint64 dataRun_ = 0;
};

// The run in force; set by whoever made it.
Runtime& rt();
void setRuntime(Runtime* r);

}  // namespace shell
