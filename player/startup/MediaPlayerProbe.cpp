/*
 * Marks the media player present and, on NT, routes MIDI, WAVE and AVI to it.
 */
#include "player/startup/MediaPlayerProbe.h"

namespace qrv::player {

void MediaPlayerProbe(SettingsRecord& settings, bool isNT) {
  settings.wmpPresent = true;
  settings.isNT = isNT;
  if (isNT) settings.notMci = true;
}

}  // namespace qrv::player
