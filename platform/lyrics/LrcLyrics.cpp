// Parses ".lrc" synced lyrics into timed lines and header values.
#include "platform/lyrics/LrcLyrics.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <optional>

namespace qrv::lyrics {
namespace {

// An offset beyond a day is a typing error; it is held there so the times stay in range.
constexpr qint64 kMostOffsetMs = 24 * 3600 * 1000;

// The index of each key here is its slot in LrcParse's header array, so this order is also the
// order of LrcText::header.
const QStringList kHeaderKeys{QStringLiteral("ti"), QStringLiteral("ar"), QStringLiteral("al"),
                              QStringLiteral("by")};

// "mm:ss", "mm:ss.x", "mm:ss.xx", "mm:ss.xxx" (also with ":" before the fraction), in ms.
std::optional<qint64> StampMs(QStringView stamp) {
  // Minutes take up to four digits; seconds are not held below 60, so "0:75" reads as 75000.
  static const QRegularExpression form(
      QStringLiteral(R"(^(\d{1,4}):(\d{1,2})(?:[.:](\d{1,3}))?$)"));
  const QRegularExpressionMatch m = form.match(stamp);
  if (!m.hasMatch()) return std::nullopt;
  const qint64 seconds = m.capturedView(1).toLongLong() * 60 + m.capturedView(2).toLongLong();
  const QStringView fraction = m.capturedView(3);
  qint64 ms = fraction.toLongLong();
  // Scales the fraction to milliseconds by its digit count: "01:02.5" gives 62 s and 500, so
  // 62500, while "01:02.45" gives 62450. With no fraction the empty capture reads as 0.
  for (qsizetype digits = fraction.size(); digits < 3; ++digits) ms *= 10;
  return seconds * 1000 + ms;
}

QString WithoutWordStamps(QStringView text) {
  static const QRegularExpression word(QStringLiteral(R"(<\d{1,4}:\d{1,2}(?:[.:]\d{1,3})?>)"));
  QString out = text.toString();
  // simplified() also trims and collapses spaces, so a line made only of word stamps becomes
  // empty: a pause.
  out.remove(word);
  return out.simplified();
}

struct ParsedLine {
  QList<qint64> stamps;
  QString text;
  QString key;  // a header tag's name, lower case, when the line is one
  QString value;
};

// Leading bracket groups are read as stamps one after another: "[00:10][00:20]Hi" gives 10000 and
// 20000 with text "Hi". The first group that is no stamp ends the loop and stays in the text. It
// becomes a header key only before any stamp and when its colon is not first.
ParsedLine ParseLine(QStringView line) {
  ParsedLine out;
  line = line.trimmed();
  while (line.startsWith(u'[')) {
    const qsizetype close = line.indexOf(u']');
    if (close < 0) break;
    const QStringView inside = line.sliced(1, close - 1);
    if (const std::optional<qint64> ms = StampMs(inside)) {
      out.stamps.append(*ms);
      line = line.sliced(close + 1);
      continue;
    }
    const qsizetype colon = inside.indexOf(u':');
    if (out.stamps.isEmpty() && colon > 0) {
      out.key = inside.first(colon).trimmed().toString().toLower();
      out.value = inside.sliced(colon + 1).trimmed().toString();
    }
    break;
  }
  out.text = WithoutWordStamps(line);
  return out;
}

}  // namespace

LrcText LrcParse(QStringView content) {
  std::array<QString, 4> header;
  qint64 offset = 0;
  LrcText out;
  QString text = content.toString();
  // CRLF is replaced before lone CR so that each break counts once.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  for (QStringView line : QStringTokenizer(text, u'\n')) {
    const ParsedLine parsed = ParseLine(line);
    for (qint64 ms : parsed.stamps) out.lines.append({ms, parsed.text});
    // An empty key is not in the list, so ordinary lines match no header slot.
    const qsizetype key = kHeaderKeys.indexOf(parsed.key);
    if (key >= 0) header[static_cast<size_t>(key)] = parsed.value;
    bool ok = false;
    const qint64 value = parsed.value.toLongLong(&ok);  // "+500" and "-500" both read
    // A later offset tag replaces an earlier one, and it reaches lines above it too, because it is
    // applied only after every line is read.
    if (parsed.key == u"offset" && ok) offset = std::clamp(value, -kMostOffsetMs, kMostOffsetMs);
  }
  // An offset of 500 moves a line at 200 ms to 0, not to -300.
  for (TimedLine& line : out.lines) line.ms = std::max<qint64>(line.ms - offset, 0);
  std::stable_sort(out.lines.begin(), out.lines.end(),
                   [](const TimedLine& a, const TimedLine& b) { return a.ms < b.ms; });
  // Empty values are dropped, so header may hold fewer than four entries, and its positions do not
  // name the keys.
  for (const QString& value : header) {
    if (!value.isEmpty()) out.header.append(value);
  }
  return out;
}

bool IsLrcFile(const QString& path) { return path.endsWith(u".lrc", Qt::CaseInsensitive); }

}  // namespace qrv::lyrics
