// The converter's command line: the mode and the files to convert, in order.
#pragma once

#include <QString>
#include <QStringList>

namespace qrv::changer {

struct StartLine {
  QString mode;       // "A" (MP3 to WAVE) or "B" (WAVE to WMA)
  QStringList files;  // without double quotes, trimmed, in the order given
};

// Splits a text of paths where a new absolute path starts: before every "/" that follows a blank
// (from the second character on), so a blank inside a folder or file name stays.
QStringList SplitPaths(const QString& text);

// Reads the program's arguments. With "MODE=A" or "MODE=B" the files are the value of
// "FILENAME"; with any other mode or none every argument holds paths and the mode is "A".
StartLine ReadCommandLine(const QStringList& arguments);

}  // namespace qrv::changer
