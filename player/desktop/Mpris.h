// The player on the session bus as org.mpris.MediaPlayer2.qrvplay, so the desktop's media keys
// and sound menu control it, and the notice of each track that starts when it is switched on.
// Without a session bus it stays away, and the player runs as ever.
#pragma once

#include <QObject>
#include <QVariantMap>
#include <functional>

#include "player/desktop/MprisState.h"
#include "player/desktop/TrackNotice.h"

namespace qrv::player {

class QRVMain;
class MprisPlayer;
class PlayerVolume;

class Mpris final : public QObject {
 public:
  struct Links {
    botan& control;
    const playlist::clsFileCL& fileList;
    QRVMain& window;
    PlayerVolume& volume;
    std::function<bool()> trackNoticeWanted = {};  // the track start notice is switched on
  };
  explicit Mpris(Links links);
  ~Mpris() override;
  Mpris(const Mpris&) = delete;
  Mpris& operator=(const Mpris&) = delete;

  bool Registered() const { return registered_; }

  // Signals the player properties that changed since the last check with PropertiesChanged, and
  // sends the notice of a track that has started.
  void StateCheck();

 private:
  // The changing properties of the state with the volume.
  QVariantMap Changing() const;

  MprisState state_;
  PlayerVolume& volume_;
  TrackNotice notice_;
  QVariantMap last_;  // the changing properties as last signalled
  bool onBus_ = false;
  bool registered_ = false;
};

}  // namespace qrv::player
