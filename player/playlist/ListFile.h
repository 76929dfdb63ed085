// List files: one media file per line. The player's own ".qrv" and ".m3u" in CP932, and the
// ".m3u8" lists of other players in UTF-8 with "file:" URLs and "#EXTINF" titles.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qrv::playlist {

// Bytes of a list file that are read at most; the rest of a larger file is ignored.
inline constexpr qint64 kListFileMaxBytes = 64 * 1024 * 1024;
// Lines longer than this cannot name a file and are skipped.
inline constexpr qsizetype kListLineMaxChars = 4096;

// True for a name ending in "m3u8" (any case): a list in UTF-8.
bool IsUtf8ListName(const QString& name);

// How the bytes of a list are decoded.
enum class ListText {
  Detect,  // UTF-8 with byte-order mark, else valid UTF-8 with non-ASCII, else CP932
  Utf8,    // always UTF-8, a byte-order mark skipped
};

// The lines of a list file's bytes, ended by CR LF, LF or CR; a last line without a line end
// counts too. Empty lines are kept.
QStringList ListFileLinesFromBytes(QByteArrayView bytes, ListText text = ListText::Detect);

// The lines of the file, decoded as its name says; empty when it cannot be read.
QStringList ListFileLines(const QString& path);

// One entry of a list: the file, and the title the list gives it ("#EXTINF"; may be empty).
struct ListEntry {
  QString path;
  QString title;
  bool operator==(const ListEntry&) const = default;
};

// The entries the play list takes from a list file, in file order: a "file:" URL names a local
// path, a line not starting with "/" is relative to the list file's folder (a "\" in it may
// stand for "/") and enters as the cleaned full path; only existing files IsListedMediaName
// takes are kept: every kind the editor writes and the player plays. Lines starting with "#" are
// comments; an "#EXTINF" line titles the entry after it.
QList<ListEntry> ListFileAccepted(const QString& listPath);

}  // namespace qrv::playlist
