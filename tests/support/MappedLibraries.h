// What a process has mapped, and the libraries that must wait until a medium is opened or plays
// (the decoders, and SDL with the sound and display back-ends it brings).
#pragma once

#include <QByteArray>
#include <QFile>
#include <string>

namespace qrv::test {

// Names of the libraries that must wait until a medium is opened or plays.
inline const char* const kDecoderLibraries[] = {"libavformat",   "libavcodec", "libavutil",
                                                "libswresample", "libswscale", "libfluidsynth",
                                                "libqrvmedia",   "libqrvmidi", "libSDL2"};

// The first of `kDecoderLibraries` that `text` names; empty when none. While a sound plays SDL
// belongs there and is not counted.
inline std::string DecoderLibraryIn(const QByteArray& text, bool soundPlays = false) {
  for (const char* name : kDecoderLibraries) {
    if (soundPlays && std::string(name) == "libSDL2") continue;
    if (text.contains(name)) return name;
  }
  return {};
}

inline QByteArray Maps(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

}  // namespace qrv::test
