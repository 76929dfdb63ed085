// libvbmp3.so loaded by name from the library folder, with every routine the player calls.
#pragma once

#include <QString>

#include "platform/loader/NamedLibrary.h"
#include "platform/vbmp3/Routines.h"
#include "player/engines/Vbmp3Routines.h"

namespace qrv::player {

class Vbmp3Library final : public Vbmp3Routines {
 public:
  Vbmp3Library();
  Vbmp3Library(const Vbmp3Library&) = delete;
  Vbmp3Library& operator=(const Vbmp3Library&) = delete;

  // Loads `folder` + loader::kMp3LibraryFile and resolves every routine. False, with nothing
  // loaded, when the file cannot be loaded or a routine is missing. Loading again keeps a loaded
  // library.
  bool Load(const QString& folder);
  bool Loaded() const { return routines_.init != nullptr; }

  // Until the library is loaded every routine does nothing and returns 0 (records zero-filled).
  void vbmp3_init() override;
  void vbmp3_free() override;
  std::int32_t vbmp3_getVersion() override;
  std::int32_t vbmp3_setDecodeOption(const Vbmp3DecodeOption& option) override;
  std::int32_t vbmp3_open(const char* fileName, Vbmp3InfoRecord& info) override;
  void vbmp3_play() override;
  void vbmp3_stop() override;
  void vbmp3_close() override;
  void vbmp3_pause() override;
  void vbmp3_restart() override;
  std::int32_t vbmp3_getState(std::int32_t& position) override;
  void vbmp3_seek(std::int32_t seconds) override;
  void vbmp3_setStepPitch(std::int32_t speed, std::int32_t pieceTenMs) override;
  std::int32_t vbmp3_setLyricsFile(const char* fileName) override;
  std::int32_t vbmp3_getLyrics(Vbmp3LyricsRecord& lyrics) override;
  void vbmp3_getWave(std::int32_t* left, std::int32_t* right) override;
  void vbmp3_getSpectrum(std::int32_t* left, std::int32_t* right) override;

 private:
  loader::NamedLibrary library_;
  vbmp3::Routines routines_;  // all null until loaded
};

}  // namespace qrv::player
