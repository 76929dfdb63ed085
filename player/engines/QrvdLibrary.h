// libqrvd.so bound by name from the library folder, with the helper routines the player calls.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/loader/NamedLibrary.h"
#include "qrvd/QRVD.h"

namespace qrv::player {

// Minutes and the seconds left of a count of seconds, as the helper library splits them.
struct MinutesSeconds {
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
};

class QrvdLibrary {
 public:
  QrvdLibrary();
  QrvdLibrary(const QrvdLibrary&) = delete;
  QrvdLibrary& operator=(const QrvdLibrary&) = delete;

  // Loads `folder` + loader::kHelperLibraryFile and resolves its routines. False, with nothing
  // bound, when the file cannot be loaded or a routine is missing; a bound library stays bound.
  bool Load(const QString& folder);
  bool Loaded() const { return routines_.timeMin != nullptr; }

  // `s` split by TIMEMIN and TIMESEC; nothing while the library is not bound.
  std::optional<MinutesSeconds> TimeSplit(std::int32_t s) const;
  // DLLVER; nothing while the library is not bound.
  std::optional<std::int32_t> Version() const;
  // QRVCLT: makes the 256 values non-negative in place and gives their sum divided by `d`;
  // nothing (the values untouched) while the library is not bound.
  std::optional<std::int32_t> BlockLevel(std::int32_t* values, std::int32_t d) const;

 private:
  struct Routines {
    decltype(&::TIMEMIN) timeMin = nullptr;
    decltype(&::TIMESEC) timeSec = nullptr;
    decltype(&::DLLVER) version = nullptr;
    decltype(&::QRVCLT) blockLevel = nullptr;
  };

  static void Bind(loader::RoutineBinder& bind, Routines& r);

  loader::NamedLibrary library_;
  Routines routines_;  // all null until bound
};

}  // namespace qrv::player
