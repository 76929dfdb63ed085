// What the play-list and lyrics windows read, and the calls they make into the rest of the player.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "player/engines/PlaybackGlobals.h"
#include "player/playlist/clsFileCL.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/SettingsRecord.h"

class QWidget;

namespace qrv::player {

// Everything here outlives the windows.
struct WindowLinks {
  const SettingsRecord& settings;       // font, "LISTKASI", "CGTEMAE"
  const SkinLayout& skin;               // the docked window looks
  const playlist::clsFileCL& fileList;  // the play list and the current file
  const PlaybackGlobals& playback;      // play mode, entry, position, CD table, lyrics flag
  const QWidget* mainWindow = nullptr;  // the main window: its width for a plain skin look
  std::function<void()> dock;           // places the docked windows against the main window

  // The current file and its media kind (0 none).
  QString CurrentFile() const { return fileList.FileGet(playback.playMode, playback.entryNumber); }
  int CurrentKind() const {
    return fileList.TypeGet(playback.playMode, playback.entryNumber).toInt();
  }
};

}  // namespace qrv::player
