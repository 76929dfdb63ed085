// A WAVE file's samples as float: integer PCM of 8 to 32 bits, float PCM, A-law and mu-law.
#pragma once

#include <string>
#include <vector>

#include "platform/mp3engine/PcmStream.h"

namespace qrv::mp3engine {

class WaveStream final : public PcmStream {
 public:
  WaveStream() = default;
  ~WaveStream() override;
  WaveStream(const WaveStream&) = delete;
  WaveStream& operator=(const WaveStream&) = delete;

  // True when the file starts as a RIFF WAVE file (whether or not its samples can be read).
  static bool LooksLikeWave(const std::string& path);
  // Opens the file of exactly this name; false when it holds no sample data of a kind we read.
  bool Open(const std::string& path);

  AudioFormat Format() const override { return {rate_, channels_, SampleType::Float}; }
  int64_t Frames() const override { return frames_; }
  int64_t BitRate() const override;
  int Read(uint8_t* dst, int frames) override;
  bool Seek(int64_t frame) override;
  bool Failed() const override { return failed_; }

 private:
  enum class Coding { Unsigned8, Signed, Float, ALaw, MuLaw };
  bool ReadFormat(const uint8_t* fmt, size_t size);
  float Sample(const uint8_t* p) const;

  int fd_ = -1;
  Coding coding_ = Coding::Signed;
  int rate_ = 0;
  int channels_ = 0;
  int sampleBytes_ = 0;
  int blockAlign_ = 0;
  int64_t dataOffset_ = 0;
  int64_t frames_ = 0;
  int64_t next_ = 0;  // the next frame Read delivers
  bool failed_ = false;
  std::vector<uint8_t> raw_;
};

}  // namespace qrv::mp3engine
