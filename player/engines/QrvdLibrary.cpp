// libqrvd.so bound by name from the program folder; no routine runs until it is bound.
#include "player/engines/QrvdLibrary.h"

#include "platform/loader/LibraryFiles.h"

namespace qrv::player {

QrvdLibrary::QrvdLibrary() : library_(loader::kHelperLibraryFile) {}

bool QrvdLibrary::Load(const QString& folder) {
  // An already bound library returns true at once without loading again. Otherwise the library's
  // Load resolves routines_ through Bind.
  return Loaded() || library_.Load(folder, routines_, Bind);
}

void QrvdLibrary::Bind(loader::RoutineBinder& bind, Routines& r) {
  // Each routine is looked up by its exported name.
  bind("TIMEMIN", r.timeMin);
  bind("TIMESEC", r.timeSec);
  bind("DLLVER", r.version);
  bind("QRVCLT", r.blockLevel);
}

std::optional<MinutesSeconds> QrvdLibrary::TimeSplit(std::int32_t s) const {
  if (!Loaded()) return std::nullopt;
  // The minutes from TIMEMIN are passed on to TIMESEC, so TIMEMIN must run first.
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
