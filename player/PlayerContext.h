// The player context: one object owning every subsystem owner of a running player.
#pragma once

#include <memory>

#include "platform/system/InstanceLock.h"
#include "player/PlaybackGlobals.h"
#include "player/display/ANIMESYON.h"
#include "player/engines/Vbmp3Library.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/Mp3EngineInit.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {

class QRVMain;

// A test builds a fresh player by making a new context.
class PlayerContext {
 public:
  PlayerContext();
  ~PlayerContext();
  PlayerContext(const PlayerContext&) = delete;
  PlayerContext& operator=(const PlayerContext&) = delete;

  StrtMO settings;                                  // settings record and stored flags
  StartupState startup;                             // what start-up learned and decided
  SkinLayout skin;                                  // the skin layout
  display::ANIMESYON panel{settings.record, skin};  // information lines, colour tables, panel
  PlaybackGlobals playback;                         // playback globals
  Vbmp3Library mp3Library;                          // the MP3 decoder library, loaded by start-up
  Mp3LibraryStart mp3LibraryStart;  // starts the MP3 decoder library; empty: MP3 unavailable
  std::unique_ptr<sys::InstanceLock> instanceLock;  // held while the player runs
  std::unique_ptr<QRVMain> mainWindow;              // built by start-up
};

}  // namespace qrv::player
