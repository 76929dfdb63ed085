// The state a media playback shares between its owner, its decoder thread and the audio thread.
#include "platform/media/PlaybackShared.h"

#include <algorithm>
#include <limits>

namespace qrv::media {
namespace {

constexpr double kRingSeconds = 0.4;  // decoded sound kept ready for the output

}  // namespace

PlaybackShared::PlaybackShared(audio::DeviceFormat deviceFormat, bool withAudio, bool withVideo,
                               double duration)
    : format(deviceFormat),
      hasAudio(withAudio),
      hasVideo(withVideo),
      durationMs(duration),
      ring(static_cast<int>(deviceFormat.sampleRate * kRingSeconds), deviceFormat.channels),
      endMs(duration > 0 ? duration : std::numeric_limits<double>::infinity()) {
  clock.Reset(0.0, hasAudio, format.sampleRate);
}

int PlaybackShared::Render(float* out, int count) {
  std::lock_guard lock(mutex);
  if (!playing || !clock.AudioDriven()) return 0;
  const qint64 allowed = clock.FramesUntil(endMs);
  const int got = ring.Pop(out, static_cast<int>(std::min<qint64>(count, allowed)));
  clock.AddAudioFrames(got);
  CheckEndLocked();
  wake.notify_one();
  return got;
}

double PlaybackShared::PositionLocked() const {
  const double position = finished ? finishedAt : clock.Ms();
  return std::clamp(position, 0.0, endMs);
}

void PlaybackShared::FinishLocked(double at) {
  finished = true;
  finishedAt = at;
  playing = false;
  clock.Stop();
}

void PlaybackShared::CheckEndLocked() {
  if (!playing) return;
  if (clock.AudioDriven()) {
    if (clock.FramesUntil(endMs) == 0) {
      FinishLocked(endMs);
    } else if (audioEnded && ring.Frames() == 0) {
      // The sound ran out: a silent rest of the video goes on by time; otherwise the medium
      // ends here (at its stated length when that is known, so position and length agree).
      if (hasVideo && !(videoEnded && frames.empty())) {
        clock.SwitchToWall();
        clock.Start();
      } else {
        FinishLocked(durationMs > 0 ? std::min(endMs, durationMs) : clock.Ms());
      }
    }
    return;
  }
  if (clock.Ms() >= endMs) {
    FinishLocked(endMs);
  } else if ((!hasAudio || audioEnded) && videoEnded && frames.empty() && durationMs <= 0) {
    FinishLocked(clock.Ms());
  }
}

void PlaybackShared::ShowLocked(QImage image) {
  latestFrame = std::move(image);
  if (deliveryPending || !postDelivery) return;
  deliveryPending = true;
  postDelivery();
}

}  // namespace qrv::media
