// Decodes a whole file to a WAVE file on worker threads, with progress and cancel. When the
// output keeps the file's rate, the two halves are decoded at once on two threads (the second
// from an exact seek to the middle), which nearly halves the time on two cores.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/mp3engine/Decoder.h"
#include "platform/mp3engine/WaveFileWriter.h"

namespace qrv::mp3engine {

class WaveDecodeJob {
 public:
  ~WaveDecodeJob();
  // Starts decoding to `outputPath`. `decoders` are ready decoders at the start of the file:
  // one, or two when the output keeps the file's rate (then `splitFrame` is where the second
  // takes over). False when the output cannot be created.
  bool Start(std::vector<std::unique_ptr<Decoder>> decoders, int64_t splitFrame,
             const std::string& outputPath);
  // Asks the workers to stop, waits for them and writes the header: the file keeps what was
  // written (unless writing failed: then it is removed, as by Complete).
  void Cancel();
  bool Done() const { return running_ == 0; }
  // Completes the file of a job that is Done(): true when every frame was decoded and written.
  // A file that could not be completed is removed, so that no shortened file looks whole.
  bool Complete();
  // Seconds of audio written so far.
  int SecondsDone() const;

 private:
  struct Part {
    std::unique_ptr<Decoder> decoder;
    int64_t from = 0;              // first output frame of the part
    int64_t limit = -1;            // frames to write, -1 for all the rest
    std::atomic<int64_t> done{0};  // frames written
  };
  void Run(Part& part);
  void Join();
  bool FinishFile();

  WaveFileWriter writer_;
  std::vector<std::unique_ptr<Part>> parts_;
  std::vector<std::thread> workers_;
  std::atomic<bool> cancel_{false};
  std::atomic<int> running_{0};
  std::atomic<bool> failed_{false};
  bool finished_ = false;
  bool complete_ = false;  // the file was finished whole
  int rate_ = 1;
};

}  // namespace qrv::mp3engine
