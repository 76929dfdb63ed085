// Lyrics from tags into the timed-lyrics reader.
#include "player/lyrics/TagLyrics.h"

#include <QStringList>
#include <algorithm>

namespace qrv::mediakm {
namespace {

constexpr qint64 kLastStampMs = 99LL * 60'000 + 59'990;  // the reader's stamps end at 99:59.99

QString Stamp(qint64 ms) {
  ms = std::clamp<qint64>(ms, 0, kLastStampMs);
  return QStringLiteral("[%1:%2.%3]")
      .arg(ms / 60'000, 2, 10, QLatin1Char('0'))
      .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
      .arg(ms / 10 % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

QByteArray TagLyricsText(const tags::TagRecord& record) {
  QStringList lines;
  if (!record.synced.empty()) {
    for (const tags::SyncedLine& line : record.synced) lines << Stamp(line.ms) + line.text;
  } else {
    // a line that looks like a stamp is not taken for one
    for (const QString& line : QString(record.lyrics).replace(u'\r', u'\n').split(u'\n'))
      lines << (line.startsWith(u'[') ? QStringLiteral(" ") + line : line);
  }
  QByteArray text = lines.join(u'\n').toUtf8();
  return text.trimmed().isEmpty() ? QByteArray() : text;
}

bool TagLyricsLoad(lyrics::LyricsText& lyrics, const tags::TagRecord& record) {
  const QByteArray text = TagLyricsText(record);
  if (text.isEmpty()) return false;
  lyrics.LoadBytes(text);
  return true;
}

}  // namespace qrv::mediakm
