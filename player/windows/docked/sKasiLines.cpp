// Line choice, header lines and the one-line caption of the lyrics window.
#include "player/windows/docked/sKasiLines.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/lyrics/LrcLyrics.h"
#include "platform/lyrics/TimedLyrics.h"
#include "platform/text/NulTrim.h"
#include "platform/text/OutsideText.h"

namespace qrv::player::sKasiLines {
namespace {

// Five lines at most keeps two lines on each side of the current one.
constexpr int kMostLines = 5;

}  // namespace

// For example, 7 gives 5, and a negative fit gives 0.
int LineCount(int fit) { return std::clamp(fit, 0, kMostLines); }

std::vector<Line> LinesFor(const mediakm::LyricsLines& l, int count) {
  const auto other = [](const QString& t) { return Line{text::NulTrim(t), false}; };
  const Line current{text::NulTrim(l.current), true};
  // Counts above five act as five; zero or a negative count gives no lines.
  switch (std::min(count, kMostLines)) {
    case 1:
      return {current};
    case 2:
      return {current, other(l.plus1)};
    case 3:
      return {other(l.minus1), current, other(l.plus1)};
    case 4:
      return {other(l.minus1), current, other(l.plus1), other(l.plus2)};
    case kMostLines:
      return {other(l.minus2), other(l.minus1), current, other(l.plus1), other(l.plus2)};
    default:
      return {};
  }
}

QStringList HeaderLines(const QString& lyricsFile) {
  QFile file(lyricsFile);
  // An unreadable file has no header, and at most kMaxFileBytes are read.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString content =
      text::DecodeUndeclared(file.read(std::min(file.size(), lyrics::LyricsText::kMaxFileBytes)));
  if (lyrics::IsLrcFile(lyricsFile)) return lyrics::LrcParse(content).header;
  QStringList header;
  for (const QString& raw : content.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    // The test uses the untrimmed line, so a line with blanks before its "[" does not end the
    // header.
    if (raw.startsWith(u'[')) break;
    const QString line = text::NulTrim(raw).trimmed();
    if (!line.isEmpty()) header << line;
  }
  return header;
}

QString OneLine(const mediakm::LyricsLines& lines,
                const std::function<bool(const QString&)>& fits) {
  const QString current = text::NulTrim(lines.current);
  // The first candidate that does not fit is returned as it is, so an overlong current line is
  // returned alone.
  if (!fits(current)) return current;
  const QString two = current + QStringLiteral("  ") + text::NulTrim(lines.plus1);
  if (!fits(two)) return two;
  return two + QStringLiteral("  ") + text::NulTrim(lines.plus2);
}

}  // namespace qrv::player::sKasiLines
