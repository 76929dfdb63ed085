// `botan`: the once-a-second status tick, the end-of-track check with repeat and intro mode, and
// the skip buttons.
#include <QCoreApplication>
#include <cmath>

#include "player/control/Engines.h"
#include "player/control/MsTexts.h"
#include "player/control/botan.h"
#include "player/display/ANIMESYON.h"
#include "player/display/Face.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileCL.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

constexpr std::int32_t kIntroSeconds = 10;
constexpr std::int32_t kFrameCounterLimit = 100;

}  // namespace

void botan::StatusTick() {
  if (!Connected()) return;
  face_->TimeShow(display::GradMember::TotalTime, TotalTimeText());
  const int kind = Kind();
  if (kind == playlist::kKindNone) return;
  TrackTime position;
  bool read = true;
  switch (kind) {
    case playlist::kKindMp3:
      position = engines_->Mp3PosGet();
      break;
    case playlist::kKindMidi:
      position = engines_->MidiPosGet();
      break;
    case playlist::kKindWave:
      position = engines_->WavePosGet();
      break;
    case playlist::kKindAvi:
      position = engines_->AviPosGet();
      break;
    case playlist::kKindWindowsMedia:
      position = engines_->WmpPosGet();
      break;
    case playlist::kKindCdda:
      position = engines_->CdPosGet();
      break;
    default:
      read = false;
      break;
  }
  if (read) {
    globals.trackPosition = position.seconds;
    face_->TimeShow(
        display::GradMember::ElapsedTime,
        MinutesText(position.minutes) + QLatin1Char(':') + SecondsText(position.secondsInMinute));
  }
  SeekBarDraw();
  TrackEndCheck();
  if (globals.frameCounter > kFrameCounterLimit) globals.frameCounter = 0;
}

bool botan::IntroReached() const {
  return links_.settings.record.introMode == 1 && globals.playMode == 1 &&
         globals.trackPosition > kIntroSeconds;
}

bool botan::TrackPlays() const { return globals.playState == 1 || globals.playState == 4; }

// The end of a MIDI, WAVE, AVI or Windows Media track that plays: its exact position has
// reached its exact length, or the device has stopped by itself. The whole seconds of the
// display are rounded and would end a track up to a second early; a track whose length is
// unknown (0, as for a stream without a duration) plays to its real end.
bool botan::Ended(int kind) {
  const ExactTimes at = engines_->TrackExactTimes(kind);
  if (at.lengthMs > 0 && at.positionMs >= at.lengthMs) return true;
  switch (kind) {
    case playlist::kKindMidi:
      return engines_->MidiMode() != QLatin1String("PLAYING");
    case playlist::kKindWave:
      return engines_->WaveMode() != QLatin1String("PLAYING");
    case playlist::kKindAvi:
      return engines_->AviMode() != 1;
    default:
      return engines_->WmpPlayState() != kWmpPlaying;
  }
}

void botan::TrackEndCheck() {
  if (!Connected()) return;
  const int kind = Kind();
  // Only a track that plays can end or repeat: after a list has ended, while paused and after a
  // failed start the tick leaves everything as it is.
  if (kind >= playlist::kKindMp3 && kind <= playlist::kKindWindowsMedia && !TrackPlays()) return;
  switch (kind) {
    case playlist::kKindMp3:
      Mp3EndCheck();
      break;
    case playlist::kKindMidi:
      MidiEndCheck();
      break;
    case playlist::kKindWave:
      WaveEndCheck();
      break;
    case playlist::kKindAvi:
      AviEndCheck();
      break;
    case playlist::kKindWindowsMedia:
      WmpEndCheck();
      break;
    case playlist::kKindCdda:
      CdEndCheck();
      break;
    default:
      break;
  }
}

void botan::Mp3EndCheck() {
  const std::int32_t state = engines_->vbmp3_getState();
  // A section end in the track's last partial second is reached when the library has played the
  // track out: the section plays again instead of the track ending.
  if (globals.sectionState == 2 && globals.trackPosition >= globals.sectionEnd && !IntroReached()) {
    engines_->Mp3Step(3, RoundHalfEven(globals.sectionStart));
    if (state == 0) engines_->vbmp3_play();
    return;
  }
  if ((state == 0 && globals.mp3Playing == 1) || IntroReached()) {
    engines_->Mp3Stop();
    TimerSet(false, false);
    TimerSet(true, false);
    globals.analyzerRunFlag = -1;
    globals.mp3Playing = 0;
    globals.playState = 2;
    face_->BoxRepaint(Control::PM);
    EntryAdvance();
  }
}

void botan::MidiEndCheck() {
  if (Ended(2) || IntroReached()) {
    engines_->MidiEnd(1);
    globals.playState = 2;
    TimerSet(true, false);
    EntryAdvance();
  }
  if (globals.sectionState == 2 && engines_->MidiPosition().seconds >= globals.sectionEnd) {
    engines_->MidiEnd(2);
    engines_->MidiSeek(MidiMsText(globals.sectionStart * 1000.0));
    engines_->MidiRestart();
  }
}

// A WAVE end leaves `TCLOCK` running: the tick keeps polling the closed device until the next
// start or stop. The analyzer ends with the sound.
void botan::WaveEndCheck() {
  if (Ended(3) || IntroReached()) {
    engines_->WaveEnd();
    globals.playState = 2;
    AnalyzerEnd();
    EntryAdvance();
  }
  if (globals.sectionState == 2 && engines_->WavePosition().seconds >= globals.sectionEnd) {
    engines_->WaveStop();
    engines_->WaveSeek(MsText(std::floor(globals.sectionStart * 1000.0)));
    engines_->WaveRestart();
  }
}

// In single-file mode with repeat on a video rewinds in place instead of being opened again.
void botan::AviEndCheck() {
  if (Ended(4) || IntroReached()) {
    const bool repeat = links_.settings.record.repeatOn == 1;
    if (globals.playMode != 0) {
      globals.playState = 2;
      engines_->AviEnd(1);
      TimerSet(true, false);
      ListAdvance();
    } else if (repeat) {
      engines_->AviStop();
      engines_->AviFrameStep(QStringLiteral("TOP"));
      engines_->AviPlay();
    } else {
      engines_->AviEnd(1);
      globals.playState = 2;
      TimerSet(true, false);
    }
  }
  if (globals.sectionState == 2 && engines_->AviPosition().seconds >= globals.sectionEnd) {
    engines_->AviStop();
    engines_->AviSeek(MsText(std::floor(globals.sectionStart * 1000.0)));
    engines_->AviPlay();
  }
}

void botan::WmpEndCheck() {
  if (Ended(5) || IntroReached()) {
    engines_->WmpStop(0);
    TimerSet(true, false);
    globals.playState = 2;
    face_->BoxRepaint(Control::PM);
    EntryAdvance();
  }
  if (globals.sectionState == 2 && engines_->WmpPosGet().seconds >= globals.sectionEnd) {
    engines_->WmpStop(1);
    engines_->WmpPosSet(RoundHalfEven(globals.sectionStart));
    engines_->WmpPlay();
  }
}

// The disc plays through its audio tracks; the intro run wraps from the last of them to the
// first, and with repeat off stops there.
void botan::CdEndCheck() {
  QCoreApplication::processEvents();
  const bool repeat = links_.settings.record.repeatOn == 1;
  const bool playing = globals.playState == 1 || globals.playState == 4;
  const bool ended = playing && engines_->CdMode() == QLatin1String("stopped");
  if (!ended) {
    if (links_.settings.record.introMode == 1 && globals.playMode == 2 &&
        globals.trackPosition > kIntroSeconds) {
      if (globals.currentCdTrack >= engines_->CdLastAudioTrack()) {
        globals.currentCdTrack = FirstAudioTrack();
        if (repeat) {
          PlayStart();
        } else {
          TimerSet(true, false);
          globals.playState = 2;
          PlayStop();
        }
      } else {
        ++globals.currentCdTrack;
        PlayStart();
      }
    }
  } else {
    TimerSet(true, false);
    globals.playState = 2;
    if (repeat) {
      PlayStart();
    } else if (globals.currentCdTrack < engines_->CdLastAudioTrack()) {
      ++globals.currentCdTrack;
      PlayStart();
    }
  }
  if (globals.sectionState == 2 && engines_->CdPosGet().seconds >= globals.sectionEnd)
    engines_->CdSeek(RoundHalfEven(globals.sectionStart), 0);
}

void botan::EntryAdvance() {
  if (globals.playMode != 0) {
    ListAdvance();
  } else if (links_.settings.record.repeatOn == 1) {
    PlayStart();
  }
}

// After the last entry the list rests on entry 1, and the face shows that entry.
void botan::ListAdvance() {
  if (NextEntry()) {
    PlayStart();
  } else {
    IdleFaceShow();
  }
}

// Moves to the entry after the current one; after the last entry back to entry 1, and then
// false unless repeat is on (the list has ended).
bool botan::NextEntry() {
  if (globals.entryNumber >= links_.fileList.FileCount()) {
    globals.entryNumber = 1;
    return links_.settings.record.repeatOn == 1;
  }
  ++globals.entryNumber;
  return true;
}

void botan::TrackSkip(std::int16_t direction) {
  if (!Connected()) return;
  if (globals.playMode == 2) {
    if (engines_->CdTrackSkip(direction)) {
      TimerSet(true, true);
      // the engine leaves the new track's length as plain numbers
      globals.totalMinutesText = MinutesText(globals.totalMinutesText);
      globals.totalSecondsText = SecondsText(globals.totalSecondsText);
    }
    return;
  }
  if (globals.playMode != 1) return;
  if (globals.entryNumber == 0) globals.entryNumber = 1;
  const std::int32_t count = links_.fileList.FileCount();
  if (direction == 1 && globals.entryNumber < count) EntryMove(1);
  if (direction == 2 && globals.entryNumber > 1) EntryMove(-1);
  if (links_.settings.record.gradientText == 1) face_->TrackCountersClear();
  CountersDraw(0);
}

// Playing: the old entry stops and the new one plays. Stopped (or after a failed start): only
// the number moves. Paused: nothing.
void botan::EntryMove(std::int32_t step) {
  const std::int16_t state = globals.playState;
  if (state == 1 || state == 4) {
    PlayStop();
    globals.entryNumber += step;
    PlayStart();
  } else if (state == 2 || state == 0) {
    globals.entryNumber += step;
  }
}

}  // namespace qrv::player
