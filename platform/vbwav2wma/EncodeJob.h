// One WAVE-to-WMA encode: opened on the caller's thread, run on its own worker thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/vbwav2wma/AsfSink.h"
#include "platform/vbwav2wma/WaveSource.h"

extern "C" {
#include <libavutil/audio_fifo.h>
}

namespace qrv::vbww {

class EncodeJob {
 public:
  EncodeJob() = default;
  EncodeJob(const EncodeJob&) = delete;
  EncodeJob& operator=(const EncodeJob&) = delete;
  ~EncodeJob();  // stops and joins

  // Opens the source and creates the output; false when either is refused.
  bool Open(const std::string& input, const std::string& output, const AsfFormat& format,
            const AsfTexts& texts);
  const WaveSource& Source() const { return source_; }

  void Start();
  // Asks the worker to stop after the frame it is on and waits for it; the file is finished.
  void Stop();
  bool Running() const { return running_.load(); }
  bool Started() const { return started_; }
  // Milliseconds of source encoded so far.
  std::int32_t ProgressMs() const { return progressMs_.load(); }

 private:
  struct FifoDeleter {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
  };

  void Run();
  bool Encode();
  bool Push(const AVFrame* input);
  bool Pop(bool flush);

  WaveSource source_;
  AsfSink sink_;
  media::SwrPtr resampler_;
  std::unique_ptr<AVAudioFifo, FifoDeleter> fifo_;
  std::int64_t samplesRead_ = 0;
  std::thread worker_;
  bool started_ = false;  // set by Start, on the caller's thread
  std::atomic<bool> running_{false};
  std::atomic<bool> stop_{false};
  std::atomic<std::int32_t> progressMs_{0};
};

}  // namespace qrv::vbww
