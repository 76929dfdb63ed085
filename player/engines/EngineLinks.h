// What the MCI and MP3 engines work with: the face, the playback globals, the settings record
// and the SSTP notifier.
#pragma once

#include <QString>
#include <functional>

#include "player/tools/qrvsstp.h"

namespace qrv::player {

class Face;
class QrvdLibrary;
struct PlaybackGlobals;
struct SettingsRecord;

// Announces an event to the SSTP notifier: identifier, file name part, title.
using SstpNotify = std::function<void(const QString&, const QString&, const QString&)>;

// Everything here outlives the engines that hold it.
struct EngineLinks {
  Face& face;                             // the main window's face (info lines, seek bar, timers)
  PlaybackGlobals& playback;              // written where the engines' operations say so
  const SettingsRecord& settings;         // the live settings record
  SstpNotify notify = qrvsstp::SstpSend;  // the SSTP notifier (tests record instead)
  const QrvdLibrary* helper = nullptr;    // the helper library; null or unbound: no time texts

  // The pause toggle every engine shares: `pause` what plays (play state 3), `resume` what is
  // paused (play state 1, or 4 with repeat), nothing otherwise.
  void PauseToggle(bool playing, bool paused, const std::function<void()>& pause,
                   const std::function<void()>& resume) const;
};

}  // namespace qrv::player
