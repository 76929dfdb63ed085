// The position of a playing medium, counted in audio frames or on the steady clock.
#include "platform/media/PlaybackClock.h"

#include <cmath>
#include <limits>

namespace qrv::media {

void PlaybackClock::Reset(double ms, bool audioDriven, int rate) {
  anchorMs_ = ms;
  frames_ = 0;
  rate_ = rate > 0 ? rate : 48000;
  audioDriven_ = audioDriven;
  since_ = Clock::now();
}

void PlaybackClock::Start() {
  if (!running_) since_ = Clock::now();
  running_ = true;
}

void PlaybackClock::Stop() {
  if (!audioDriven_) anchorMs_ = Ms();
  running_ = false;
}

void PlaybackClock::SwitchToWall() {
  if (!audioDriven_) return;
  anchorMs_ = Ms();
  frames_ = 0;
  audioDriven_ = false;
  since_ = Clock::now();
}

double PlaybackClock::Ms() const {
  if (audioDriven_) return anchorMs_ + static_cast<double>(frames_) * 1000.0 / rate_;
  if (!running_) return anchorMs_;
  return anchorMs_ + std::chrono::duration<double, std::milli>(Clock::now() - since_).count();
}

qint64 PlaybackClock::FramesUntil(double ms) const {
  const double left = std::ceil((ms - anchorMs_) * rate_ / 1000.0 - 1e-6) - frames_;
  // An open end (a medium of unknown length) is infinitely far away.
  constexpr double kFar = static_cast<double>(std::numeric_limits<qint64>::max() / 2);
  if (!(left < kFar)) return static_cast<qint64>(kFar);
  return left > 0 ? static_cast<qint64>(left) : 0;
}

}  // namespace qrv::media
