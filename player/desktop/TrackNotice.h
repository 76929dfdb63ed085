// A desktop notification with the title and the artist when a track starts, sent through the
// freedesktop notification service on the session bus while the setting asks for it. The call
// never waits: without a service the player goes on and says so once on stderr.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace qrv::player {

struct TrackNoticeText {
  QString summary;  // the title
  QString body;     // the artist, then the album on a line of its own; markup characters escaped
};

// The notice's texts from MPRIS metadata (xesam:title, xesam:artist, xesam:album).
TrackNoticeText TrackNoticeTextOf(const QVariantMap& metadata);

// Whether the player properties `now` (as MprisState::Changing gives them) show a track that has
// started since `before`: playing, and before either not playing at all or playing or paused on
// another track. A paused track that goes on again has not started.
bool TrackStarted(const QVariantMap& before, const QVariantMap& now);

class TrackNotice final : public QObject {
 public:
  // `wanted` tells at each check whether notices are switched on.
  explicit TrackNotice(std::function<bool()> wanted);

  // Takes the player properties as they are now; sends a notice when a track has started.
  void Check(const QVariantMap& changing);

 private:
  void Send(const QVariantMap& metadata);

  std::function<bool()> wanted_;
  QVariantMap last_;
  uint shownId_ = 0;  // the notice last shown, which the next one replaces
  bool failureTold_ = false;
};

}  // namespace qrv::player
