// What a process has mapped, and the libraries that must wait until a medium is opened or plays
// (the decoders, SDL with the sound and display back-ends it brings, and the tag library).
#pragma once

#include <QByteArray>
#include <QFile>
#include <string>

namespace qrv::test {

// Names of the libraries that must wait until a medium is opened or plays: the decoders first,
// then SDL (the first sound) and the tag library (the first tags).
inline const char* const kDecoderLibraries[] = {
    "libavformat", "libavcodec", "libavutil", "libswresample", "libswscale", "libfluidsynth",
    "libqrvmedia", "libqrvmidi", "libSDL2",   "libtag.so",     "libqrvtags"};

constexpr int kDecodersOnly = 8;  // the first eight names: FFmpeg and FluidSynth with ours

// The first of `kDecoderLibraries` that `text` names; empty when none. While a sound plays, SDL
// and the tag library belong there and only the decoders count.
inline std::string DecoderLibraryIn(const QByteArray& text, bool soundPlays = false) {
  int index = 0;
  for (const char* name : kDecoderLibraries) {
    if (soundPlays && index++ >= kDecodersOnly) break;
    if (text.contains(name)) return name;
  }
  return {};
}

inline QByteArray Maps(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

}  // namespace qrv::test
