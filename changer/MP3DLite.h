// MP3 to WAVE through libvbmp3.so, loaded by name from the library folder.
#pragma once

#include "changer/Conversion.h"
#include "platform/loader/LibraryFiles.h"
#include "platform/loader/NamedLibrary.h"
#include "platform/vbmp3/vbmp3.h"

namespace qrv::changer {

class MP3DLite final : public Conversion {
 public:
  // Loads the library from `folder` and initialises it; false when it cannot be loaded.
  bool Load(const QString& folder);

  bool Begin(const QString& input, const QString& output, qint32& total) override;
  Poll Tick(qint32& position) override;
  void Cancel() override;
  void End() override;

 private:
  struct Routines {
    void (*init)() = nullptr;
    void (*free)() = nullptr;
    int32_t (*open)(const char*, Vbmp3InfoRecord*) = nullptr;
    int32_t (*decodeWave)(const char*) = nullptr;
    int32_t (*getState)(int32_t*) = nullptr;
    void (*stop)() = nullptr;
    void (*close)() = nullptr;
  };

  static void Bind(loader::RoutineBinder& bind, Routines& r);

  loader::NamedLibrary library_{loader::kMp3LibraryFile};
  Routines r_;
};

}  // namespace qrv::changer
