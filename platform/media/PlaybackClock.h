// The position of a playing medium: counted in audio frames handed to the output while there is
// sound, and on the steady clock where there is none (silent video, or after the sound ended).
#pragma once

#include <QtGlobal>
#include <chrono>

namespace qrv::media {

class PlaybackClock {
 public:
  // Starts counting again from `ms`: by audio frames of `rate` when `audioDriven`, else by time.
  void Reset(double ms, bool audioDriven, int rate);
  // Audio frames the output took (audio-driven clock only).
  void AddAudioFrames(qint64 frames) { frames_ += frames; }
  // Runs and holds the steady clock (no effect on an audio-driven clock, which moves only with
  // the frames the output takes).
  void Start();
  void Stop();
  // The sound ended before the medium: the position goes on with the steady clock.
  void SwitchToWall();

  double Ms() const;
  bool AudioDriven() const { return audioDriven_; }
  // Audio frames still to be taken before the position reaches `ms` (0 when already there).
  qint64 FramesUntil(double ms) const;

 private:
  using Clock = std::chrono::steady_clock;
  double anchorMs_ = 0.0;     // position at the anchor
  qint64 frames_ = 0;         // audio frames taken since the anchor
  int rate_ = 48000;          // audio frames per second
  bool audioDriven_ = false;  // counts frames (true) or time (false)
  bool running_ = false;      // the steady clock runs
  Clock::time_point since_;   // when the steady clock last started
};

}  // namespace qrv::media
