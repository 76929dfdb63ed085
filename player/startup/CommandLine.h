// The player's command line: the "noskin" and "/cd" switches, or the files to open.
#pragma once

#include <QStringList>

namespace qrv::player {

// What the command line asks to open after the main window is built.
struct OpenTarget {
  bool cdDa = false;    // "/cd": the audio CD
  QStringList files;    // file arguments in the order given, unchanged
  QString startFolder;  // where relative names count from; empty: the current folder
  bool IsEmpty() const { return !cdDa && files.isEmpty(); }
};

struct CommandLine {
  bool noSkin = false;  // "noskin": the built-in look for this run
  OpenTarget target;
};

// Reads the arguments. The switches are recognised only when the arguments joined by one
// blank, in any letter case, are exactly "noskin" or "/cd"; any other arguments are files.
CommandLine CommandLineRead(const QStringList& args);

}  // namespace qrv::player
