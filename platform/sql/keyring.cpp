/*
 * Passwords are stored, read and deleted by running one qtkeychain job per call and blocking until
 * it has finished. Each function builds its job on the stack, passes it through runJob and turns
 * the job's error code into its own result.
 */
#include "platform/sql/keyring.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace sql {
namespace {

// Jobs answer through the event loop; callers here want the answer now.
void runJob(QKeychain::Job& job) {
  // The job belongs to the caller's stack and is asked for error() after it ends, so it must not
  // delete itself.
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  QEventLoop loop;
  bool done = false;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    done = true;
    loop.quit();
  });
  job.start();
  // A job that finishes inside start() calls quit() before the loop runs, which has no effect;
  // exec() would then wait forever.
  if (!done) loop.exec();
}

}  // namespace

KeyringResult storePassword(const QString& key, const QString& password) {
  QKeychain::WritePasswordJob job(QString::fromLatin1(kKeyringService));
  job.setKey(key);
  job.setTextData(password);
  runJob(job);
  if (job.error() != QKeychain::NoError) return {false, job.errorString()};
  return {true, {}};
}

std::optional<QString> readPassword(const QString& key, QString* why) {
  QKeychain::ReadPasswordJob job(QString::fromLatin1(kKeyringService));
  job.setKey(key);
  runJob(job);
  if (job.error() != QKeychain::NoError) {
    if (why) *why = job.errorString();
    return std::nullopt;
  }
  return job.textData();
}

KeyringResult deletePassword(const QString& key) {
  QKeychain::DeletePasswordJob job(QString::fromLatin1(kKeyringService));
  job.setKey(key);
  runJob(job);
  // An entry that is not there counts as deleted, so repeating the call succeeds.
  if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
    return {false, job.errorString()};
  return {true, {}};
}

}  // namespace sql
