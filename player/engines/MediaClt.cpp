// `MediaClt`: the Windows Media engine over the media player control on `MTEST`.
#include "player/engines/MediaClt.h"

#include <QCoreApplication>

#include "player/display/Face.h"
#include "player/engines/EngineTime.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/mediainfo/MP3ID.h"
#include "player/mediainfo/TrackTags.h"

namespace qrv::player {
namespace {

using mediaplayer::MediaPlayer;

// Minutes and seconds of `s` as unpadded decimal texts.
void TimeTextsSet(const QrvdLibrary* helper, std::int32_t s, QString& minutes, QString& seconds) {
  // The texts come from TimeSplit with `helper`, which may be null.
  const TrackTime time = TimeSplit(helper, s);
  minutes = time.minutes;
  seconds = time.secondsInMinute;
}

// A plain case-insensitive suffix test with no dot required: "clip.AVI" matches, and so does any
// name whose last letters are "avi".
bool NameEndsWith(const QString& file, const char* tail) {
  return file.endsWith(QLatin1String(tail), Qt::CaseInsensitive);
}

bool IsVideoName(const QString& file) {
  return NameEndsWith(file, "avi") || NameEndsWith(file, "mpg");
}

}  // namespace

MediaClt::MediaClt(Face& face, PlaybackGlobals& playback, const QrvdLibrary* helper)
    : face_(face), playback_(playback), helper_(helper) {}

MediaClt::~MediaClt() {
  // Without an application object widgets can no longer be destroyed: the process is ending.
  if (QCoreApplication::instance() == nullptr) static_cast<void>(form_.release());
}

// The form is created on first use and reused until WmpStop(0) resets it.
MTEST& MediaClt::FormLoad() {
  if (!form_) form_ = std::make_unique<MTEST>();
  return *form_;
}

MediaPlayer* MediaClt::Control() const { return form_ ? &form_->MP() : nullptr; }

std::int32_t MediaClt::WmpOpen(const QString& file, QString& minutes, QString& seconds) {
  MediaPlayer& control = FormLoad().MP();
  control.SetFileName(file);
  // Whether the open worked is judged only by the control leaving the closed state.
  const bool opened = control.PlayState() != mediaplayer::kClosed;
  const std::int32_t length = opened ? RoundHalfEven(control.Duration()) : 0;
  TimeTextsSet(helper_, length, minutes, seconds);
  // The scale and the information lines are set even when the open failed and the length is 0.
  playback_.seekBarScale = SeekBarScaleOf(face_, length);
  InfoLinesShow(file, control);
  // The video form appears only for an opened "avi" or "mpg" file.
  if (opened && IsVideoName(file)) VideoFormShow(control);
  return length;
}

// Information line 2 gets the title of an ASF file, for a MIDI file two ideographic spaces and
// the song's title when it has one, and for other kinds their tags' title; lines 3 and 4 become
// empty.
void MediaClt::InfoLinesShow(const QString& file, const MediaPlayer& control) {
  if (NameEndsWith(file, "asf")) {
    // An ASF title is read only when the control actually opened the file.
    if (control.PlayState() != mediaplayer::kClosed)
      face_.InfoLineSet(2, control.Information().title);
  } else if (NameEndsWith(file, "mid")) {
    MP3ID::MidiInfo info;
    if (MP3ID::MidiRead(file, info) == 1)
      face_.InfoLineSet(2, QStringLiteral("\u3000\u3000") + info.title);
  } else if (const QString title = MP3ID::TrackTitle(file); !title.isEmpty()) {
    face_.InfoLineSet(2, title);
  }
  face_.InfoLineSet(3, QString());
  face_.InfoLineSet(4, QString());
}

// The form takes the control's size (the video's) plus its frame and appears.
void MediaClt::VideoFormShow(MediaPlayer& control) {
  // FormSizeSet takes an outer size and subtracts the frame again. Example: a 320x240 control
  // gives an outer size of 328x267 and an inner area of 320x240.
  form_->FormSizeSet(control.width() + FormFrame::kWidth, control.height() + FormFrame::kHeight);
  form_->show();
}

void MediaClt::WmpPlay() {
  MediaPlayer* control = Control();
  if (control == nullptr) return;
  const int state = control->PlayState();
  // Play is called only from stopped or closed; a paused track resumes through WmpPauseToggle
  // instead.
  if (state == mediaplayer::kStopped || state == mediaplayer::kClosed) control->Play();
  // The form reappears only while both section marks are set and the file name is a video name.
  if (playback_.sectionState == 2 && IsVideoName(control->FileName())) form_->show();
}

void MediaClt::WmpStop(std::int16_t how) {
  MediaPlayer* control = Control();
  if (control == nullptr) return;
  control->Stop();
  control->setEnabled(false);
  // After a reset, Control() returns null, so every other call does nothing until the next WmpOpen
  // loads the form again.
  if (how == 0) form_.reset();
}

void MediaClt::WmpRelease() {
  if (MediaPlayer* control = Control()) control->Stop();
}

void MediaClt::WmpPauseToggle() {
  MediaPlayer* control = Control();
  if (control == nullptr) return;
  switch (control->PlayState()) {
    case mediaplayer::kPlaying:
      control->Pause();
      // Only the pause toggle writes the shared play state; WmpPlay leaves it unchanged.
      playback_.playState = 3;
      break;
    case mediaplayer::kPaused:
      control->Play();
      playback_.playState = 1;
      break;
    default:
      break;
  }
}

void MediaClt::WmpStep(std::int16_t how, double s) {
  MediaPlayer* control = Control();
  if (control == nullptr) return;
  const double p = control->CurrentPosition();
  switch (how) {
    case 1:
      // Example: position 50, step 5, length 60 gives 55, which is within the length, so the
      // control seeks there.
      if (RoundHalfEven(p + s) <= control->Duration()) control->SetCurrentPosition(p + s);
      break;
    case 2:
      // Unlike the MP3 engine, landing exactly on 0 is allowed: position 5, step 5 seeks to 0,
      // while position 3, step 5 does nothing.
      if (RoundHalfEven(p - s) >= 0) control->SetCurrentPosition(p - s);
      break;
    case 3:
      control->SetCurrentPosition(s);
      break;
    default:
      break;
  }
}

std::int32_t MediaClt::WmpPosGet(QString& minutes, QString& seconds) {
  const MediaPlayer* control = Control();
  // Gives 0 while the form is unloaded.
  const std::int32_t position = control ? RoundHalfEven(control->CurrentPosition()) : 0;
  TimeTextsSet(helper_, position, minutes, seconds);
  return position;
}

void MediaClt::WmpPosSet(double s) {
  MediaPlayer* control = Control();
  if (control != nullptr && control->PlayState() == mediaplayer::kStopped)
    control->SetCurrentPosition(s);
}

int MediaClt::WmpPlayState() const {
  const MediaPlayer* control = Control();
  return control ? control->PlayState() : mediaplayer::kClosed;
}

ExactTimes MediaClt::WmpExactTimes() const {
  const MediaPlayer* control = Control();
  if (control == nullptr) return {};
  // Both values are in milliseconds, scaled from the control's seconds.
  return {control->Duration() * 1000.0, control->CurrentPosition() * 1000.0};
}

}  // namespace qrv::player
