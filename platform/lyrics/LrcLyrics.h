// Synced lyrics in the ".lrc" form: "[mm:ss.xx]text" lines, header tags and word stamps.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace qrv::lyrics {

// One line of lyrics and the time it starts, in milliseconds from the start of the track.
struct TimedLine {
  qint64 ms = 0;
  QString text;
  bool operator==(const TimedLine&) const = default;
};

struct LrcText {
  QStringList header;      // the values of [ti:], [ar:], [al:] and [by:], in that order
  QList<TimedLine> lines;  // by time; lines of the same time in file order
};

// Reads ".lrc" text. A line may start with several stamps ("[mm:ss.xx]", "[mm:ss:xx]",
// "[mm:ss]", also with one or three fraction digits), each giving the line at its time; a stamp
// with no text is a pause. "[offset:±ms]" moves every line earlier by that many milliseconds
// (never before the start). Word stamps "<mm:ss.xx>" inside a line are dropped. Other tags and
// lines without a stamp are left out.
LrcText LrcParse(QStringView content);

// True when `path` names a ".lrc" file (in any case).
bool IsLrcFile(const QString& path);

}  // namespace qrv::lyrics
