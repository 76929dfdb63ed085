// List files (".qrv", ".m3u"): one media file path per line; reading and writing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qrv::playlist {

// Bytes of a list file that are read at most; the rest of a larger file is ignored.
inline constexpr qint64 kListFileMaxBytes = 64 * 1024 * 1024;
// Lines longer than this cannot name a file and are skipped.
inline constexpr qsizetype kListLineMaxChars = 4096;

// The lines of a list file's bytes: CP932 or UTF-8 (with or without byte-order mark), ended by
// CR LF, LF or CR; a last line without a line end counts too. Empty lines are kept.
QStringList ListFileLinesFromBytes(QByteArrayView bytes);

// The lines of the file; empty when it cannot be read.
QStringList ListFileLines(const QString& path);

// The entries the play list takes from a list file, in file order: a line not starting with
// "/" is relative to the list file's folder (a "\" in it may stand for "/"); only existing
// files ending in "mp3", "rmi", "mp1", "mp2", "rmp", "mpg", "mid", "wav", "asf", "wma" or
// "avi" (any case) are kept: every kind the editor writes and the player plays. Comments and
// extended lines of other players name no file.
QStringList ListFileAccepted(const QString& listPath);

// The file name a list is saved under: ".qrv" is appended unless it ends in "qrv" or "m3u".
QString ListFileNameComplete(const QString& chosen);

struct ListWriteResult {
  bool ok = false;
  QString path;  // the file written (the chosen name, completed)
};

// Writes the entries that are not blank, unchanged, each followed by CR LF, in CP932 (UTF-8
// with byte-order mark when some name needs it), replacing the file whole (ReplaceWholeFile). A
// file that cannot be written, also when the disk fills at the last write or sync, is reported
// with a message box and left as it was.
ListWriteResult ListFileWrite(const QString& chosen, const QStringList& entries);

}  // namespace qrv::playlist
