// The decoder thread of a media playback: reads packets, decodes sound into the ring and pictures
// into the frame queue, and shows each picture when the clock reaches it.
#include "platform/media/PlaybackWorker.h"

#include <algorithm>
#include <cmath>

namespace qrv::media {
namespace {

using namespace std::chrono_literals;

constexpr size_t kMaxQueuedFrames = 3;                 // decoded pictures kept ahead
constexpr size_t kMaxQueuedBytes = 64u * 1024 * 1024;  // packets read ahead of the decoders
constexpr double kFrameSlackMs = 1.0;                  // a picture this close to its time shows

}  // namespace

PlaybackWorker::PlaybackWorker(std::unique_ptr<Demuxer> demuxer,
                               std::shared_ptr<PlaybackShared> shared, double latencyMs)
    : demuxer_(std::move(demuxer)), shared_(std::move(shared)), latencyMs_(latencyMs) {}

// Setting quit under the lock means Run sees it at its next loop test. notify_all ends a wait_for
// already in progress. join then waits for the step under way to finish, so the thread never
// outlives the members it uses.
PlaybackWorker::~PlaybackWorker() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->quit = true;
  }
  shared_->wake.notify_all();
  if (thread_.joinable()) thread_.join();
}

// A decoder is opened only for a stream the shared state says exists. The result is true when at
// least one opens. A closed decoder makes WantsAudio or WantsVideo false, so that stream is never
// stepped.
bool PlaybackWorker::OpenDecoders() {
  const MediaInfo& info = demuxer_->Info();
  bool any = false;
  if (shared_->hasAudio) any |= audio_.Open(demuxer_->AudioStream(), shared_->format, info.startMs);
  if (shared_->hasVideo) any |= video_.Open(demuxer_->VideoStream(), info.frameRate, info.startMs);
  return any;
}

void PlaybackWorker::Start() {
  thread_ = std::thread([this] { Run(); });
}

// The mutex is held except while seeking or decoding. A pending seek always goes first. Its
// generation is copied so that data decoded afterwards is accepted, while StepAudio, AcceptFrame,
// EndAudio and EndVideo refuse data from an older generation.
void PlaybackWorker::Run() {
  std::unique_lock lock(shared_->mutex);
  while (!shared_->quit) {
    if (shared_->seekRequest) {
      const double target = *shared_->seekRequest;
      shared_->seekRequest.reset();
      generation_ = shared_->generation;
      lock.unlock();
      Seek(target);
      lock.lock();
      continue;
    }
    PresentLocked();
    shared_->CheckEndLocked();
    const bool wantAudio = WantsAudio();
    const bool wantVideo = WantsVideo();
    // With both queues full the thread sleeps until woken or until IdleWait elapses, so queued
    // pictures still get presented near their time.
    if (!wantAudio && !wantVideo) {
      shared_->wake.wait_for(lock, IdleWait());
      continue;
    }
    lock.unlock();
    if (wantAudio) StepAudio();
    if (wantVideo) StepVideo();
    lock.lock();
  }
}

// With a 0.4 s ring at 48000 Hz (19200 frames), refilling starts once 4800 frames are free.
bool PlaybackWorker::WantsAudio() const {
  if (!audio_.IsOpen() || audioDone_) return false;
  // Refill in batches: wait until a quarter of the ring is free.
  return shared_->ring.FreeFrames() >= shared_->ring.CapacityFrames() / 4;
}

bool PlaybackWorker::WantsVideo() const {
  return video_.IsOpen() && !videoDone_ && shared_->frames.size() < kMaxQueuedFrames;
}

// due is how far the front picture lies ahead of what is being heard. A frame at 1040 ms with
// position 1030 and latency 20 gives 30, clamped to 20 ms. A late frame gives a negative value,
// clamped to 1 ms.
std::chrono::milliseconds PlaybackWorker::IdleWait() const {
  if (!shared_->playing) return 200ms;
  if (!shared_->hasVideo) return 50ms;  // the audio thread wakes us as it takes sound
  if (shared_->frames.empty()) return 10ms;
  const double due = shared_->frames.front().ms - (shared_->PositionLocked() - latencyMs_);
  return std::chrono::milliseconds(std::clamp(static_cast<int>(due), 1, 20));
}

// While paused, only a picture requested through showNextFrame is shown. While playing, every
// picture whose time has come is popped but only the newest is shown, so a late thread skips
// pictures instead of falling behind. With now at 100 and frames at 60, 80 and 120, the one at 80
// is shown and 120 stays.
void PlaybackWorker::PresentLocked() {
  auto& frames = shared_->frames;
  if (frames.empty()) return;
  if (!shared_->playing) {
    if (!shared_->showNextFrame) return;
    shared_->showNextFrame = false;
    shared_->ShowLocked(std::move(frames.front().image));
    frames.pop_front();
    return;
  }
  shared_->showNextFrame = false;
  const double now = shared_->PositionLocked() - latencyMs_;
  std::optional<QImage> due;
  while (!frames.empty() && frames.front().ms <= now + kFrameSlackMs) {
    due = std::move(frames.front().image);
    frames.pop_front();
  }
  if (due) shared_->ShowLocked(std::move(*due));
}

// All decoder-thread state is reset, so nothing read or decoded before the seek reaches the ring
// or the frame queue. Both skip flags make sound and pictures before the target get trimmed.
void PlaybackWorker::Seek(double targetMs) {
  demuxer_->SeekTo(static_cast<qint64>(targetMs));
  audio_.Flush();
  video_.Flush();
  audioPackets_.clear();
  videoPackets_.clear();
  queuedBytes_ = 0;
  demuxEnded_ = audioDrained_ = videoDrained_ = false;
  audioDone_ = videoDone_ = false;
  pending_.clear();
  pendingOffset_ = 0;
  audioNextMs_ = -1.0;
  audioSkipping_ = videoSkipping_ = true;
  audioTargetMs_ = videoTargetMs_ = targetMs;
  candidate_.reset();
}

// The result is true whenever progress was made, including the call that first finds the file
// exhausted. It is false only after that.
bool PlaybackWorker::ReadPacket() {
  if (demuxEnded_) return false;
  if (!demuxer_->ReadPacket(packet_.get())) {
    demuxEnded_ = true;
    return true;
  }
  const AVStream* audio = demuxer_->AudioStream();
  auto& queue =
      audio != nullptr && packet_->stream_index == audio->index ? audioPackets_ : videoPackets_;
  // A badly interleaved file must not fill the memory: the oldest packet of the longer queue
  // gives way.
  while (queuedBytes_ > kMaxQueuedBytes) {
    // The queues are compared by packet count. Trimming happens before the new packet is added, so
    // the total can exceed kMaxQueuedBytes by one packet.
    auto& longer = audioPackets_.size() > videoPackets_.size() ? audioPackets_ : videoPackets_;
    if (longer.empty()) break;
    queuedBytes_ -= static_cast<size_t>(longer.front()->size);
    longer.pop_front();
  }
  queuedBytes_ += static_cast<size_t>(packet_->size);
  // The filled packet moves into the queue and packet_ gets a fresh one for the next read.
  queue.push_back(std::exchange(packet_, MakePacket()));
  return true;
}

// Each call does one step, in this order: hand over pending sound, take a decoded chunk, feed a
// queued packet, drain the decoder at the end, otherwise read a packet.
bool PlaybackWorker::StepAudio() {
  if (pendingOffset_ < pending_.size()) {
    const int channels = shared_->format.channels;
    std::lock_guard lock(shared_->mutex);
    // A newer seek makes pending_ stale. Nothing is pushed, and Seek clears it on the next pass of
    // Run.
    if (shared_->generation != generation_ || shared_->seekRequest) return false;
    // With 2 channels, 1000 pending samples and an offset of 200, 400 frames are left. If the ring
    // takes 300 of them, the offset becomes 800.
    const int left = static_cast<int>((pending_.size() - pendingOffset_) / channels);
    const int pushed = shared_->ring.Push(pending_.data() + pendingOffset_, left);
    pendingOffset_ += static_cast<size_t>(pushed) * channels;
    return pushed > 0;
  }
  AudioChunk chunk;
  if (audio_.Receive(&chunk)) {
    TrimForSeek(&chunk);
    pending_ = std::move(chunk.samples);
    pendingOffset_ = 0;
    return true;
  }
  if (!audioPackets_.empty()) {
    queuedBytes_ -= static_cast<size_t>(audioPackets_.front()->size);
    audio_.Send(audioPackets_.front().get());
    audioPackets_.pop_front();
    return true;
  }
  if (demuxEnded_) {
    if (!audioDrained_) {
      audio_.Send(nullptr);
      audioDrained_ = true;
    } else {
      EndAudio();
    }
    return true;
  }
  return ReadPacket();
}

// The start comes from the chunk itself, else from the end of the previous chunk, else from the
// seek target. audioNextMs_ advances for every chunk, even while skipping. Take a target of 1000
// at 48000 Hz. A chunk of 1024 frames starting at 990 loses 480 frames. One starting at 900 needs
// 4800, so it is emptied whole and skipping goes on.
void PlaybackWorker::TrimForSeek(AudioChunk* chunk) {
  const int channels = shared_->format.channels;
  const int rate = shared_->format.sampleRate;
  const int frames = chunk->Frames(channels);
  const double start = chunk->startMs >= 0 ? chunk->startMs
                       : audioNextMs_ >= 0 ? audioNextMs_
                                           : audioTargetMs_;
  audioNextMs_ = start + frames * 1000.0 / rate;
  if (!audioSkipping_) return;
  const double skipMs = audioTargetMs_ - start;
  if (skipMs <= 0) {
    audioSkipping_ = false;
    return;
  }
  const auto skip = static_cast<int>(std::llround(skipMs * rate / 1000.0));
  if (skip >= frames) {
    chunk->samples.clear();
    return;
  }
  chunk->samples.erase(chunk->samples.begin(), chunk->samples.begin() + skip * channels);
  audioSkipping_ = false;
}

// audioDone_ stops further audio steps in any case. StepAudio only gets here once pending_ is
// fully pushed, so audioEnded means all sound is in the ring. It is set only if no newer seek
// arrived.
void PlaybackWorker::EndAudio() {
  audioDone_ = true;
  std::lock_guard lock(shared_->mutex);
  if (shared_->generation == generation_ && !shared_->seekRequest) shared_->audioEnded = true;
}

bool PlaybackWorker::StepVideo() {
  VideoFrame frame;
  if (video_.Receive(&frame)) {
    AcceptFrame(std::move(frame));
    return true;
  }
  if (!videoPackets_.empty()) {
    queuedBytes_ -= static_cast<size_t>(videoPackets_.front()->size);
    video_.Send(videoPackets_.front().get());
    videoPackets_.pop_front();
    return true;
  }
  if (demuxEnded_) {
    if (!videoDrained_) {
      video_.Send(nullptr);
      videoDrained_ = true;
    } else {
      EndVideo();
    }
    return true;
  }
  return ReadPacket();
}

// Take a target of 1000. A frame at 960 lasting 40 ends at 1000, within 1000.5, so it is held as
// the candidate. A frame at 1000 lasting 40 ends after the target, so it is queued and skipping
// stops.
void PlaybackWorker::AcceptFrame(VideoFrame frame) {
  if (videoSkipping_) {
    // Pictures whose time on screen ends before the target are dropped; the last one is kept
    // in case nothing comes after it (a seek to the end shows the last picture).
    if (frame.ms + frame.durationMs <= videoTargetMs_ + 0.5) {
      candidate_ = std::move(frame);
      return;
    }
    videoSkipping_ = false;
    candidate_.reset();
  }
  std::lock_guard lock(shared_->mutex);
  if (shared_->generation != generation_ || shared_->seekRequest) return;
  shared_->frames.push_back(std::move(frame));
}

// If skipping never ended, the held candidate is queued, so a seek past the last picture still
// shows it.
void PlaybackWorker::EndVideo() {
  videoDone_ = true;
  std::lock_guard lock(shared_->mutex);
  if (shared_->generation != generation_ || shared_->seekRequest) return;
  if (videoSkipping_ && candidate_) shared_->frames.push_back(std::move(*candidate_));
  candidate_.reset();
  videoSkipping_ = false;
  shared_->videoEnded = true;
}

}  // namespace qrv::media
