// What the main window reads and writes: the owners it is handed, which outlive it.
#pragma once

#include "player/display/ANIMESYON.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {

struct MainWindowOwners {
  StrtMO& settings;           // settings record and single-key writes
  StartupState& startup;      // build permission, command-line target, engine flag
  const SkinLayout& skin;     // places, docked window looks, button looks
  display::ANIMESYON& panel;  // information lines, colour tables, panel drawing
  PlaybackGlobals& playback;  // play state and the analyzer's run flag
};

}  // namespace qrv::player
