// The operating-system description shown by the player, and whether the system is of the NT family.
#pragma once

#include <QString>

#include "platform/system/OsVersion.h"

namespace qrv::player {

struct OsText {
  QString description;
  bool isNT = false;
};

// The description of a version record by the player's table; a Linux record gives its own
// description and is not of the NT family.
OsText OsVersionText(const sys::OsVersionRecord& version);

// The description of the running system.
OsText OsVersionText();

}  // namespace qrv::player
