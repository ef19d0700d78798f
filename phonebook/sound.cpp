/*
 * Plays a WAV file once, or hands its path to an installed player; an effect loads first, starts
 * when ready and then deletes itself.
 */
#include "phonebook/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace phonebook {

namespace {
SoundPlayer& player() {
  // Built at first use, so a player can be set even during static initialisation.
  static SoundPlayer p;
  return p;
}
}  // namespace

SoundPlayer setSoundPlayer(SoundPlayer p) {
  SoundPlayer old = std::move(player());
  player() = std::move(p);
  return old;
}

void playSound(const QString& path) {
  const QString file = path.trimmed();
  // An installed player gets the trimmed path before the file checks, so missing files reach it
  // too.
  if (player()) {
    player()(file);
    return;
  }
  const QFileInfo info(file);
  if (file.isEmpty() || !info.isFile() || info.size() == 0) return;
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  // One effect per sound, gone when it has played (or failed to).
  auto* effect = new QSoundEffect(QCoreApplication::instance());
  QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    if (!effect->isPlaying()) effect->deleteLater();
  });
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
    if (effect->status() == QSoundEffect::Error) effect->deleteLater();
    else if (effect->status() == QSoundEffect::Ready) effect->play();
  });
  // Set last, so both handlers are connected before loading can report a status.
  effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
}

}  // namespace phonebook
