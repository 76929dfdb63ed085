// The media player control: a widget that opens one media file by name, plays, pauses and
// stops it, reports its length, position and state in seconds, and draws its pictures.
//
// Members as the player uses them: FileName (setting it opens the file), Duration and
// CurrentPosition in seconds, PlayState, Play / Pause / Stop, MediaInformation with its
// title; Enabled, Width and Height are the widget's own. Opening a video sizes the control to
// the picture. Call everything from the thread that owns the widget (the UI thread); sound and
// decoding run on threads of their own.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/mediaplayer/ControlEngine.h"

namespace qrv::mediaplayer {

// The control's play states, with the numbers callers compare against.
enum PlayStateValue : int {
  kStopped = 0,  // open, not playing (also once played to the end)
  kPaused = 1,
  kPlaying = 2,
  kClosed = 6,  // no file open (none set, or it could not be opened)
};

// What the control knows about the open file beyond its length.
struct MediaInformation {
  QString title;  // the title tag of an ASF or WMA file (any container's title); empty if none
};

class MediaPlayer final : public QWidget {
  Q_OBJECT

 public:
  explicit MediaPlayer(QWidget* parent = nullptr);
  ~MediaPlayer() override;

  // Closes what is open and opens `name`: MIDI files through the synthesizer, the rest through
  // FFmpeg. A file it cannot open leaves the control closed (play state 6, length 0).
  void SetFileName(const QString& name);
  QString FileName() const { return fileName_; }

  double Duration() const;         // seconds; 0 when closed or unknown
  double CurrentPosition() const;  // seconds from the start
  // Moves to `seconds`, clamped to the medium; the play state stays as it is.
  void SetCurrentPosition(double seconds);
  int PlayState() const;

  void Play();   // stopped or paused: plays on (from the start once the end was reached)
  void Pause();  // only while playing
  void Stop();   // holds and goes back to the start

  const MediaInformation& Information() const { return information_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Close();
  void FrameShow(const QImage& frame);

  QString fileName_;                       // as last set
  std::unique_ptr<ControlEngine> engine_;  // null while closed
  bool paused_ = false;                    // held by Pause (not by Stop or the end)
  MediaInformation information_;           // of the open file
  QImage frame_;                           // the picture on screen now
};

}  // namespace qrv::mediaplayer
