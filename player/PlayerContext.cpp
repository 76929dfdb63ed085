// Player context construction and teardown (the main window goes before the other owners).
#include "player/PlayerContext.h"

#include "player/engines/MP3D2.h"
#include "player/skin/QRVMain.h"

namespace qrv::player {

// Start-up's library check starts the MP3 engine's library from the program folder.
PlayerContext::PlayerContext()
    : mp3LibraryStart([this] { return MP3D2::Mp3Init(mp3Library, startup.programFolder); }) {}

PlayerContext::~PlayerContext() { mainWindow.reset(); }

}  // namespace qrv::player
