// One media file playing: sound through the shared audio output, pictures handed to the owner's
// thread in step with the sound. Made by the media library (MediaPlayback over FFmpeg).
//
// Every member is called from the thread that owns the object (the UI thread). Positions are
// milliseconds from the start of the file; Seek() is exact to the millisecond for sound and
// shows the picture that is on screen at that moment.
#pragma once

#include <QImage>
#include <QtGlobal>
#include <functional>

#include "platform/media/MediaInfo.h"

namespace qrv::media {

// Receives each picture of a video when it is due (on the owner's thread).
using FrameSink = std::function<void(const QImage& frame)>;

class Playback {
 public:
  virtual ~Playback() = default;

  virtual const MediaInfo& Info() const = 0;
  // Where the pictures go; replaces the sink given before.
  virtual void SetFrameSink(FrameSink sink) = 0;

  // Plays from the position up to the end point; at the end point playback stops by itself.
  virtual void Play() = 0;
  // Holds sound and picture at the position.
  virtual void Pause() = 0;
  // Moves to `ms` (clamped to the file); a held picture shows the frame of that moment.
  virtual void Seek(qint64 ms) = 0;
  // Where playback stops by itself; a negative value means the end of the file.
  virtual void SetEndMs(qint64 ms) = 0;

  virtual qint64 PositionMs() const = 0;
  virtual qint64 EndMs() const = 0;
  virtual bool IsPlaying() const = 0;
  // True once playback reached the end point (until the next Play or Seek).
  virtual bool IsFinished() const = 0;
};

}  // namespace qrv::media
