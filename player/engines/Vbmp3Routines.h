// The MP3 decoder library's routines as the player calls them: the loaded libvbmp3.so, or a
// scripted double in tests. Records and meanings as in platform/vbmp3/vbmp3.h.
#pragma once

#include <cstdint>

#include "platform/vbmp3/vbmp3.h"

namespace qrv::player {

class Vbmp3Routines {
 public:
  virtual ~Vbmp3Routines() = default;
  virtual void vbmp3_init() = 0;
  virtual void vbmp3_free() = 0;
  virtual std::int32_t vbmp3_getVersion() = 0;
  virtual std::int32_t vbmp3_setDecodeOption(const Vbmp3DecodeOption& option) = 0;
  // `fileName`: the file system's bytes of the name.
  virtual std::int32_t vbmp3_open(const char* fileName, Vbmp3InfoRecord& info) = 0;
  virtual void vbmp3_play() = 0;
  virtual void vbmp3_stop() = 0;
  virtual void vbmp3_close() = 0;
  virtual void vbmp3_pause() = 0;
  virtual void vbmp3_restart() = 0;
  // 0 stopped, 1 playing, 2 paused; `position` gets the play position in seconds.
  virtual std::int32_t vbmp3_getState(std::int32_t& position) = 0;
  virtual void vbmp3_seek(std::int32_t seconds) = 0;
  virtual void vbmp3_setStepPitch(std::int32_t speed, std::int32_t pieceTenMs) = 0;
  virtual std::int32_t vbmp3_setLyricsFile(const char* fileName) = 0;
  virtual std::int32_t vbmp3_getLyrics(Vbmp3LyricsRecord& lyrics) = 0;
  // Two blocks of 256 values each.
  virtual void vbmp3_getWave(std::int32_t* left, std::int32_t* right) = 0;
  virtual void vbmp3_getSpectrum(std::int32_t* left, std::int32_t* right) = 0;
};

}  // namespace qrv::player
