// Whether the programs' windows can be shown at all, checked before Qt starts.
#pragma once

namespace qrv::forms {

// True when a window system is named (DISPLAY or WAYLAND_DISPLAY) or a Qt platform was chosen
// (QT_QPA_PLATFORM). Otherwise says so in one line on the standard error, naming `program`, so
// that a start outside a desktop session ends with that line instead of Qt's abort.
bool DisplayCheck(const char* program);

}  // namespace qrv::forms
