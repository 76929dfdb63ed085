// Fuzz target: list file bytes through line splitting, decoding and the entry filter.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "player/playlist/ListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static const bool made = [] {
    // a few real files so that some lines are accepted
    for (const char* name : {"a.mp3", "b.MID", "sub/c.wav"}) {
      QDir(dir.path()).mkpath("sub");
      QFile f(dir.filePath(name));
      f.open(QIODevice::WriteOnly);
    }
    return true;
  }();
  (void)made;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList lines = qrv::playlist::ListFileLinesFromBytes(bytes);
  for (const QString& line : lines)
    if (line.contains(QChar(u'\n')) || line.contains(QChar(u'\r'))) __builtin_trap();
  const QString list = dir.filePath("list.qrv");
  QFile f(list);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    f.write(bytes);
    f.close();
    for (const qrv::playlist::ListEntry& entry : qrv::playlist::ListFileAccepted(list))
      if (!QFile::exists(entry.path)) __builtin_trap();
  }
  return 0;
}
