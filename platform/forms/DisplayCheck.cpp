// Whether the programs' windows can be shown at all, checked before Qt starts.
#include "platform/forms/DisplayCheck.h"

#include <QtGlobal>
#include <cstdio>

namespace qrv::forms {

bool DisplayCheck(const char* program) {
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
      !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    return true;
  std::fprintf(stderr,
               "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a "
               "desktop session.\n",
               program);
  return false;
}

}  // namespace qrv::forms
