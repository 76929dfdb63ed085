// The control's version as the system registry reports it: value "PlayerVersion" under
// HKEY_LOCAL_MACHINE "Software\Microsoft\MediaPlayer\PlayerUpgrade".
#pragma once

#include <QString>

namespace qrv::mediaplayer {

// The version text; it begins with "6,4", the version whose members the control offers.
QString PlayerVersion();

// Makes the registry answer "PlayerVersion" from now on. The player calls it once at start,
// before anything reads the value.
void PlayerVersionRegister();

}  // namespace qrv::mediaplayer
