// A message-box service for fuzzing: counts messages and shows none.
#pragma once

namespace qrv::fuzz {

// Installs the silent service once; returns the number of messages shown so far.
int SilentMessagesInstall();

}  // namespace qrv::fuzz
