// What the lyrics window draws: how many lines, which line goes where, the header lines of a
// lyrics file and the one-line style's caption. No widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "player/lyrics/mediakm.h"

namespace qrv::player::sKasiLines {

// The number of lines to draw when `fit` lines fit the text area: all of them up to five, so
// that an odd count keeps the current line in the middle.
int LineCount(int fit);

// One line to draw, top to bottom.
struct Line {
  QString text;
  bool current = false;  // drawn in the first colour
};

// The lines around the current one for `count` lines (1 to 5 and more): 1 the current line; 2
// the current and the next; 3 previous, current, next; 4 one previous and two next; 5 or more
// two on each side. Each text is cut at its first NUL.
std::vector<Line> LinesFor(const mediakm::LyricsLines& lines, int count);

// The lines of a lyrics file before its first line that starts with "[", trimmed, cut at their
// first NUL, blank ones left out; for a ".lrc" file the values of its title, artist, album and
// author tags.
QStringList HeaderLines(const QString& lyricsFile);

// The one-line style: the current line; when that fits, the current and the next line two blanks
// apart; when that still fits, the line after as well. `fits` tells whether a text fits the
// area's width.
QString OneLine(const mediakm::LyricsLines& lines, const std::function<bool(const QString&)>& fits);

}  // namespace qrv::player::sKasiLines
