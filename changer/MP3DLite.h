// MP3 to WAVE through libvbmp3.so, loaded by name from the library folder.
#pragma once

#include "changer/Conversion.h"
#include "platform/loader/LibraryFiles.h"
#include "platform/vbmp3/Routines.h"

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
  loader::NamedLibrary library_{loader::kMp3LibraryFile};
  vbmp3::Routines r_;
};

}  // namespace qrv::changer
