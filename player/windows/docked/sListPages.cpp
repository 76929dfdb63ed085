// Line forms and paging of the play-list window.
#include "player/windows/docked/sListPages.h"

#include <algorithm>

#include "platform/text/NulTrim.h"
#include "player/display/STRVIEW.h"

namespace qrv::player::sListPages {
namespace {

// Shared prefix of the path, name and title lines; n = 7 gives "[7] ". CD lines build their own
// prefix with two blanks.
QString Bracket(std::int32_t n) { return QStringLiteral("[%1] ").arg(n); }

// An unset listedTitle yields an empty string, so TitleLine falls back to its own default title.
QString ListedTitle(const Source& source, std::int32_t n) {
  return source.listedTitle ? source.listedTitle(n) : QString();
}

// Lines runs from page start to its last number inclusive, so page start + 10 gives eleven texts;
// ScrollText joins only the first ten of them.
constexpr std::int32_t kScrollLines = 10;  // the scrolling line refills page start + 0..10
// After the titles of a refill have scrolled past, the page start moves on by this many entries.
constexpr std::int32_t kScrollAdvance = 9;

}  // namespace

QString PathLine(std::int32_t n, const QString& path) { return Bracket(n) + path; }

QString NameLine(std::int32_t n, const QString& path) {
  return Bracket(n) + STRVIEW::FileNameGet(path);
}

QString TitleLine(std::int32_t n, const QString& path, const QString& listed) {
  return Bracket(n) + STRVIEW::TitleGet(path, listed);
}

QString CdLine(std::int32_t n, const std::vector<std::int32_t>& trackTable,
               const QString& caption) {
  QString line = QStringLiteral("[%1]  ").arg(n);
  // Numbers outside 1..table size (zero, negative or beyond the disc) keep the bare "[n]  "
  // prefix.
  if (n < 1 || static_cast<std::size_t>(n) > trackTable.size()) return line;
  const std::int32_t seconds = trackTable[static_cast<std::size_t>(n - 1)];
  const std::int32_t s = seconds % 60;
  // Seconds below ten get a leading zero; 125 s gives 125 / 60 = 2 and s = 5, so "2:05", while 162
  // s gives "2:42".
  line += QString::number(seconds / 60) + (s <= 9 ? QStringLiteral(":0") : QStringLiteral(":")) +
          QString::number(s);
  return caption.isEmpty() ? line : line + QStringLiteral("  ") + caption;
}

std::optional<std::int32_t> LineNumber(const QString& line) {
  // The number is read between index 1 and the first ']', so the line must start with '['. "[12]
  // x" gives 12; a ']' at index 0 or none at all gives nothing.
  const qsizetype close = line.indexOf(u']');
  if (close < 1) return std::nullopt;
  bool ok = false;
  const std::int32_t n = line.mid(1, close - 1).trimmed().toInt(&ok);
  // Text that is not a number, such as a blank "[ ]", or any number below 1, gives nothing.
  if (!ok || n < 1) return std::nullopt;
  return n;
}

void ListPager::Lines(const Source& source, Form form, std::int32_t last, std::int32_t color1,
                      std::int32_t color2) {
  // Both lists are rebuilt from scratch, one colour per text, so their sizes always match after a
  // fill.
  texts.clear();
  colors.clear();
  for (std::int32_t n = pageStart; n <= last; ++n) {
    // CD lines never stop at the track count: CdLine itself turns numbers beyond the disc into
    // bare prefixes.
    if (source.cd) {
      texts << CdLine(n, *source.trackTable, source.caption ? source.caption(n) : QString());
    } else {
      if (n > source.count) break;
      const QString path = source.path(n);
      texts << (form == Form::Path   ? PathLine(n, path)
                : form == Form::Name ? NameLine(n, path)
                                     : TitleLine(n, path, ListedTitle(source, n)));
    }
    colors << (n == source.current ? color1 : color2);
  }
}

void ListPager::PageFill(const Source& source, std::int32_t color1, std::int32_t color2) {
  // CD tracks have a single line form, so the state is held at 0.
  if (source.cd) paging = 0;
  const Form form = paging == 0 ? Form::Path : paging == 1 ? Form::Name : Form::Title;
  // The range is inclusive, so linesPerPage + 1 lines are shown; with 10 lines per page and page
  // start 1, entries 1..11 are shown.
  Lines(source, form, pageStart + linesPerPage, color1, color2);
  if (source.cd) {
    pageStart += linesPerPage;
    if (pageStart > source.count) pageStart = source.firstAudioTrack;
    return;
  }
  // The page moves on only after its titles. The state alternates 0 → 2 → 0, so each page shows
  // paths first and then titles; state 1 is not used here.
  if (paging == 2) pageStart += linesPerPage;
  if (pageStart > source.count) pageStart = 1;
  paging = paging == 0 ? std::int16_t{2} : std::int16_t{0};
}

void ListPager::ScrollRefill(const Source& source) {
  if (source.cd) paging = 0;
  // Only ScrollStep sets refill, so nothing changes until the line has fully run through.
  if (!refill) return;
  const std::int32_t last = pageStart + kScrollLines;
  // the scrolling line shows names (state 0) or titles (state 1)
  Lines(source, paging == 0 ? Form::Name : Form::Title, std::min(last, source.count), 0, 0);
  // The scrolling line has no per-line colours.
  colors.clear();
  // A CD advances here; file lists advance in ScrollStep instead.
  if (source.cd) pageStart = last <= source.count ? last : 1;
  if (pageStart > source.count) pageStart = 1;
  refill = false;
}

int ListPager::ScrollStep(const Source& source, int textWidth, int areaWidth) {
  // The edge returned is the one before any reset, so the step that sends the text out still draws
  // it.
  scrollX -= 2;
  const int drawAt = scrollX;
  // The text has left once its right edge reaches the area's left edge, i.e. scrollX <=
  // -textWidth.
  if (scrollX > -textWidth) return drawAt;
  scrollX = areaWidth;
  refill = true;
  // Names → titles of the same entries, then names of the next entries; with page start 1, names
  // and titles of 1..11 are followed by entries from 10 onward. A CD stays at state 0.
  if (paging == 0) {
    if (!source.cd) paging = 1;
  } else if (paging == 1) {
    paging = 0;
    pageStart += kScrollAdvance;
    if (pageStart > source.count) pageStart = 1;
  }
  return drawAt;
}

QString ListPager::ScrollText() const {
  QString joined;
  for (qsizetype i = 0; i < std::min<qsizetype>(texts.size(), kScrollLines); ++i)
    joined += text::NulTrim(texts[i]).trimmed() + u' ';
  return joined;
}

std::optional<std::int32_t> ListPager::EntryAt(int y, int lineHeight, const Source& source) const {
  // Clicks count only in the page-list mode.
  if (mode != kPageList || lineHeight <= 0 || y < 0) return std::nullopt;
  const qsizetype line = y / lineHeight;
  if (line >= texts.size()) return std::nullopt;
  // The entry comes from the line's own bracket number, not from the page start, so it also holds
  // while the page is between fills.
  const auto n = LineNumber(texts[line]);
  if (!n || *n > source.count) return std::nullopt;
  // CD tracks before the first audio track are not played.
  if (source.cd && *n < source.firstAudioTrack) return std::nullopt;
  return n;
}

void ListPager::Recolor(const Source& source, std::int32_t color1, std::int32_t color2) {
  for (qsizetype i = 0; i < colors.size() && i < texts.size(); ++i)
    colors[i] = LineNumber(texts[i]) == source.current ? color1 : color2;
}

void ListPager::DoubleClick() {
  // Resting and page-list toggle; a return to the page list starts again at page 1 with paths. The
  // scrolling mode is left as it is.
  if (mode == kResting) {
    mode = kPageList;
    pageStart = 1;
    paging = 0;
  } else if (mode == kPageList) {
    mode = kResting;
  }
  // Outside the scrolling mode the scroll position is reset.
  if (mode != kScrolling) scrollX = -2;
}

}  // namespace qrv::player::sListPages
