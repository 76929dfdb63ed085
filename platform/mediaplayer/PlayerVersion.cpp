// The control's version as the system registry reports it.
#include "platform/mediaplayer/PlayerVersion.h"

#include "platform/profile/Registry.h"

namespace qrv::mediaplayer {

QString PlayerVersion() { return QStringLiteral("6,4,9,1130"); }

void PlayerVersionRegister() {
  profile::RegValueProvide(profile::RegRoot::LocalMachine,
                           QStringLiteral("Software\\Microsoft\\MediaPlayer\\PlayerUpgrade"),
                           QStringLiteral("PlayerVersion"), &PlayerVersion);
}

}  // namespace qrv::mediaplayer
