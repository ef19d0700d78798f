// The window-less print of two dynamic-load documents (kvqc --print DONG) on
// a data folder behind a stand-in for the plant's file server, which waits on
// every request as a server that far away would (shared/perf/slowfs.py,
// names and attributes cached 1 s as a Linux SMB client keeps them), and on
// local disk, in one run. Goal: at 2 ms, at most 2.5 times the local time.
// Each print starts after the stand-in's caches have run out, as a print a
// user starts after a pause does. The stand-in needs FUSE (fusermount3,
// python3-llfuse); without it, or where the sandbox refuses the mount, the
// server runs are skipped and say so.
//   KVQC_SLOWFS: the stand-in's script, when not in shared/perf beside the source.
//   KVQC_BENCH_PROGRAM: another build's kvqc to measure (an earlier one, to compare).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const QString kFirst = QStringLiteral("2026030201"), kLast = QStringLiteral("2026030202");

QString slowfsScript() {
  const QString given = qEnvironmentVariable("KVQC_SLOWFS");
  if (!given.isEmpty()) return given;
  return QDir::cleanPath(QStringLiteral(KVQC_SOURCE_DIR "/../shared/perf/slowfs.py"));
}

bool mounted(const QString& dir) {
  QFile f(QStringLiteral("/proc/self/mountinfo"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray want = " " + QFile::encodeName(QDir::cleanPath(dir)) + " ";
  return f.readAll().contains(want);
}

// A workstation over the weighing records' fixture, its data folder on local
// disk and, when FUSE is there, the same folder behind the stand-in.
class Plant {
 public:
  explicit Plant(double delayMs) {
    data_ = dir_.filePath("SEVER_DATA");
    if (QProcess::execute(QStringLiteral(KVQC_WEIGHING_FIXTURE), {data_}) != 0) {
      why_ = "the fixture could not be written";
      return;
    }
    QDir().mkpath(dir_.filePath("LKVQC"));
    QFile ini(dir_.filePath("kvqc.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return;
    ini.write(QStringLiteral("[folders]\nworkstation=%1\nshare=%2\n").arg(dir_.filePath("LKVQC"), data_).toUtf8());
    ini.close();
    // The first print stores the documents' results; the runs measured print as a plant's prints do.
    if (print(data_) < 0) {
      why_ = "kvqc --print failed on local disk";
      return;
    }
    if (delayMs > 0) mount(delayMs);
  }
  ~Plant() {
    if (!server_) return;
    QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), mnt()});
    server_->waitForFinished(5000);
  }

  const std::string& why() const { return why_; }
  QString local() const { return data_; }
  QString server() const { return server_ ? mnt() : QString(); }

  // Seconds of one print of the two documents from `folder`; -1 when it failed.
  double print(const QString& folder) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVQC_SETTINGS"), dir_.filePath("kvqc.ini"));
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir_.path());
    QElapsedTimer t;
    t.start();
    const QString program = qEnvironmentVariableIsSet("KVQC_BENCH_PROGRAM") ? qEnvironmentVariable("KVQC_BENCH_PROGRAM")
                                                                           : QStringLiteral(KVQC_PROGRAM);
    p.start(program, {QStringLiteral("--print"), QStringLiteral("DONG"), kFirst, kLast,
                                           QStringLiteral("--pdf"), dir_.filePath("out.pdf"), QStringLiteral("--data"), folder});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      std::fprintf(stderr, "kvqc --print: status %d, exit %d: %s\n", int(p.exitStatus()), p.exitCode(),
                   p.readAllStandardError().constData());
      return -1;
    }
    return double(t.nsecsElapsed()) / 1e9;
  }

  // Requests the stand-in has answered so far (it writes them every second).
  double requests() const {
    QFile f(dir_.filePath("counts.json"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    double n = 0;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).object()) n += v.toDouble();
    return n;
  }

 private:
  QString mnt() const { return dir_.filePath("mnt"); }

  void mount(double delayMs) {
    const QString script = slowfsScript();
    if (!QFile::exists(script)) {
      why_ = "skipped: the file server stand-in " + script.toStdString() + " is not there";
      return;
    }
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import llfuse")}) != 0 ||
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v fusermount3 >/dev/null")}) != 0 ||
        !QFile::exists(QStringLiteral("/dev/fuse"))) {
      why_ = "skipped: no FUSE here (the Debian packages fuse3 and python3-llfuse, and /dev/fuse)";
      return;
    }
    QDir().mkpath(mnt());
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_->start(QStringLiteral("/usr/bin/python3"),
                   {script, data_, mnt(), QString::number(delayMs), dir_.filePath("counts.json")});
    for (int i = 0; i < 100 && !mounted(mnt()); ++i) {
      if (server_->waitForFinished(50)) break;
    }
    if (!mounted(mnt())) {
      server_.reset();
      why_ = "skipped: the file server stand-in could not mount here (FUSE refused in this sandbox?)";
    }
  }

  QTemporaryDir dir_;
  QString data_;
  std::unique_ptr<QProcess> server_;
  std::string why_;
};

// Arg: the server's wait per request in microseconds.
void BM_PrintTwoDongDocumentsOnTheFileServer(benchmark::State& state) {
  const double delayMs = double(state.range(0)) / 1000.0;
  Plant plant(delayMs);
  if (!plant.why().empty() || plant.server().isEmpty()) {
    state.SkipWithError(plant.why().empty() ? "skipped: no file server stand-in" : plant.why().c_str());
    return;
  }
  double local = 0, server = 0, requests = 0;
  int runs = 0;
  for (auto _ : state) {
    // The stand-in's name and attribute caches (1 s) run out, as after a pause.
    QThread::msleep(1200);
    const double before = plant.requests();
    const double s = plant.print(plant.server());
    const double l = plant.print(plant.local());
    if (s < 0 || l < 0) {
      state.SkipWithError("kvqc --print failed");
      return;
    }
    state.SetIterationTime(s);
    QThread::msleep(1200);  // the stand-in writes its counts every second
    requests += plant.requests() - before;
    server += s;
    local += l;
    ++runs;
  }
  if (runs == 0) return;
  state.counters["local_ms"] = 1000 * local / runs;
  state.counters["server_ms"] = 1000 * server / runs;
  state.counters["x_local"] = server / local;
  state.counters["requests"] = requests / runs;
  state.SetLabel("kvqc --print DONG, 2 documents; time = on the file server");
}
BENCHMARK(BM_PrintTwoDongDocumentsOnTheFileServer)
    ->Arg(2000)
    ->Arg(500)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
