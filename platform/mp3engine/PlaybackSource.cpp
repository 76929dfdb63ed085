// One playing file as a source of the shared audio output (see PlaybackSource.h).
#include "platform/mp3engine/PlaybackSource.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace qrv::mp3engine {
namespace {

// Render wakes the decoder thread whenever the ring holds under half its capacity.
constexpr int kRingFrames = 1 << 18;  // about six seconds
// Fill pushes only while a whole chunk fits, so it stops up to 4095 frames short of full.
constexpr int kChunkFrames = 4096;
constexpr int kHistoryFrames = 512;
constexpr auto kIdleWake = std::chrono::milliseconds(1000);  // Render() wakes it sooner

}  // namespace

// Channels are clamped to 1 or 2 before sizing the ring, chunk and history; in stereo the chunk
// holds 8192 floats.
PlaybackSource::PlaybackSource(std::unique_ptr<Decoder> decoder)
    : decoder_(std::move(decoder)),
      channels_(std::clamp(decoder_->Output().channels, 1, 2)),
      rate_(decoder_->Output().rate),
      ring_(kRingFrames, channels_),
      chunk_(static_cast<size_t>(kChunkFrames) * channels_),
      history_(static_cast<size_t>(kHistoryFrames) * channels_, 0.0f) {}

PlaybackSource::~PlaybackSource() { Halt(); }

void PlaybackSource::Start() {
  if (thread_.joinable()) return;
  Fill();  // the first seconds are ready before the device asks
  {
    std::lock_guard lock(wakeMutex_);
    // Halt leaves quit_ true; without clearing it a restarted thread would exit at once.
    quit_ = false;
  }
  thread_ = std::thread(&PlaybackSource::DecodeLoop, this);
}

void PlaybackSource::Halt() {
  {
    std::lock_guard lock(wakeMutex_);
    quit_ = true;
  }
  // Setting quit_ under the lock before notifying keeps a thread about to wait from missing it.
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// Zeroing consumed_ and moving the base restart Position at `seconds`; clearing decoderDone_ lets
// Fill decode after an earlier end.
void PlaybackSource::MoveTo(double seconds) {
  decoder_->Seek(seconds);
  ring_.Clear();
  decoderDone_ = false;
  finished_ = false;
  consumed_ = 0;
  cyclePos_ = 0;
  baseSeconds_ = seconds;
  std::lock_guard lock(historyMutex_);
  std::fill(history_.begin(), history_.end(), 0.0f);
}

void PlaybackSource::SetStepPitch(int speed, int pieceFrames) {
  // Speed is held to 1..16 and pieces to at least 64 frames, so a speed of 20 plays as 16.
  pieceFrames_ = std::max(pieceFrames, 64);
  speed_ = std::clamp(speed, 1, 16);
}

double PlaybackSource::Position() const {
  // At 44100 Hz, a 10 s base plus 88200 taken frames gives 12 s.
  return baseSeconds_ + static_cast<double>(consumed_) / rate_;
}

void PlaybackSource::LastHeard(float* dst, int frames) const {
  const int n = std::min(frames, kHistoryFrames);
  std::lock_guard lock(historyMutex_);
  std::memcpy(dst, history_.data() + static_cast<size_t>(kHistoryFrames - n) * channels_,
              sizeof(float) * n * channels_);
}

void PlaybackSource::DecodeLoop() {
  std::unique_lock lock(wakeMutex_);
  // The lock is dropped while filling so Halt can set quit_; the timeout refills even when no
  // Render wakes it.
  while (!quit_) {
    lock.unlock();
    Fill();
    lock.lock();
    if (quit_) break;
    wake_.wait_for(lock, kIdleWake);
  }
}

// Decodes until the ring is nearly full or the file ends.
void PlaybackSource::Fill() {
  while (!decoderDone_ && ring_.FreeFrames() >= kChunkFrames) {
    const int n = decoder_->Read(reinterpret_cast<uint8_t*>(chunk_.data()), kChunkFrames);
    if (n <= 0) {
      decoderDone_ = true;
      break;
    }
    ring_.Push(chunk_.data(), n);
  }
}

int PlaybackSource::Render(float* out, int frames) {
  if (paused_ || finished_) return 0;
  const int speed = speed_;
  int produced = 0;
  if (speed <= 1) {
    cyclePos_ = 0;
    produced = ring_.Pop(out, frames);
    consumed_ += produced;
  } else {
    produced = TakeFastForward(out, frames, speed, pieceFrames_);
  }
  Remember(out, produced, frames);
  if (ring_.Frames() < ring_.CapacityFrames() / 2) wake_.notify_one();
  // Only a short period with the decoder done and the ring empty ends playback, so buffered frames
  // are all played.
  if (produced < frames && decoderDone_ && ring_.Frames() == 0) finished_ = true;
  return produced;
}

// Plays one piece, then skips speed - 1 pieces, so the track runs `speed` times as fast.
int PlaybackSource::TakeFastForward(float* out, int frames, int speed, int piece) {
  // With a piece of 2205 frames and speed 4 the cycle is 8820: 2205 are heard, then 6615 dropped.
  const int cycle = piece * speed;
  if (cyclePos_ >= cycle) cyclePos_ = 0;
  int produced = 0;
  while (produced < frames) {
    if (cyclePos_ < piece) {
      const int want = std::min(piece - cyclePos_, frames - produced);
      const int got = ring_.Pop(out + static_cast<size_t>(produced) * channels_, want);
      produced += got;
      cyclePos_ += got;
      consumed_ += got;
      if (got < want) break;
    } else {
      const int want = cycle - cyclePos_;
      // Skipped frames are copied nowhere but still count in consumed_, so Position advances at
      // the fast forward speed.
      const int got = ring_.Pop(nullptr, want);
      cyclePos_ += got;
      consumed_ += got;
      if (cyclePos_ >= cycle) cyclePos_ = 0;
      if (got < want) break;
    }
  }
  return produced;
}

// Keeps the last frames heard (silence where nothing was produced) for the analyzer.
void PlaybackSource::Remember(const float* out, int produced, int frames) {
  std::unique_lock lock(historyMutex_, std::try_to_lock);
  if (!lock.owns_lock()) return;  // a reader is copying; skip this period
  const int keep = std::min(frames, kHistoryFrames);
  const size_t shift = static_cast<size_t>(kHistoryFrames - keep) * channels_;
  std::memmove(history_.data(), history_.data() + static_cast<size_t>(keep) * channels_,
               shift * sizeof(float));
  float* dst = history_.data() + shift;
  // With 1024 frames asked, only the last 512 are kept, starting at frame 512; frames past
  // `produced` are stored as silence.
  const int first = frames - keep;  // index of the first kept frame of this period
  for (int i = 0; i < keep; ++i) {
    const int f = first + i;
    for (int c = 0; c < channels_; ++c)
      dst[static_cast<size_t>(i) * channels_ + c] =
          f < produced ? out[static_cast<size_t>(f) * channels_ + c] : 0.0f;
  }
}

}  // namespace qrv::mp3engine
