// Plays a range of CD sectors through the shared audio output.
#include "platform/mci/CdPlayback.h"

#include <algorithm>
#include <vector>

#include "platform/medialib/MediaLibrary.h"

namespace qrv::mci {
namespace {

// At 75 sectors per second, 15 sectors is 0.2 s.
constexpr int kBatchSectors = 15;     // read per step: 0.2 s
constexpr double kRingSeconds = 0.6;  // converted sound kept ready
constexpr int kCdRate = 44100;

}  // namespace

// The ring holds 0.6 s of output frames, for example 28800 at 48000 Hz.
CdPlayback::CdPlayback(CdDisc* disc, audio::DeviceFormat format)
    : disc_(disc),
      format_(format),
      ring_(static_cast<int>(format.sampleRate * kRingSeconds), format.channels) {
  // The feeder starts in the body, after every member it uses is initialized.
  feeder_ = std::thread([this] { Feed(); });
}

CdPlayback::~CdPlayback() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  feeder_.join();
}

// Hands out at most what the ring holds, so it can return fewer frames than asked. It returns 0
// while stopped, which leaves the position where it is.
int CdPlayback::Render(float* out, int frames) {
  std::lock_guard lock(mutex_);
  if (!playing_) return 0;
  const int got = ring_.Pop(out, frames);
  consumedFrames_ += got;
  // The range ends only once the feeder has pushed everything and the ring is drained. finished_
  // then pins the position to toSector_.
  if (fedAll_ && ring_.Frames() == 0) {
    playing_ = false;
    finished_ = true;
  }
  // Popping made room in the ring, so the feeder may have another batch to read.
  wake_.notify_one();
  return got;
}

void CdPlayback::Play(qint64 from, qint64 to) {
  {
    std::lock_guard lock(mutex_);
    // The new generation makes the feeder discard a batch already in flight and reset its
    // converter.
    ++generation_;
    ring_.Clear();
    fromSector_ = readSector_ = from;
    toSector_ = std::max(from, to);
    consumedFrames_ = 0;
    fedAll_ = false;
    finished_ = false;
    playing_ = true;
  }
  wake_.notify_all();
}

bool CdPlayback::Continue() {
  std::lock_guard lock(mutex_);
  if (finished_ || PositionLocked() >= toSector_) return false;
  playing_ = true;
  return true;
}

void CdPlayback::Stop() {
  std::lock_guard lock(mutex_);
  playing_ = false;
}

void CdPlayback::Locate(qint64 sector) {
  std::lock_guard lock(mutex_);
  ++generation_;
  ring_.Clear();
  fromSector_ = readSector_ = toSector_ = sector;
  consumedFrames_ = 0;
  // Setting fedAll_ keeps the feeder asleep, because NeedsDataLocked is false until Play.
  fedAll_ = true;
  finished_ = false;
  playing_ = false;
}

qint64 CdPlayback::PositionLocked() const {
  if (finished_) return toSector_;
  // Example at 48000 Hz: 48000 output frames are 44100 CD frames, which is 75 sectors, so the
  // position is fromSector_ + 75. Partial sectors round down.
  const qint64 cdFrames = consumedFrames_ * kCdRate / format_.sampleRate;
  return std::min(toSector_, fromSector_ + cdFrames / CdDisc::kFramesPerSector);
}

qint64 CdPlayback::Position() const {
  std::lock_guard lock(mutex_);
  return PositionLocked();
}

qint64 CdPlayback::EndSector() const {
  std::lock_guard lock(mutex_);
  return toSector_;
}

bool CdPlayback::IsPlaying() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

bool CdPlayback::NeedsDataLocked() const {
  // At 48000 Hz a batch is 8820 × 48000 / 44100 = 9600 output frames. With the margin, 9856 free
  // frames are needed.
  const int batchFrames = kBatchSectors * CdDisc::kFramesPerSector * format_.sampleRate / kCdRate;
  return !fedAll_ && ring_.FreeFrames() >= batchFrames + 256;  // room for a batch and the filter
}

void CdPlayback::Feed() {
  // Without the media library the sectors pass unheard: the device still counts and ends.
  const medialib::MediaFactory* library = medialib::MediaLibrary();
  const std::unique_ptr<media::PcmConverter> converter =
      library ? library->NewPcmConverter(kCdRate, 2, format_) : nullptr;
  std::vector<quint8> raw(static_cast<size_t>(kBatchSectors) * CdDisc::kBytesPerSector);
  std::vector<float> converted;
  // This starting value differs from generation_'s initial 0, so the first wake resets the
  // converter.
  quint64 generation = ~quint64{0};

  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || NeedsDataLocked(); });
    if (quit_) break;
    if (generation != generation_) {
      generation = generation_;
      if (converter) converter->Reset();
    }
    const qint64 sector = readSector_;
    // Count is 0 once readSector_ reaches toSector_. That pass drains the converter's tail and
    // marks the range fed.
    const int count = static_cast<int>(std::min<qint64>(kBatchSectors, toSector_ - sector));
    // The lock is released during the disc read and the conversion, so Render, Play and Stop are
    // not held up.
    lock.unlock();
    converted.clear();
    // Without a converter nothing is pushed, but readSector_ still advances and fedAll_ is still
    // set.
    if (converter) {
      if (count > 0) {
        disc_->ReadAudio(sector, count, raw.data());
        converter->Convert(reinterpret_cast<const qint16*>(raw.data()),
                           count * CdDisc::kFramesPerSector, &converted);
      } else {
        converter->Drain(&converted);
      }
    }
    lock.lock();
    // The stale batch is dropped without touching readSector_, which Play or Locate has already
    // reset.
    if (generation != generation_) continue;  // a new range began meanwhile
    ring_.Push(converted.data(), static_cast<int>(converted.size()) / format_.channels);
    if (count > 0) {
      readSector_ += count;
    } else {
      fedAll_ = true;
    }
  }
}

}  // namespace qrv::mci
