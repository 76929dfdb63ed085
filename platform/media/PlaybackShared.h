// The state a media playback shares between its owner (UI thread), its decoder thread and the
// audio thread; every member is guarded by `mutex`.
#pragma once

#include <QImage>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/audio/AudioOutput.h"
#include "platform/media/PlaybackClock.h"
#include "platform/media/SampleRing.h"
#include "platform/media/VideoDecoder.h"

namespace qrv::media {

struct PlaybackShared final : audio::AudioSource {
  PlaybackShared(audio::DeviceFormat deviceFormat, bool withAudio, bool withVideo, double duration);

  // Audio thread: hands decoded sound to the output and moves the clock.
  int Render(float* out, int count) override;

  // The rest is called with `mutex` held.
  double PositionLocked() const;  // clamped to the end point
  void FinishLocked(double at);   // playback reached its end at `at`
  void CheckEndLocked();          // ends playback when the clock passed the end point
  void ShowLocked(QImage image);  // hands a picture to the owner's thread

  mutable std::mutex mutex;
  std::condition_variable wake;  // wakes the decoder thread (new command, room in the ring)

  const audio::DeviceFormat format;  // output format of the decoded sound
  const bool hasAudio;               // the file has sound (the clock follows it)
  const bool hasVideo;               // the file has pictures
  const double durationMs;           // length of the file, 0 when unknown

  SampleRing ring;                     // decoded sound waiting for the output
  PlaybackClock clock;                 // the position
  double endMs;                        // where playback stops by itself
  bool playing = false;                // sound and pictures run
  bool finished = false;               // reached the end point
  double finishedAt = 0.0;             // position once finished
  bool quit = false;                   // the decoder thread must end
  quint64 generation = 0;              // counts seeks; older decoded data is discarded
  std::optional<double> seekRequest;   // position the decoder thread must move to
  bool audioEnded = false;             // every sound of this generation is in the ring
  bool videoEnded = false;             // every picture of this generation is queued
  std::deque<VideoFrame> frames;       // decoded pictures waiting for their time
  bool showNextFrame = false;          // a held seek shows the next queued picture at once
  QImage latestFrame;                  // picture waiting to be taken by the owner's thread
  bool deliveryPending = false;        // a delivery to the owner's thread is under way
  std::function<void()> postDelivery;  // asks the owner's thread to take latestFrame
};

}  // namespace qrv::media
