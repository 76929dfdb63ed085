// What the media player control needs of whatever plays its file: FFmpeg for sampled media,
// FluidSynth for MIDI. Every call comes from the thread that owns the control.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "platform/media/Playback.h"

namespace qrv::mediaplayer {

// Receives each picture of a video when it is due (on the owner's thread).
using FrameSink = media::FrameSink;

class ControlEngine {
 public:
  virtual ~ControlEngine() = default;

  virtual void Play() = 0;   // from the position up to the end, where it stops by itself
  virtual void Pause() = 0;  // holds the position
  // Moves to `ms` (clamped to the medium); a playing engine goes on playing from there.
  virtual void Seek(qint64 ms) = 0;

  virtual qint64 PositionMs() const = 0;
  virtual double DurationMs() const = 0;  // 0 when unknown
  virtual bool IsPlaying() const = 0;
  virtual bool IsFinished() const = 0;  // played up to the end and stopped there

  virtual QSize VideoSize() const = 0;  // natural picture size; empty without video
  virtual QString Title() const = 0;    // the file's title tag; empty when none
};

}  // namespace qrv::mediaplayer
