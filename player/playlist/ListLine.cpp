// "file:" URL lines to local paths, and the title of "#EXTINF" lines.
#include "player/playlist/ListLine.h"

#include <QUrl>

namespace qrv::playlist {

std::optional<QString> FileUrlPath(const QString& line) {
  if (!line.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return std::nullopt;
  const QUrl url(line, QUrl::TolerantMode);
  const QString host = url.host();
  if (!url.isValid() || (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0))
    return QString();
  const QString path = url.path(QUrl::FullyDecoded);
  return path.startsWith(u'/') ? path : QString();
}

std::optional<QString> ExtinfTitle(const QString& line) {
  static const QLatin1String kTag("#EXTINF:");
  if (!line.startsWith(kTag, Qt::CaseInsensitive)) return std::nullopt;
  bool quoted = false;  // attributes such as tvg-name="a, b" may hold commas
  for (qsizetype i = kTag.size(); i < line.size(); ++i) {
    if (line[i] == u'"') quoted = !quoted;
    if (line[i] == u',' && !quoted) return line.mid(i + 1).trimmed();
  }
  return QString();
}

}  // namespace qrv::playlist
