// The lyrics files that belong to a track, and which of them is read.
#include "player/lyrics/mediakm.h"

#include <QFileInfo>
#include <algorithm>

namespace qrv::mediakm {
namespace {

// The path without the extension of its file name ("a/b.c/song.flac" -> "a/b.c/song").
QString WithoutExtension(const QString& track) {
  const qsizetype slash = track.lastIndexOf(u'/');
  const qsizetype dot = track.lastIndexOf(u'.');
  return dot > slash + 1 ? track.left(dot) : track;
}

}  // namespace

QStringList LyricsFilesOf(const QString& track) {
  const QString base = WithoutExtension(track);
  return {track.left(std::max<qsizetype>(track.size() - 4, 0)) + QStringLiteral(".txt"),
          base + QStringLiteral(".lrc"), base + QStringLiteral(".LRC")};
}

QString LyricsFileOf(const QString& track) {
  const QStringList files = LyricsFilesOf(track);
  const auto found = std::find_if(files.begin(), files.end(),
                                  [](const QString& file) { return QFileInfo(file).isFile(); });
  return found != files.end() ? *found : files.front();
}

}  // namespace qrv::mediakm
