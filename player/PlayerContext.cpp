// Player context construction and teardown (the main window goes before the other owners).
#include "player/PlayerContext.h"

#include "player/skin/QRVMain.h"

namespace qrv::player {

PlayerContext::PlayerContext() = default;

PlayerContext::~PlayerContext() { mainWindow.reset(); }

}  // namespace qrv::player
