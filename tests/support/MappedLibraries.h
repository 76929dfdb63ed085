// What a process has mapped, and the decoder libraries that must wait until a medium is opened.
#pragma once

#include <QByteArray>
#include <QFile>
#include <string>

namespace qrv::test {

// Names of the libraries that must wait until a medium is opened.
inline const char* const kDecoderLibraries[] = {
    "libavformat",   "libavcodec",  "libavutil",  "libswresample", "libswscale",
    "libfluidsynth", "libqrvmedia", "libqrvmidi", "libtag.so",     "libqrvtags"};

// The first of `kDecoderLibraries` that `text` names; empty when none.
inline std::string DecoderLibraryIn(const QByteArray& text) {
  for (const char* name : kDecoderLibraries)
    if (text.contains(name)) return name;
  return {};
}

inline QByteArray Maps(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

}  // namespace qrv::test
