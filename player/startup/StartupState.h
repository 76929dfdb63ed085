// Start-up state: what the entry routine learns and decides, kept for the whole run.
#pragma once

#include <QString>

#include "player/startup/CommandLine.h"

namespace qrv::player {

struct StartupState {
  QString programFolder;           // the program's own data files, ending in "/"
  QString libraryFolder;           // our shared libraries, ending in "/"
  QString settingsFolder;          // "QRVPlay.ini" and the user's own files, ending in "/"
  QString wmpVersionText;          // "PlayerVersion" of the media player control; empty when none
  bool engineInitialised = false;  // the MP3 library is started; cleared by the main window's close
  OpenTarget openTarget;           // what the command line asks to open
  bool buildPermitted = false;     // the main window's build step may build
  bool startupComplete = false;    // the last start-up step ran
};

}  // namespace qrv::player
