// Start-up check of the MP3 engine: its libraries beside the program, then its start.
#pragma once

#include <QString>
#include <functional>

#include "player/startup/StartupState.h"

namespace qrv::player {

// Starts the MP3 decoder library; true when it is ready. The MP3 engine provides it; without
// one MP3 playback is unavailable.
using Mp3LibraryStart = std::function<bool()>;

// When both library files (loader::kMp3LibraryFile and kHelperLibraryFile) exist in the library
// folder and the engine is not yet initialised, starts the library and marks the engine
// initialised. When a file is missing or the library does not start, shows
// "DLLの読み込みに失敗しました。" and leaves the flag clear.
void Mp3EngineInit(StartupState& state, const Mp3LibraryStart& start);

}  // namespace qrv::player
