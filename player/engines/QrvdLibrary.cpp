// libqrvd.so bound by name from the program folder; no routine runs until it is bound.
#include "player/engines/QrvdLibrary.h"

#include "platform/loader/ResolveByName.h"
#include "player/startup/Mp3EngineInit.h"

namespace qrv::player {

using loader::ResolveByName;

bool QrvdLibrary::Load(const QString& folder) {
  if (Loaded()) return true;
  library_.setFileName(folder + QString::fromLatin1(kHelperLibraryFile));
  Routines routines;
  if (!library_.load() || !ResolveByName(library_, "TIMEMIN", routines.timeMin) ||
      !ResolveByName(library_, "TIMESEC", routines.timeSec) ||
      !ResolveByName(library_, "DLLVER", routines.version) ||
      !ResolveByName(library_, "QRVCLT", routines.blockLevel)) {
    library_.unload();
    return false;
  }
  routines_ = routines;
  return true;
}

std::optional<MinutesSeconds> QrvdLibrary::TimeSplit(std::int32_t s) const {
  if (!Loaded()) return std::nullopt;
  const std::int32_t minutes = routines_.timeMin(s);
  return MinutesSeconds{minutes, routines_.timeSec(s, minutes)};
}

std::optional<std::int32_t> QrvdLibrary::Version() const {
  if (!Loaded()) return std::nullopt;
  return routines_.version();
}

std::optional<std::int32_t> QrvdLibrary::BlockLevel(std::int32_t* values, std::int32_t d) const {
  if (!Loaded()) return std::nullopt;
  return routines_.blockLevel(values, d);
}

}  // namespace qrv::player
