// The converter's command line: the mode and the files to convert, in order.
#pragma once

#include <QString>
#include <QStringList>

namespace qrv::changer {

struct StartLine {
  QString mode;       // "A" (MP3 to WAVE) or "B" (WAVE to WMA)
  QStringList files;  // in the order given
};

// Splits a text of paths where a new absolute path starts: before every "/" that follows a blank
// (from the second character on), so a blank inside a folder or file name stays.
QStringList SplitPaths(const QString& text);

// Reads the program's arguments. Joined by one blank they are read as the tool command line: with
// "MODE=A" or "MODE=B" the files are the value of "FILENAME", one file when it is quoted, else the
// paths SplitPaths finds in it without its double quotes. Otherwise the mode is "A" and every
// argument that is not empty names one file (text::ArgumentName).
StartLine ReadCommandLine(const QStringList& arguments);

}  // namespace qrv::changer
