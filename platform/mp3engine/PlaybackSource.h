// One playing file as a source of the shared audio output: a decoder thread fills a ring,
// the audio thread's Render() reads it, applying pause and fast forward, and keeps the last
// frames heard for the analyzer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/media/SampleRing.h"
#include "platform/mp3engine/Decoder.h"

namespace qrv::mp3engine {

class PlaybackSource : public audio::AudioSource {
 public:
  // `decoder` delivers packed float frames in the device layout.
  explicit PlaybackSource(std::unique_ptr<Decoder> decoder);
  ~PlaybackSource() override;

  // Control side; Start/Halt/MoveTo only while the source is detached from the output.
  // Fills the ring and starts the decoder thread.
  void Start();
  // Stops the decoder thread.
  void Halt();
  // Repositions the decoder at `seconds` and empties the ring (decoder thread halted).
  void MoveTo(double seconds);

  void SetPaused(bool paused) { paused_ = paused; }
  // Fast forward: `speed` times normal speed, heard in pieces of `pieceFrames`.
  void SetStepPitch(int speed, int pieceFrames);
  // Play position in seconds: the seek base plus what the device has taken.
  double Position() const;
  // True once the decoder is at the end and the device has taken everything.
  bool Finished() const { return finished_; }
  // Copies the last `frames` frames heard (interleaved), zeros where nothing was heard.
  void LastHeard(float* dst, int frames) const;
  int Channels() const { return channels_; }

  int Render(float* out, int frames) override;

 private:
  void DecodeLoop();
  void Fill();
  int TakeFastForward(float* out, int frames, int speed, int piece);
  void Remember(const float* out, int produced, int frames);

  std::unique_ptr<Decoder> decoder_;  // used by the decoder thread, or by the control side
  const int channels_;
  const int rate_;
  media::SampleRing ring_;
  std::vector<float> chunk_;  // decoder thread's staging buffer

  std::thread thread_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool quit_ = false;                     // guarded by wakeMutex_
  std::atomic<bool> decoderDone_{false};  // the decoder delivered its last frame
  std::atomic<bool> finished_{false};     // decoder done and ring drained

  std::atomic<bool> paused_{false};
  std::atomic<int> speed_{1};             // fast forward factor, 1 normal
  std::atomic<int> pieceFrames_{2205};    // length of each heard piece in fast forward
  int cyclePos_ = 0;                      // audio thread: frames into the current cycle
  std::atomic<int64_t> consumed_{0};      // frames taken from the ring since the base
  std::atomic<double> baseSeconds_{0.0};  // position of the first frame in the ring

  mutable std::mutex historyMutex_;  // guards history_; the audio thread only try-locks it
  std::vector<float> history_;       // the last kHistoryFrames frames heard
};

}  // namespace qrv::mp3engine
