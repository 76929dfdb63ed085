// WAVE to WMA through libvbwav2wma.so, loaded by name from the library folder.
#pragma once

#include "changer/Conversion.h"
#include "platform/loader/LibraryFiles.h"
#include "platform/loader/NamedLibrary.h"
#include "platform/vbwav2wma/vbwav2wma.h"

namespace qrv::changer {

class VBWAV2WMA final : public Conversion {
 public:
  // Loads the library from `folder` and initialises it; false when it cannot be loaded.
  bool Load(const QString& folder);

  bool Begin(const QString& input, const QString& output, qint32& total) override;
  Poll Tick(qint32& position) override;
  void Cancel() override;
  void End() override;

  // The options every file is encoded with: 128 kbit/s, 44100 Hz, stereo, and the texts.
  static VbwwEncodeOption Options();

 private:
  struct Routines {
    void (*init)() = nullptr;
    void (*free)() = nullptr;
    int32_t (*encodeOpen)(const char*, const char*, VbwwInfoRecord*,
                          const VbwwEncodeOption*) = nullptr;
    int32_t (*encodeStart)() = nullptr;
    int32_t (*getEncodeState)(int32_t*) = nullptr;
    void (*encodeStop)() = nullptr;
  };

  static void Bind(loader::RoutineBinder& bind, Routines& r);

  loader::NamedLibrary library_{loader::kWmaLibraryFile};
  Routines r_;
};

}  // namespace qrv::changer
