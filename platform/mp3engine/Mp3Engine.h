// What the decoder library's C routines ask of its engine (Engine, over libmpg123).
#pragma once

#include <cstdint>
#include <string>

#include "platform/mp3engine/Vbmp3Records.h"

namespace qrv::mp3engine {

// Every member is pure virtual, so only a subclass such as Engine, which overrides all fifteen,
// can be created.
class Mp3Engine {
 public:
  // Defaulted but virtual, so deleting an Engine through an Mp3Engine pointer runs the Engine
  // destructor too.
  virtual ~Mp3Engine() = default;

  virtual bool SetDecodeOption(const Vbmp3DecodeOption& option) = 0;
  // `info` receives the 272-byte Vbmp3InfoRecord that describes the opened file.
  virtual bool Open(const std::string& path, Vbmp3InfoRecord* info) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;
  virtual void Pause() = 0;
  virtual void Restart() = 0;
  virtual int State(int* position) = 0;
  virtual void Seek(int seconds) = 0;
  virtual void SetStepPitch(int speed, int pieceTenMs) = 0;
  virtual bool SetLyricsFile(const std::string& path) = 0;
  virtual bool Lyrics(Vbmp3LyricsRecord* record) = 0;
  virtual void Wave(int32_t* left, int32_t* right) = 0;
  virtual void Spectrum(int32_t* left, int32_t* right) = 0;
  virtual bool DecodeWave(const std::string& outputPath) = 0;
};

}  // namespace qrv::mp3engine
