// Reading a skin file (".qrk") into the skin layout, the docked window looks and the record.
#pragma once

#include <QString>

#include "player/skin/SkinLayout.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {

// Reads the whole skin file into the skin layout (with its docked window looks and button
// pictures) and, from section "Code", the colours of the record. Returns the face picture
// path. Never fails: a key that cannot be read or converted is skipped.
QString SkinRead(const QString& skinFile, SkinLayout& skin, SettingsRecord& record);

}  // namespace qrv::player
