// List file writing in the two formats, through the whole-file replacement.
#include "player/playlist/ListWrite.h"

#include <QFileInfo>

#include "platform/profile/FileSave.h"
#include "platform/text/CodePage.h"

namespace qrv::playlist {
namespace {

bool EndsIn(const QString& name, QLatin1String ending) {
  return name.endsWith(ending, Qt::CaseInsensitive);
}

// A path of only white space counts as blank and is left out of both formats.
bool Blank(const ListEntry& entry) { return entry.path.trimmed().isEmpty(); }

// A title holds no line break; a comma in it is kept (readers take the text after the first).
QString TitleText(const ListEntry& entry, const ListedFacts& facts) {
  // Example: with no entry title and no title tag, "/m/Song.live.mp3" gives "Song.live", since
  // completeBaseName drops only the last ending.
  QString title = !entry.title.isEmpty() ? entry.title
                  : !facts.title.trimmed().isEmpty()
                      ? facts.title
                      : QFileInfo(entry.path.trimmed()).completeBaseName();
  // Line breaks become spaces so that the title cannot end its "#EXTINF" line early.
  title.replace(u'\r', u' ').replace(u'\n', u' ');
  return title.trimmed();
}

}  // namespace

QString ListFileNameComplete(const QString& chosen) {
  // The test takes the ending without a dot, so "mixqrv" is kept as it is, while "mix" becomes
  // "mix.qrv".
  if (EndsIn(chosen, QLatin1String("qrv")) || EndsIn(chosen, QLatin1String("m3u")) ||
      IsUtf8ListName(chosen))
    return chosen;
  return chosen + QStringLiteral(".qrv");
}

QString M3u8NameFor(const QString& path) {
  // Example: "a.M3U" gives "a.m3u8", and "a.txt" gives "a.txt.m3u8".
  for (QLatin1String ending : {QLatin1String(".qrv"), QLatin1String(".m3u")})
    if (EndsIn(path, ending)) return path.chopped(ending.size()) + QStringLiteral(".m3u8");
  return path + QStringLiteral(".m3u8");
}

Cp932List Cp932ListBytes(const QList<ListEntry>& entries) {
  Cp932List list;
  for (const ListEntry& entry : entries) {
    if (Blank(entry)) continue;
    const std::optional<QByteArray> line = text::ToCp932(entry.path);
    // The first path without a CP932 form stops the build and returns empty bytes with that path,
    // so no part of the list is written.
    if (!line) return {{}, entry.path};
    list.bytes += *line + "\r\n";
  }
  return list;
}

QByteArray M3u8ListBytes(const QList<ListEntry>& entries, const ListedFactsSource& facts) {
  QByteArray bytes = "#EXTM3U\n";
  for (const ListEntry& entry : entries) {
    if (Blank(entry)) continue;
    // Without a facts source the length is -1 and the title falls back to the entry's own or the
    // file name.
    const ListedFacts known = facts ? facts(entry.path) : ListedFacts{};
    // Example: a 215-second file titled "Title" gives "#EXTINF:215,Title\n/music/a.mp3\n".
    bytes += "#EXTINF:" + QByteArray::number(known.seconds) + ',' +
             TitleText(entry, known).toUtf8() + '\n' + entry.path.toUtf8() + '\n';
  }
  return bytes;
}

ListWriteResult ListFileWrite(const QString& chosen, const QList<ListEntry>& entries) {
  ListWriteResult result{false, ListFileNameComplete(chosen), {}};
  // A ".m3u8" list is never refused, since UTF-8 can hold every path.
  if (IsUtf8ListName(result.path)) {
    result.ok = profile::SaveWholeFile(result.path, M3u8ListBytes(entries));
    return result;
  }
  const Cp932List list = Cp932ListBytes(entries);
  result.unencodable = list.unencodable;
  // When a path is unencodable nothing is saved and ok stays false.
  if (list.unencodable.isEmpty()) result.ok = profile::SaveWholeFile(result.path, list.bytes);
  return result;
}

QList<ListEntry> ListEntriesOf(const QStringList& paths) {
  QList<ListEntry> entries;
  entries.reserve(paths.size());
  for (const QString& path : paths) entries.append({path, {}});
  return entries;
}

}  // namespace qrv::playlist
