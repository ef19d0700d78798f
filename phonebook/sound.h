#pragma once
// The book's sounds: a WAV file played once. A missing or empty file, or a
// machine without a sound device, plays nothing and says nothing, as any
// desktop program would. The system's own sound settings are never touched.
#include <QString>
#include <functional>

namespace phonebook {

void playSound(const QString& path);

// Tests hear the sounds through a stand-in; returns the previous one. An
// empty player restores the speakers.
using SoundPlayer = std::function<void(const QString& path)>;
SoundPlayer setSoundPlayer(SoundPlayer p);

}  // namespace phonebook
