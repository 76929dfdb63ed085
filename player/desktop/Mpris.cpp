// Registration on the session bus and the PropertiesChanged signal, checked with the main
// window's status ticks and after every call.
#include "player/desktop/Mpris.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "player/control/PlayerVolume.h"
#include "player/desktop/MprisPlayer.h"
#include "player/desktop/MprisRoot.h"
#include "player/mainwindow/QRVMain.h"

namespace qrv::player {
namespace {

const QString kService = QStringLiteral("org.mpris.MediaPlayer2.qrvplay");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

}  // namespace

// Each early return leaves the player running without the bus: onBus_ is set once a connection
// exists, and registered_ only once the path and the name are both held.
Mpris::Mpris(Links links)
    : state_(links.control, links.fileList),
      volume_(links.volume),
      notice_(std::move(links.trackNoticeWanted)) {
  // no session bus: none is started for the player
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  onBus_ = true;
  // the notices go on also when another program holds the player's bus name
  connect(&links.window, &QRVMain::StatusTicked, this, &Mpris::StateCheck);
  // The adaptors, children of this object, must exist before registerObject, because
  // ExportAdaptors exports the ones present.
  new MprisRoot(this, links.window);
  new MprisPlayer(this,
                  {links.control, state_, links.window, links.volume, [this] { StateCheck(); }});
  if (!bus.registerObject(kPath, this, QDBusConnection::ExportAdaptors)) return;
  if (!bus.registerService(kService)) {
    // Without the name, the path is not left served.
    bus.unregisterObject(kPath);
    return;
  }
  registered_ = true;
  // Seeded with the current state, so the first PropertiesChanged carries only changes made after
  // registration.
  last_ = Changing();
  connect(&links.volume, &PlayerVolume::Changed, this, &Mpris::StateCheck);
}

Mpris::~Mpris() {
  if (!registered_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(kService);
  bus.unregisterObject(kPath);
}

QVariantMap Mpris::Changing() const {
  QVariantMap now = state_.Changing();
  now.insert(QStringLiteral("Volume"), VolumeFraction(volume_.Percent()));
  return now;
}

// Runs the notice check on every call while on the bus, then signals only values that differ from
// last_. If only the volume goes from 0.5 to 0.6, the signal carries just "Volume". A key missing
// from last_ compares against an empty QVariant and so counts as changed.
void Mpris::StateCheck() {
  if (!onBus_) return;
  const QVariantMap now = Changing();
  notice_.Check(now);
  if (!registered_) return;
  QVariantMap changed;
  for (auto it = now.cbegin(); it != now.cend(); ++it) {
    if (last_.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
  }
  last_ = now;
  if (changed.isEmpty()) return;
  QDBusMessage signal =
      QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"));
  // The PropertiesChanged arguments: the interface, the changed values, and an empty list of
  // invalidated names.
  signal << kPlayerInterface << changed << QStringList();
  QDBusConnection::sessionBus().send(signal);
}

}  // namespace qrv::player
