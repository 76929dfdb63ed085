// Start-up state: what the entry routine learns and decides, kept for the whole run.
#pragma once

#include <QString>

#include "player/startup/CommandLine.h"

namespace qrv::player {

struct StartupState {
  QString programFolder;           // folder of the player program, ending in "/"
  QString wmpVersionText;          // "PlayerVersion" of the media player control; empty when none
  bool engineInitialised = false;  // the MP3 library is started; cleared by the main window's close
  OpenTarget openTarget;           // what the command line asks to open
  bool buildPermitted = false;     // the main window's build step may build
  bool startupComplete = false;    // the last start-up step ran
};

}  // namespace qrv::player
