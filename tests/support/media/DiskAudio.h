// Chooses SDL's audio driver for the shared output; the disk driver writes the exact mix into a
// file that a test reads back (ReadFloats in MediaFixtures.h).
#pragma once

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioOutput.h"

namespace qrv::test {

// Closes the shared output so that its next open uses `driver`.
inline void UseAudioDriver(const char* driver) {
  audio::AudioOutput::Instance().Close();
  setenv("SDL_AUDIODRIVER", driver, 1);
}

// The disk driver writes into `file`, a period every `periodMs` milliseconds (0: at full speed).
inline void UseDiskAudio(const QString& file, int periodMs = 0) {
  UseAudioDriver("disk");
  setenv("SDL_DISKAUDIODELAY", QByteArray::number(periodMs).constData(), 1);
  setenv("SDL_DISKAUDIOFILE", QFile::encodeName(file).constData(), 1);
}

// The disk driver, opened at the pace of a sound card: each period takes its own time. Returns
// the period in seconds.
inline double UseDiskAudioInRealTime(const QString& file) {
  UseDiskAudio(file);
  const double period = audio::AudioOutput::Instance().LatencySeconds();
  UseDiskAudio(file, std::max(static_cast<int>(period * 1000), 1));
  audio::AudioOutput::Instance().Format();
  return period;
}

}  // namespace qrv::test
