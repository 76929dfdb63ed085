// List file reading: bounded, by the code page the name calls for, any line end, and the lines
// of other players' lists.
#include "player/playlist/ListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/text/CodePage.h"
#include "platform/text/OutsideText.h"
#include "platform/text/PathText.h"
#include "player/playlist/ListLine.h"
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {
namespace {

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

// The existing file a line (a "file:" URL already made a path) names, or empty.
QString Resolve(const QString& folder, const QString& line) {
  // Absolute lines are taken as they stand. Relative ones are joined to the folder by plain
  // concatenation and cleaned.
  if (line.isEmpty()) return {};
  if (line.startsWith(u'/')) return IsFile(line) ? line : QString();
  const QString completed = QDir::cleanPath(folder + line);
  if (IsFile(completed)) return completed;
  // Example: folder "/music/" and line "sub\a.mp3" first try "/music/sub\a.mp3", since a backslash
  // is a legal name character here, and only then "/music/sub/a.mp3".
  if (!line.contains(u'\\')) return {};
  QString slashed = line;
  slashed.replace(u'\\', u'/');
  slashed = QDir::cleanPath(folder + slashed);
  return IsFile(slashed) ? slashed : QString();
}

// Detect leaves the choice of encoding to DecodeUndeclared; Utf8 skips a leading byte-order mark,
// then decodes the rest as UTF-8.
QString Decode(QByteArrayView bytes, ListText text) {
  if (text == ListText::Detect) return text::DecodeUndeclared(bytes);
  if (text::HasUtf8Bom(bytes)) bytes = bytes.sliced(text::Utf8Bom().size());
  return QString::fromUtf8(bytes);
}

}  // namespace

bool IsUtf8ListName(const QString& name) {
  return name.endsWith(QLatin1String("m3u8"), Qt::CaseInsensitive);
}

QStringList ListFileLinesFromBytes(QByteArrayView bytes, ListText text) {
  // Bytes past kListFileMaxBytes are dropped even when the caller passes more.
  const QString content =
      Decode(bytes.first(std::min<qsizetype>(bytes.size(), kListFileMaxBytes)), text);
  QStringList lines;
  qsizetype from = 0;
  // Example: "a\r\nb\rc" gives "a", "b", "c"; "a\n\nb" gives "a", "", "b"; a trailing "a\n" gives
  // only "a"; empty content gives no lines.
  while (from < content.size()) {
    qsizetype end = from;
    while (end < content.size() && content[end] != u'\n' && content[end] != u'\r') ++end;
    lines.append(content.mid(from, end - from));
    // A CR followed by LF is one line end, so it does not leave an empty line between them.
    if (end + 1 < content.size() && content[end] == u'\r' && content[end + 1] == u'\n') ++end;
    from = end + 1;
  }
  return lines;
}

QStringList ListFileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A file that cannot be opened gives no lines. The name alone picks the decoding: m3u8 as UTF-8,
  // every other list detected.
  return ListFileLinesFromBytes(file.read(std::min(file.size(), kListFileMaxBytes)),
                                IsUtf8ListName(path) ? ListText::Utf8 : ListText::Detect);
}

QList<ListEntry> ListFileAccepted(const QString& listPath) {
  const QString folder = text::FolderOf(listPath);
  QList<ListEntry> accepted;
  QString title;  // of the next entry line, from the "#EXTINF" line before it
  for (const QString& line : ListFileLines(listPath)) {
    // Only an "#EXTINF" line changes the pending title; other comment lines leave it as it was.
    if (line.startsWith(u'#')) {
      if (const std::optional<QString> extinf = ExtinfTitle(line)) title = *extinf;
      continue;
    }
    // Blank lines are skipped without clearing the pending title.
    if (line.trimmed().isEmpty()) continue;
    // A "file:" URL naming another host yields an empty text, which the media-name test or Resolve
    // then rejects.
    const QString named = FileUrlPath(line).value_or(line);
    if (named.size() <= kListLineMaxChars && IsListedMediaName(named)) {
      const QString name = Resolve(folder, named);
      if (!name.isEmpty()) accepted.append({name, title});
    }
    // Any non-blank, non-comment line uses up the pending title, whether or not its file was
    // accepted.
    title.clear();
  }
  return accepted;
}

}  // namespace qrv::playlist
