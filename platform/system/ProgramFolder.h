// The folders the programs use.
//
// A portable copy keeps everything beside the executable, as the build's stage folder does. An
// installed program keeps its executables in "bin/", our libraries in "lib/qrvplay/" and its data
// in "share/qrvplay/" under one prefix. The user's settings and own files (tool lists, skins)
// live in the settings folder, which may differ from both.
#pragma once

#include <QString>

namespace qrv::sys {

// Every folder ends in "/".

struct ProgramFolders {
  QString program;   // the program's own data files
  QString library;   // our shared libraries
  QString settings;  // "QRVPlay.ini" and the user's own files
};

// The folders of a program whose executable lies in `executableFolder`, under the current
// environment; the settings folder is created when missing. The functions below answer for the
// running program.
ProgramFolders ProgramFoldersOf(const QString& executableFolder);

// The folder of the running executable.
QString ExecutableFolder();

// The program's own data files: "qrvp152.dat", "qrvmsg.ini", the shipped tool lists, skins,
// manual and demo. $QRVPLAY_PROGRAM_DIR when set, else the executable's folder in a portable copy,
// else "<executable folder>/../share/qrvplay/".
QString ProgramFolder();

// Our shared libraries: $QRVPLAY_PROGRAM_DIR when set, else the executable's folder in a portable
// copy, else "<executable folder>/../lib/qrvplay/".
QString LibraryFolder();

// "QRVPlay.ini" and the user's own files: $QRVPLAY_HOME when set (made absolute from the current
// folder), else the executable's folder in a writable portable copy, else
// $XDG_CONFIG_HOME/qrvplay (created when missing).
QString SettingsFolder();

// A file the user may add or replace, named relative to the program's folders: the settings
// folder's copy when it exists, else the program folder's path (existing or not). An absolute
// name is returned as it is.
QString UserFileFind(const QString& name);

// A program the user may add, named relative to the program's folders: the settings folder's
// copy when it exists, else the path beside the executable (existing or not). An absolute name
// is returned as it is.
QString UserProgramFind(const QString& name);

}  // namespace qrv::sys
