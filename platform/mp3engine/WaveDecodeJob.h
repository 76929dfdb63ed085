// Decodes a whole file to a WAVE file on a worker thread, with progress and cancel.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/mp3engine/Decoder.h"
#include "platform/mp3engine/WaveFileWriter.h"

namespace qrv::mp3engine {

class WaveDecodeJob {
 public:
  ~WaveDecodeJob();
  // Starts decoding `decoder` (ready at the start of the file, 16-bit output) to `outputPath`.
  // False when the output cannot be created.
  bool Start(std::unique_ptr<Decoder> decoder, const std::string& outputPath);
  // Asks the worker to stop, waits for it and writes the header: the file keeps what was
  // written (unless writing failed: then it is removed, as by Complete).
  void Cancel();
  bool Done() const { return !running_; }
  // Completes the file of a job that is Done(): true when every frame was decoded and written.
  // A file that could not be completed is removed, so that no shortened file looks whole.
  bool Complete();
  // Seconds of audio written so far.
  int SecondsDone() const;

 private:
  void Run();
  void Join();
  bool FinishFile();

  WaveFileWriter writer_;
  std::unique_ptr<Decoder> decoder_;
  std::thread worker_;
  std::atomic<int64_t> done_{0};  // frames written
  std::atomic<bool> cancel_{false};
  std::atomic<bool> running_{false};
  std::atomic<bool> failed_{false};
  bool started_ = false;
  bool finished_ = false;
  bool complete_ = false;  // the file was finished whole
  int rate_ = 1;
};

}  // namespace qrv::mp3engine
