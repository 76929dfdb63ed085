// `botan`: play, stop, pause and close on the engine of the current entry's media kind, the
// panel reset and the lyrics offer.
#include <QCoreApplication>
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "player/Messages.h"
#include "player/control/Engines.h"
#include "player/control/TrackGain.h"
#include "player/control/botan.h"
#include "player/display/ANIMESYON.h"
#include "player/display/Face.h"
#include "player/lyrics/TagLyrics.h"
#include "player/lyrics/mediakm.h"
#include "player/mediainfo/TrackTags.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileCL.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

bool MediaPlayerUsable(const StartupState& startup) {
  return startup.wmpVersionText.left(3) == QLatin1String("6,4");
}

}  // namespace

// In a play list an entry that cannot be played hands on to the next one, once round the list
// at most; a single file that cannot be played is not tried again.
void botan::PlayStart() {
  if (!Connected()) return;
  const std::int32_t tries =
      globals.playMode == 1 ? std::max<std::int32_t>(links_.fileList.FileCount(), 1) : 1;
  for (std::int32_t i = 0; i < tries; ++i) {
    if (EntryStart() != EntryStartResult::Failed || globals.playMode != 1) return;
    if (!NextEntry()) return;
  }
}

botan::EntryStartResult botan::EntryStart() {
  MediaClose();
  if (globals.entryNumber == 0) globals.entryNumber = 1;
  const QString file = File();
  face_->InfoLineSet(1, QStringLiteral("[") + file + QStringLiteral("]"));
  for (int line = 2; line <= 4; ++line) face_->InfoLineSet(line, QString());
  face_->TitlePassReset();
  const int kind = Kind();
  TrackGainApply(kind == playlist::kKindCdda ? QString() : file, links_.settings.record.replayGain);
  if (kind == playlist::kKindCdda)
    return CdPlayStart() ? EntryStartResult::Started : EntryStartResult::Failed;
  if (kind == playlist::kKindWindowsMedia && !MediaPlayerUsable(links_.startup)) {
    forms::MsgBox(Messages::NotPlayableHere());
    return EntryStartResult::NotPlayed;
  }
  if ((kind < playlist::kKindMp3 || kind > playlist::kKindWindowsMedia) &&
      kind != playlist::kKindReserved) {
    face_->InfoLineSet(1, Messages::NoFileChosen());
    if (links_.notify) links_.notify(QStringLiteral("_ERR_1"), QString(), QString());
    return EntryStartResult::NotPlayed;
  }
  TrackTime length;
  const bool started = kind != playlist::kKindReserved && EngineStart(kind, file, length);
  if (started) ListedTitleShow();
  if (globals.playMode == 1) CountersDraw(0);
  globals.totalMinutesText = MinutesText(length.minutes);
  globals.totalSecondsText = SecondsText(length.secondsInMinute);
  if (started) {  // the new track's times at once rather than with the first tick
    face_->TimeShow(display::GradMember::TotalTime, TotalTimeText());
    face_->TimeShow(
        display::GradMember::ElapsedTime,
        MinutesText(QStringLiteral("0")) + QLatin1Char(':') + SecondsText(QStringLiteral("0")));
  }
  if (kind == playlist::kKindReserved) return EntryStartResult::NotPlayed;
  return started ? EntryStartResult::Started : EntryStartResult::Failed;
}

// A track whose file has no title of its own shows the one its list file gave it.
void botan::ListedTitleShow() {
  if (!face_->InfoLine(2).isEmpty()) return;
  const QString listed = links_.fileList.ListedTitle(globals.playMode, globals.entryNumber);
  if (!listed.isEmpty()) face_->InfoLineSet(2, listed);
}

// Starts the kinds MP3 to Windows Media: the engine, the play state, the timers and the badge.
// False when the engine could not take the file; then nothing runs (play state 0, no timers).
bool botan::EngineStart(int kind, const QString& file, TrackTime& length) {
  const SettingsRecord& settings = links_.settings.record;
  const bool lyricsAuto = settings.lyricsAuto == 1;
  if (kind != playlist::kKindMp3 && lyricsAuto) LyricsOffer(file);
  switch (kind) {
    case playlist::kKindMp3:
      length = engines_->Mp3Open(file);
      if (length.seconds == 0) break;  // the library said so: nothing to play
      if (lyricsAuto) engines_->Mp3LyricsSet(file);
      if (lyricsAuto && globals.lyricsAvailable == 0) TagLyricsTake(file);
      engines_->Mp3Play(file);
      globals.mp3Playing = 1;
      break;
    case playlist::kKindMidi:
      length = engines_->MidiStart(file);
      break;
    case playlist::kKindWave:
      length = engines_->WaveStart(file);
      break;
    case playlist::kKindAvi:
      length = engines_->AviStart(file);
      break;
    default:
      length = engines_->WmpOpen(file);
      engines_->WmpPlay();
      break;
  }
  Started(length);
  Badge(playlist::BadgeOf(kind, file));
  if (!EngineTookFile(kind, length)) {
    StartFailed(kind);
    // the media player control says nothing itself; a sound format of its own is told
    const playlist::Ending* ending = playlist::EndingOf(file);
    if (ending && ending->kind == playlist::EndingKind::Audio)
      forms::MsgBox(Messages::NotDecodable(file));
    return false;
  }
  AnalyzerStart();
  TimerSet(true, true);
  return true;
}

// Whether the engine holds the file it was asked to start: the MP3 library measured it, the
// MCI alias is open, the media player control holds it, the CD plays.
bool botan::EngineTookFile(int kind, const TrackTime& length) {
  switch (kind) {
    case playlist::kKindMp3:
      return length.seconds > 0;
    case playlist::kKindMidi:
      return !engines_->MidiMode().isEmpty();
    case playlist::kKindWave:
      return !engines_->WaveMode().isEmpty();
    case playlist::kKindAvi: {
      const int mode = engines_->AviMode();  // a failed query gives its error code
      return mode == 0 || mode == 1;
    }
    case playlist::kKindWindowsMedia:
      return engines_->WmpPlayState() != kWmpClosed;
    case playlist::kKindCdda:
      return engines_->CdMode() == QLatin1String("playing");
    default:
      return false;
  }
}

// A start that failed leaves nothing running: play state 0, neither timer, the engine released.
// The engine has already said what went wrong, once.
void botan::StartFailed(int kind) {
  if (kind == playlist::kKindMp3) globals.mp3Playing = 0;
  globals.analyzerRunFlag = -1;
  EngineRelease(kind);
  TimerSet(false, false);
  TimerSet(true, false);
  globals.playState = 0;
}

// A start's length becomes the track length; a length of 0 leaves the seek bar empty (scale 0)
// while the track plays.
void botan::Started(const TrackTime& length) {
  globals.playState = PlayingState(links_.settings.record);
  globals.trackLength = length.seconds;
  globals.seekBarScale = SeekBarScaleOf(*face_, length.seconds);
}

bool botan::CdPlayStart() {
  const TrackTime length = engines_->CdStart();
  Started(length);
  globals.totalMinutesText = MinutesText(length.minutes);
  globals.totalSecondsText = SecondsText(length.secondsInMinute);
  const QString track = display::ANIMESYON::CounterText(engines_->CdTrackQuery());
  const QString count = display::ANIMESYON::CounterText(engines_->CdTrackCount());
  if (links_.settings.record.gradientText == 1) {
    face_->InfoLineSet(1, QStringLiteral("  "));
    face_->RevealDraw(Control::PTRC1, track, 0);
    face_->RevealDraw(Control::PTRC2, count, 0);
    face_->GradTextDraw(display::GradMember::TotalTime,
                        globals.totalMinutesText + QLatin1Char(':') + globals.totalSecondsText);
  } else {
    face_->InfoLineSet(1, QStringLiteral(" CD-DA "));
    face_->TrackNoDraw(track, count);
  }
  TimerSet(true, true);
  Badge("CDA");
  if (EngineTookFile(6, length)) {
    AnalyzerStart();
    return true;
  }
  StartFailed(playlist::kKindCdda);
  return false;
}

void botan::PlayStop() {
  if (!Connected()) return;
  if ((globals.playMode == 1 || globals.playMode == 2) && globals.playState == 2) {
    globals.entryNumber = 1;  // a second stop rewinds to the beginning
    globals.currentCdTrack = FirstAudioTrack();
  }
  TimerSet(false, false);
  const int kind = Kind();
  if (kind >= playlist::kKindMp3 && kind <= playlist::kKindCdda) {
    StopEngine(kind);
    Badge(playlist::BadgeOf(kind, File()));
  }
  if (globals.playMode == 1) CountersDraw(255);
}

// Stops and closes the engine of a kind (MP3 to audio CD; other kinds have none).
void botan::EngineRelease(int kind) {
  switch (kind) {
    case playlist::kKindMp3:
      engines_->Mp3Stop();
      engines_->Mp3Close();
      break;
    case playlist::kKindMidi:
      engines_->MidiEnd(1);
      break;
    case playlist::kKindWave:
      engines_->WaveEnd();
      break;
    case playlist::kKindAvi:
      engines_->AviEnd(1);
      break;
    case playlist::kKindWindowsMedia:
      engines_->WmpStop(0);
      break;
    case playlist::kKindCdda:
      engines_->CdStop();
      break;
    default:
      break;
  }
}

// Stops the kinds MP3 to audio CD for good: engine, analyzer, status timer, play state; the
// analyzer box is cleaned after an engine that draws into it.
void botan::StopEngine(int kind) {
  if (kind == playlist::kKindMp3) globals.mp3Playing = 0;
  EngineRelease(kind);
  globals.analyzerRunFlag = -1;
  TimerSet(true, false);
  globals.playState = 2;
  if (kind == playlist::kKindMp3)
    QCoreApplication::processEvents();  // a running analyzer loop sees its end
  if (kind == playlist::kKindMp3 || kind == playlist::kKindWindowsMedia)
    face_->BoxRepaint(Control::PM);
}

void botan::PauseToggle() {
  if (!Connected()) return;
  switch (Kind()) {
    case playlist::kKindMp3:
      engines_->Mp3PauseToggle();
      break;
    case playlist::kKindMidi:
      engines_->MidiPauseToggle();
      break;
    case playlist::kKindWave:
      engines_->WavePauseToggle();
      break;
    case playlist::kKindAvi:
      engines_->AviPauseToggle();
      break;
    case playlist::kKindWindowsMedia:
      engines_->WmpPauseToggle();
      break;
    case playlist::kKindCdda:
      engines_->CdPauseToggle();
      break;
    default:
      break;
  }
}

void botan::MediaClose() {
  if (!Connected()) return;
  TrackFaceClear();
  EngineRelease(Kind());
  TrackForget();
  engines_->AviFormUnload();
}

// Information lines 2 to 4 and the panel boxes (times, counters, seek bar) emptied.
void botan::TrackFaceClear() {
  for (int line = 2; line <= 4; ++line) face_->InfoLineSet(line, QString());
  PanelReset();
}

// The last track's lyrics, length, position and section marks forgotten.
void botan::TrackForget() {
  globals.lyricsAvailable = 0;
  globals.lyricsFromTags = 0;
  globals.trackLength = 0;
  globals.trackPosition = 0;
  globals.sectionState = 0;
}

void botan::IdleFaceShow(const char* badge) {
  if (!Connected()) return;
  TimerSet(false, false);  // no tick may draw the old track's times over the new face
  TimerSet(true, false);
  TrackFaceClear();
  TrackForget();
  SeekBarDraw();
  const QString file = File();
  if (!badge) badge = playlist::BadgeOf(Kind(), file);
  Badge(file.isEmpty() || !*badge ? "LOD" : badge);
  face_->InfoLineSet(1, file.isEmpty() ? QString() : QLatin1Char('[') + file + QLatin1Char(']'));
  face_->TitlePassReset();
  if (globals.playMode == 1) CountersDraw(0);
}

void botan::PanelReset() {
  if (Connected()) face_->PanelReset();
}

void botan::LyricsOffer(const QString& file) {
  if (!Connected()) return;
  const QString name = mediakm::LyricsFileOf(file);
  if (!QFileInfo(name).isFile()) {
    TagLyricsTake(file);
    return;
  }
  if (forms::MsgBox(Messages::LyricsQuestion(), forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes)
    return;
  links_.lyrics.Load(name);
  globals.lyricsAvailable = 1;
  if (links_.settings.record.lyricsAuto == 1) face_->LyricsWindowShow();
}

// Lyrics kept in the track's tags, taken without a question when no lyrics file comes first.
void botan::TagLyricsTake(const QString& file) {
  if (!Connected() || !mediakm::TagLyricsLoad(links_.lyrics, MP3ID::TrackTags(file))) return;
  globals.lyricsAvailable = 1;
  globals.lyricsFromTags = 1;
  if (links_.settings.record.lyricsAuto == 1) face_->LyricsWindowShow();
}

}  // namespace qrv::player
