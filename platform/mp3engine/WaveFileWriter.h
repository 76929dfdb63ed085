// Writes 16-bit PCM to a WAVE file, from one or more threads at known frame positions; the
// header is written last and describes the frames written.
#pragma once

#include <cstdint>
#include <string>

namespace qrv::mp3engine {

class WaveFileWriter {
 public:
  WaveFileWriter() = default;
  ~WaveFileWriter();
  WaveFileWriter(const WaveFileWriter&) = delete;
  WaveFileWriter& operator=(const WaveFileWriter&) = delete;

  // Creates (truncates) the file and writes a header for zero frames; false on failure.
  bool Create(const std::string& path, int rate, int channels);
  // Writes interleaved frames at frame index `at` of the data; any thread. False on error.
  bool WriteAt(uint64_t at, const int16_t* frames, size_t count);
  // Writes the header for `frames` frames and closes the file; false when any of it failed.
  bool Finish(uint64_t frames);
  // Closes the file if still open and removes it (after a failure).
  void Discard();

 private:
  bool WriteHeader(uint64_t frames);

  std::string path_;
  int fd_ = -1;
  int rate_ = 0;
  int channels_ = 0;
};

}  // namespace qrv::mp3engine
