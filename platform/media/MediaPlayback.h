// Plays one media file over FFmpeg: decoding runs on a worker thread of its own; decoded audio
// before a seek target is dropped so that the sound starts exactly there. frameReady is emitted
// on the owner's thread.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/media/Demuxer.h"
#include "platform/media/Playback.h"

namespace qrv::media {

struct PlaybackShared;
class PlaybackWorker;

class MediaPlayback final : public QObject, public Playback {
  Q_OBJECT

 public:
  explicit MediaPlayback(QObject* parent = nullptr);
  ~MediaPlayback() override;

  // Opens `path` and starts the decoder thread, stopped at position 0. False when the file
  // cannot be read or holds nothing this build decodes. `formats`: as Demuxer::Open.
  bool Open(const QString& path, const char* formats = nullptr);
  bool IsOpen() const;
  const MediaInfo& Info() const override;
  void SetFrameSink(FrameSink sink) override;

  void Play() override;
  void Pause() override;
  void Seek(qint64 ms) override;
  void SetEndMs(qint64 ms) override;

  qint64 PositionMs() const override;
  qint64 EndMs() const override;
  bool IsPlaying() const override;
  bool IsFinished() const override;

 signals:
  // A picture to show now (video files only).
  void frameReady(const QImage& frame);

 private:
  void DeliverFrame();

  std::shared_ptr<PlaybackShared> shared_;  // state shared with the decoder and audio threads
  std::unique_ptr<PlaybackWorker> worker_;  // the decoder thread
  MediaInfo info_;                          // what the open file holds
  QMetaObject::Connection sinkConnection_;  // frameReady to the frame sink
};

}  // namespace qrv::media
