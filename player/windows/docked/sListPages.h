// The pages of the play-list window: the line forms, the paging through the list (paths, then
// titles, page after page) and the scrolling line's refills. No widgets: the window draws what
// this keeps.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qrv::player::sListPages {

// "[n] " + the entry's full path.
QString PathLine(std::int32_t n, const QString& path);
// "[n] " + the file name of the path.
QString NameLine(std::int32_t n, const QString& path);
// "[n] " + the file's display title (`listed`: the title its list file gave it).
QString TitleLine(std::int32_t n, const QString& path, const QString& listed = {});
// "[n]  " + minutes + ":" + two-digit seconds of CD track n, then two blanks and the track's
// caption when it has one; "[n]  " alone beyond the disc.
QString CdLine(std::int32_t n, const std::vector<std::int32_t>& trackTable,
               const QString& caption = QString());
// The number in a line's brackets, or nothing.
std::optional<std::int32_t> LineNumber(const QString& line);

// What the window lists: the play list's files or the tracks of an audio CD.
struct Source {
  bool cd = false;                                   // the current media kind is CD-DA
  std::int32_t count = 0;                            // entries, or the disc's tracks
  std::int32_t current = 0;                          // current entry, or current CD track
  std::int16_t firstAudioTrack = 1;                  // first audio track of the disc
  const std::vector<std::int32_t>* trackTable{};     // CD track lengths in seconds
  std::function<QString(std::int32_t)> path;         // the path of entry n (1-based)
  std::function<QString(std::int32_t)> listedTitle;  // its list file's title; may be unset
  std::function<QString(std::int32_t)> caption;      // the title of CD track n; empty when none
};

// Display modes of the window.
enum Mode : std::int16_t { kResting = 0, kPageList = 1, kScrolling = 2 };

// The window's paging state and the lines it shows.
class ListPager {
 public:
  // Fills the page (every five seconds in the page-list mode): paths (state 0), names (1) or
  // titles (2) of page start to page start + lines per page, the current one in `color1`; CD
  // tracks always as CD lines. Moves the page and the paging state on.
  void PageFill(const Source& source, std::int32_t color1, std::int32_t color2);
  // Refills the scrolling line's eleven texts when it asked for it (every five seconds in the
  // scrolling mode).
  void ScrollRefill(const Source& source);
  // One scroll step of 2 pixels for a joined text `textWidth` pixels wide in an area
  // `areaWidth` wide: when the text has left the area it starts again at the right edge, asks
  // for a refill and moves the paging state on.
  // Returns the left edge to draw the text at in this step.
  int ScrollStep(const Source& source, int textWidth, int areaWidth);
  // The first ten texts joined, each trimmed and followed by one blank.
  QString ScrollText() const;
  // Right click at `y` in the page-list mode: the entry (or CD track) to play, when the line
  // under the pointer names one that exists.
  std::optional<std::int32_t> EntryAt(int y, int lineHeight, const Source& source) const;
  // Gives the line of the current entry `color1` and the others `color2`, so that a new current
  // entry shows at once rather than with the next fill.
  void Recolor(const Source& source, std::int32_t color1, std::int32_t color2);
  // Double click on the list area.
  void DoubleClick();

  std::int16_t mode = kPageList;
  std::int32_t pageStart = 1;
  std::int32_t linesPerPage = 0;
  std::int16_t paging = 0;  // 0, 1 or 2
  std::int32_t scrollX = 0;
  bool refill = false;         // the scrolling line has run through
  QStringList texts;           // the lines to show
  QList<std::int32_t> colors;  // one colour per line (page-list mode)

 private:
  enum class Form { Path, Name, Title };
  void Lines(const Source& source, Form form, std::int32_t last, std::int32_t color1,
             std::int32_t color2);
};

}  // namespace qrv::player::sListPages
