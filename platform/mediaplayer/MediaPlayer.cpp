// The media player control: opens one media file by name, plays it and draws its pictures.
#include "platform/mediaplayer/MediaPlayer.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/mediaplayer/FfmpegEngine.h"
#include "platform/mediaplayer/MidiEngine.h"

namespace qrv::mediaplayer {
namespace {

// "MThd" needs only 4 bytes, but a RIFF file names its "RMID" form in bytes 8 to 11, so 12 bytes
// cover both checks.
constexpr int kHeadBytes = 12;  // enough to tell a MIDI file by its first chunk

// A file that cannot be opened counts as not MIDI and goes to FFmpeg, whose open then fails too,
// leaving the control closed.
bool IsMidiFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && MidiEngine::LooksLikeMidi(file.read(kHeadBytes));
}

}  // namespace

// Qt does not clear the background before painting, so paintEvent must fill every pixel itself.
MediaPlayer::MediaPlayer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::SetFileName(const QString& name) {
  // The old engine goes first, so no picture or sound of the previous file outlives the switch;
  // fileName_ keeps the name even when opening fails.
  Close();
  fileName_ = name;
  if (name.isEmpty()) return;
  if (IsMidiFile(name)) {
    engine_ = MidiEngine::Open(name);
  } else {
    engine_ = FfmpegEngine::Open(name, [this](const QImage& frame) { FrameShow(frame); });
  }
  if (!engine_) return;
  information_.title = engine_->Title();
  const QSize video = engine_->VideoSize();
  // Only a video resizes the control; sound alone leaves the size as the caller set it.
  if (!video.isEmpty()) resize(video);
}

void MediaPlayer::Close() {
  engine_.reset();
  paused_ = false;
  information_ = {};
  frame_ = QImage();
  update();
}

double MediaPlayer::Duration() const { return engine_ ? engine_->DurationMs() / 1000.0 : 0.0; }

double MediaPlayer::CurrentPosition() const {
  return engine_ ? static_cast<double>(engine_->PositionMs()) / 1000.0 : 0.0;
}

void MediaPlayer::SetCurrentPosition(double seconds) {
  if (!engine_ || !std::isfinite(seconds)) return;
  // For example, 90 seconds on a 60-second medium seeks to 60000 ms; an unknown length (0) sends
  // every seek to 0.
  const double ms = std::clamp(seconds * 1000.0, 0.0, std::max(engine_->DurationMs(), 0.0));
  engine_->Seek(std::llround(ms));
}

int MediaPlayer::PlayState() const {
  if (!engine_) return kClosed;
  if (engine_->IsPlaying()) return kPlaying;
  // paused_ is what tells Pause apart from Stop and from reaching the end, which all leave the
  // engine not playing.
  return paused_ ? kPaused : kStopped;
}

void MediaPlayer::Play() {
  if (!engine_) return;
  paused_ = false;
  engine_->Play();
}

void MediaPlayer::Pause() {
  // Without the IsPlaying check, pausing a stopped file would set paused_ and report kPaused.
  if (!engine_ || !engine_->IsPlaying()) return;
  engine_->Pause();
  paused_ = true;
}

void MediaPlayer::Stop() {
  if (!engine_) return;
  // The engine is paused before the seek because MidiEngine::Seek resumes a playing song, which
  // would keep it playing from 0.
  engine_->Pause();
  engine_->Seek(0);
  paused_ = false;
}

void MediaPlayer::FrameShow(const QImage& frame) {
  frame_ = frame;
  update();
}

void MediaPlayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (frame_.isNull()) return;
  // The picture as large as fits, centred, keeping its proportions.
  QSize size = frame_.size();
  // For example, a 320x240 picture in an 800x400 control becomes 533x400, centred with black bars
  // left and right.
  size.scale(this->size(), Qt::KeepAspectRatio);
  QRect target(QPoint(0, 0), size);
  target.moveCenter(rect().center());
  painter.drawImage(target, frame_);
}

}  // namespace qrv::mediaplayer
