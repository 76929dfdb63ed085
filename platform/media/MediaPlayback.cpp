// Plays one media file: sound through the shared audio output, pictures handed to the UI thread
// in step with the sound.
#include "platform/media/MediaPlayback.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/media/PlaybackShared.h"
#include "platform/media/PlaybackWorker.h"

namespace qrv::media {

MediaPlayback::MediaPlayback(QObject* parent) : QObject(parent) {}

MediaPlayback::~MediaPlayback() {
  // First the audio thread lets go of the shared state, then the decoder thread ends.
  if (shared_ && shared_->hasAudio) audio::AudioOutput::Instance().Detach(shared_.get());
  worker_.reset();
}

bool MediaPlayback::Open(const QString& path, const char* formats) {
  // A second Open fails and leaves the playing file untouched.
  if (shared_) return false;  // one file per object
  auto demuxer = std::make_unique<Demuxer>();
  if (!demuxer->Open(path, formats)) return false;
  const MediaInfo info = demuxer->Info();
  audio::AudioOutput& output = audio::AudioOutput::Instance();
  const audio::DeviceFormat format = info.hasAudio ? output.Format() : audio::DeviceFormat{};
  auto shared = std::make_shared<PlaybackShared>(format, info.hasAudio, info.hasVideo,
                                                 static_cast<double>(info.durationMs));
  const double latencyMs = info.hasAudio ? output.LatencySeconds() * 1000.0 : 0.0;
  auto worker = std::make_unique<PlaybackWorker>(std::move(demuxer), shared, latencyMs);
  // On failure nothing is stored, so IsOpen stays false and the demuxer and worker are destroyed
  // with the locals.
  if (!worker->OpenDecoders()) return false;

  // The callback queues DeliverFrame to this object's thread; with this object as context, the
  // queued call is dropped once the object is destroyed.
  shared->postDelivery = [this] {
    QMetaObject::invokeMethod(
        this, [this] { DeliverFrame(); }, Qt::QueuedConnection);
  };
  shared_ = std::move(shared);
  worker_ = std::move(worker);
  info_ = info;
  // The delivery callback and the stored members are set before the worker starts, and the audio
  // output is attached last.
  worker_->Start();
  if (info_.hasAudio) output.Attach(shared_);
  return true;
}

bool MediaPlayback::IsOpen() const { return shared_ != nullptr; }

const MediaInfo& MediaPlayback::Info() const { return info_; }

void MediaPlayback::SetFrameSink(FrameSink sink) {
  disconnect(sinkConnection_);
  // This object is the context: no picture arrives once the playback is gone.
  sinkConnection_ = connect(this, &MediaPlayback::frameReady, this, std::move(sink));
}

void MediaPlayback::Play() {
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->mutex);
    // A finished playback ignores Play until Seek clears `finished`.
    if (shared_->finished) return;
    shared_->playing = true;
    shared_->clock.Start();
    shared_->CheckEndLocked();
  }
  // Waiters are woken after the lock is released.
  shared_->wake.notify_all();
}

void MediaPlayback::Pause() {
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->playing = false;
    shared_->clock.Stop();
  }
  shared_->wake.notify_all();
}

void MediaPlayback::Seek(qint64 ms) {
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->mutex);
    // Clamped to the file: -50 becomes 0, and with a length of 10000, 12000 becomes 10000.
    double target = std::max<double>(static_cast<double>(ms), 0.0);
    if (shared_->durationMs > 0) target = std::min(target, shared_->durationMs);
    // The generation counts seeks; seekRequest carries the target to the decoder thread, and
    // buffered sound and pictures are discarded.
    ++shared_->generation;
    shared_->seekRequest = target;
    shared_->ring.Clear();
    // The clock restarts at the target, counted in device frames when the file has sound; it runs
    // again only if playback was running.
    shared_->clock.Reset(target, shared_->hasAudio, shared_->format.sampleRate);
    if (shared_->playing) shared_->clock.Start();
    shared_->finished = false;
    shared_->audioEnded = shared_->videoEnded = false;
    shared_->frames.clear();
    // While paused, the next decoded picture is to be shown so that the held picture matches the
    // new position.
    shared_->showNextFrame = !shared_->playing;
  }
  shared_->wake.notify_all();
}

void MediaPlayback::SetEndMs(qint64 ms) {
  if (!shared_) return;
  std::lock_guard lock(shared_->mutex);
  // With an unknown length the end is unbounded; a negative `ms` means the whole file, and a later
  // end is clamped to the length.
  const double whole =
      shared_->durationMs > 0 ? shared_->durationMs : std::numeric_limits<double>::infinity();
  shared_->endMs = ms < 0 ? whole : std::min(static_cast<double>(ms), whole);
}

qint64 MediaPlayback::PositionMs() const {
  if (!shared_) return 0;
  std::lock_guard lock(shared_->mutex);
  // The small offset keeps a position such as 999.9999999 from flooring to 999.
  return static_cast<qint64>(std::floor(shared_->PositionLocked() + 1e-6));
}

qint64 MediaPlayback::EndMs() const {
  if (!shared_) return 0;
  std::lock_guard lock(shared_->mutex);
  // An unbounded end reports the file's length as the info gives it.
  return std::isfinite(shared_->endMs) ? static_cast<qint64>(shared_->endMs) : info_.durationMs;
}

bool MediaPlayback::IsPlaying() const {
  if (!shared_) return false;
  std::lock_guard lock(shared_->mutex);
  return shared_->playing;
}

bool MediaPlayback::IsFinished() const {
  if (!shared_) return false;
  std::lock_guard lock(shared_->mutex);
  return shared_->finished;
}

void MediaPlayback::DeliverFrame() {
  QImage frame;
  {
    // The latest picture is moved out and deliveryPending cleared under the lock; a null image
    // means none was stored since the last delivery.
    std::lock_guard lock(shared_->mutex);
    frame = std::move(shared_->latestFrame);
    shared_->latestFrame = QImage();
    shared_->deliveryPending = false;
  }
  if (!frame.isNull()) emit frameReady(frame);
}

}  // namespace qrv::media
