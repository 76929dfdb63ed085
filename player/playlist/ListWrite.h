// Writing list files: the player's own ".qrv" and ".m3u" in CP932, and ".m3u8" in UTF-8 with
// "#EXTM3U" and one "#EXTINF" line an entry, as other players read them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "player/playlist/ListFile.h"
#include "player/playlist/ListProbe.h"

namespace qrv::playlist {

// The file name a list is saved under: ".qrv" is appended unless it ends in "qrv", "m3u" or
// "m3u8" (any case).
QString ListFileNameComplete(const QString& chosen);

// The ".m3u8" name for a list saved as `path`: its ".qrv" or ".m3u" ending replaced, else
// ".m3u8" appended.
QString M3u8NameFor(const QString& path);

// The entries that are not blank, each followed by CR LF, in CP932; on `unencodable` the first
// path CP932 has no form for (then the bytes are empty).
struct Cp932List {
  QByteArray bytes;
  QString unencodable;
};
Cp932List Cp932ListBytes(const QList<ListEntry>& entries);

// "#EXTM3U", then for each entry that is not blank "#EXTINF:<seconds>,<title>" and the path, in
// UTF-8 without byte-order mark, lines ended by LF. The title is the entry's own, else the
// file's title tag, else the file name without its ending; the length is -1 when unknown.
using ListedFactsSource = std::function<ListedFacts(const QString& path)>;
QByteArray M3u8ListBytes(const QList<ListEntry>& entries,
                         const ListedFactsSource& facts = ListedFactsOf);

struct ListWriteResult {
  bool ok = false;
  QString path;         // the file written (the chosen name, completed)
  QString unencodable;  // a ".qrv" or ".m3u" list was not written: this path has no CP932 form
};

// Writes the list in the format its completed name calls for, replacing the file whole
// (SaveWholeFile). A file that cannot be written, also when the disk fills at the last write or
// sync, is reported with a message box and left as it was; a name CP932 cannot hold leaves the
// file untouched too and is returned (the caller asks what to do).
ListWriteResult ListFileWrite(const QString& chosen, const QList<ListEntry>& entries);

// Entries without titles for `paths`.
QList<ListEntry> ListEntriesOf(const QStringList& paths);

}  // namespace qrv::playlist
