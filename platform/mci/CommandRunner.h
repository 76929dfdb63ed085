// Carries out one parsed command on the device table and builds its reply text.
#pragma once

#include <QString>

#include "platform/mci/DeviceTable.h"
#include "platform/mci/MciCommand.h"

namespace qrv::mci {

// Runs `command` (the caller holds table.Mutex()). Returns 0 or an Error code; `reply` gets the
// reply text of a status command and is empty otherwise.
int RunCommand(DeviceTable& table, const MciCommand& command, QString* reply);

}  // namespace qrv::mci
