// Start-up check of the media player control that plays the Windows Media kind.
#pragma once

#include "player/startup/SettingsRecord.h"

namespace qrv::player {

// The media player control is part of the program, so it is always present. On a system of the
// NT family MIDI, WAVE and AVI go to it ("NOTMCI").
void MediaPlayerProbe(SettingsRecord& settings, bool isNT);

}  // namespace qrv::player
