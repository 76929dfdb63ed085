// List file reading (bounded, both code pages, both line ends) and writing through the
// whole-file replacement.
#include "player/playlist/ListFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/profile/FileSave.h"
#include "platform/text/CodePage.h"
#include "platform/text/PathText.h"

namespace qrv::playlist {
namespace {

bool HasListedExtension(const QString& name) {
  static constexpr QStringView kExtensions[] = {u"mp3", u"rmi", u"mp1", u"mp2", u"rmp", u"mpg",
                                                u"mid", u"wav", u"asf", u"wma", u"avi"};
  const QStringView t = QStringView(name).right(3);
  for (QStringView ext : kExtensions)
    if (t.compare(ext, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

// The existing file a line names, or empty.
QString Resolve(const QString& folder, const QString& line) {
  if (line.startsWith(u'/')) return IsFile(line) ? line : QString();
  const QString completed = folder + line;
  if (IsFile(completed)) return completed;
  if (!line.contains(u'\\')) return {};
  QString slashed = line;
  slashed.replace(u'\\', u'/');
  return IsFile(folder + slashed) ? folder + slashed : QString();
}

}  // namespace

QStringList ListFileLinesFromBytes(QByteArrayView bytes) {
  const QString text =
      text::DecodeFileText(bytes.first(std::min<qsizetype>(bytes.size(), kListFileMaxBytes)));
  QStringList lines;
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype end = from;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
    lines.append(text.mid(from, end - from));
    if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
    from = end + 1;
  }
  return lines;
}

QStringList ListFileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ListFileLinesFromBytes(file.read(std::min(file.size(), kListFileMaxBytes)));
}

QStringList ListFileAccepted(const QString& listPath) {
  const QString folder = text::FolderOf(listPath);
  QStringList accepted;
  for (const QString& line : ListFileLines(listPath)) {
    if (line.isEmpty() || line.size() > kListLineMaxChars || !HasListedExtension(line)) continue;
    const QString name = Resolve(folder, line);
    if (!name.isEmpty()) accepted.append(name);
  }
  return accepted;
}

QString ListFileNameComplete(const QString& chosen) {
  const QString t = chosen.right(3);
  if (t.compare(u"qrv", Qt::CaseInsensitive) == 0 || t.compare(u"m3u", Qt::CaseInsensitive) == 0)
    return chosen;
  return chosen + QStringLiteral(".qrv");
}

ListWriteResult ListFileWrite(const QString& chosen, const QStringList& entries) {
  ListWriteResult result{false, ListFileNameComplete(chosen)};
  QString content;
  for (const QString& entry : entries)
    if (!entry.trimmed().isEmpty()) content += entry + QStringLiteral("\r\n");
  result.ok = profile::SaveWholeFile(result.path, text::EncodeFileText(content));
  return result;
}

}  // namespace qrv::playlist
