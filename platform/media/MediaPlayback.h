// Plays one media file: sound through the shared audio output, pictures handed to the UI thread
// in step with the sound. Decoding runs on a worker thread of its own.
//
// All members are called from the thread that owns the object (the UI thread). frameReady is
// emitted there too. Positions are milliseconds from the start of the file; Seek() is exact to
// the millisecond for sound (decoded audio before the target is dropped) and shows the picture
// that is on screen at that moment.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/media/Demuxer.h"

namespace qrv::media {

struct PlaybackShared;
class PlaybackWorker;

class MediaPlayback : public QObject {
  Q_OBJECT

 public:
  explicit MediaPlayback(QObject* parent = nullptr);
  ~MediaPlayback() override;

  // Opens `path` and starts the decoder thread, stopped at position 0. False when the file
  // cannot be read or holds nothing this build decodes. `formats`: as Demuxer::Open.
  bool Open(const QString& path, const char* formats = nullptr);
  bool IsOpen() const;
  const MediaInfo& Info() const;

  // Plays from the position up to the end point; at the end point playback stops by itself.
  void Play();
  // Holds sound and picture at the position.
  void Pause();
  // Moves to `ms` (clamped to the file); a held picture shows the frame of that moment.
  void Seek(qint64 ms);
  // Where playback stops by itself; a negative value means the end of the file.
  void SetEndMs(qint64 ms);

  qint64 PositionMs() const;
  qint64 EndMs() const;
  bool IsPlaying() const;
  // True once playback reached the end point (until the next Play or Seek).
  bool IsFinished() const;

 signals:
  // A picture to show now (video files only).
  void frameReady(const QImage& frame);

 private:
  void DeliverFrame();

  std::shared_ptr<PlaybackShared> shared_;  // state shared with the decoder and audio threads
  std::unique_ptr<PlaybackWorker> worker_;  // the decoder thread
  MediaInfo info_;                          // what the open file holds
};

}  // namespace qrv::media
