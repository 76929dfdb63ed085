// Playback globals that start-up and the main window already set; playback control owns them.
#pragma once

#include <cstdint>

namespace qrv::player {

struct PlaybackGlobals {
  std::int16_t playState = 0;        // 1 playing, 2 stopped, 3 paused, 4 playing with repeat
  std::int16_t analyzerRunFlag = 0;  // 0 lets the high-speed analyzer loop run, -1 ends it
};

}  // namespace qrv::player
