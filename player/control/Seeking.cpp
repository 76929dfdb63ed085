// `botan`: the step buttons, click-to-seek on the seek bar, the section marks and when the seek
// bar is drawn.
#include <cmath>

#include "player/control/Engines.h"
#include "player/control/FaceDrawing.h"
#include "player/control/MsTexts.h"
#include "player/control/botan.h"
#include "player/display/Face.h"
#include "player/playlist/MediaKind.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {

// Direction 1 steps forward by 5 seconds when seekStep5 is 1, else by 1 second; passing true as
// the button flag lets the MP3 double-speed seek rule in Step apply.
void botan::StepForward() { Step(1, links_.settings.record.seekStep5 == 1 ? 5 : 1, true); }

void botan::StepBack() { Step(2, links_.settings.record.seekStep5 == 1 ? 5 : 1, true); }

// Steps from anything other than the buttons pass false, so an MP3 step happens even with
// double-speed seek on.
void botan::SeekStep(std::int16_t direction, std::int32_t seconds) {
  Step(direction, seconds, false);
}

// Sends the step to the engine of the current kind; any kind without an engine case does nothing.
void botan::Step(std::int16_t direction, std::int32_t s, bool button) {
  if (!Connected()) return;
  const SettingsRecord& settings = links_.settings.record;
  switch (Kind()) {
    case playlist::kKindMp3:
      // with double-speed seek on, holding the forward button changes the pitch instead
      if (!button || direction == 2 || settings.doubleSpeedSeek != 1)
        engines_->Mp3Step(direction, s);
      break;
    case playlist::kKindMidi:
      // The MIDI device is ended with 2 before the step and restarted after it.
      engines_->MidiEnd(2);
      engines_->MidiStep(direction, s);
      engines_->MidiRestart();
      break;
    case playlist::kKindWave:
      engines_->WaveStep(direction, s);
      break;
    case playlist::kKindAvi:
      engines_->AviStep(direction, s);
      break;
    case playlist::kKindWindowsMedia:
      engines_->WmpStep(direction, s);
      break;
    case playlist::kKindCdda:
      // The CD engine takes the seconds first and the direction second, the reverse of the other
      // engines.
      engines_->CdSeek(s, direction);
      break;
    default:
      break;
  }
}

// A click inside the first second's width does nothing; so does any click while the track has
// no length (the scale is then 0).
void botan::SeekTo(std::int32_t x) {
  if (!Connected() || links_.settings.record.seekClickOn != 1) return;
  const double scale = globals.seekBarScale;
  // The scale is pixels per second, so with a scale of 2.5 a click at x 100 seeks to 40 seconds,
  // and a click at x 2 is ignored.
  if (scale <= 0.0 || scale > x) return;
  TimeSeek(x / scale);
}

// Returns false when nothing seeks: not connected, a negative time, a kind without an engine, or a
// MIDI, WAVE, AVI or CD device that is not playing. MP3, Windows Media and CD get whole seconds,
// and MIDI gets whole milliseconds.
bool botan::TimeSeek(double t) {
  if (!Connected() || t < 0.0) return false;
  switch (Kind()) {
    case playlist::kKindMp3:
      engines_->vbmp3_seek(RoundHalfEven(t));
      break;
    case playlist::kKindMidi:
      if (engines_->MidiMode() != QLatin1String("PLAYING")) return false;
      engines_->MidiStop();
      engines_->MidiSeek(QString::number(RoundHalfEven(t * 1000.0)));
      engines_->MidiRestart();
      break;
    case playlist::kKindWave:
      if (engines_->WaveMode() != QLatin1String("PLAYING")) return false;
      engines_->WaveStop();
      engines_->WaveSeek(MsText(t * 1000.0));
      engines_->WaveRestart();
      break;
    case playlist::kKindAvi:
      if (engines_->AviMode() != 1) return false;
      engines_->AviStop();
      engines_->AviSeek(MsText(t * 1000.0));
      engines_->AviPlay();
      break;
    case playlist::kKindWindowsMedia:
      // Direction 3 is passed here instead of 1 or 2, with the target time in seconds.
      engines_->WmpStep(3, RoundHalfEven(t));
      break;
    case playlist::kKindCdda:
      if (globals.playState != 1 && globals.playState != 4) return false;
      engines_->CdSeek(RoundHalfEven(t), 0);
      break;
    default:
      return false;
  }
  return true;
}

// Right clicks: start mark, end mark (then a jump back to the start), clear. Nothing while the
// track has no length.
void botan::SectionMark(std::int32_t x) {
  if (!Connected() || globals.trackLength <= 0) return;
  // The scale is worked out again from the current face before the click is turned into seconds,
  // and it is stored for later clicks.
  globals.seekBarScale = SeekBarScaleOf(*face_, globals.trackLength);
  const double t = x / globals.seekBarScale;
  switch (globals.sectionState) {
    case 0:
      globals.sectionStart = static_cast<float>(t);
      globals.sectionState = 1;
      break;
    case 1:
      // An end at or before the start is ignored and the state stays 1, so the next right click
      // can set another end.
      if (t <= globals.sectionStart) return;  // the start mark stays
      globals.sectionEnd = static_cast<float>(t);
      globals.sectionState = 2;
      SectionJump(Kind());
      break;
    default:
      globals.sectionStart = 0.0F;
      globals.sectionEnd = 0.0F;
      globals.sectionState = 0;
      break;
  }
}

// MP3, MIDI, WAVE and AVI jump only while their device plays; Windows Media and CD always jump.
void botan::SectionJump(int kind) {
  const float start = globals.sectionStart;
  switch (kind) {
    case playlist::kKindMp3:
      if (engines_->vbmp3_getState() != 1) return;
      // The end is clamped to the length so that Mp3EndCheck can still find the position at or
      // past it.
      if (globals.sectionEnd >= static_cast<float>(globals.trackLength))
        globals.sectionEnd = static_cast<float>(globals.trackLength);
      engines_->vbmp3_seek(RoundHalfEven(start));
      break;
    case playlist::kKindMidi:
      if (engines_->MidiMode() != QLatin1String("PLAYING")) return;
      engines_->MidiStop();
      // MIDI gets whole milliseconds, WAVE floored milliseconds with three decimals, and AVI keeps
      // the fraction of a millisecond.
      engines_->MidiSeek(MidiMsText(start * 1000.0));
      engines_->MidiRestart();
      break;
    case playlist::kKindWave:
      if (engines_->WaveMode() != QLatin1String("PLAYING")) return;
      engines_->WaveStop();
      engines_->WaveSeek(MsText(std::floor(start * 1000.0)));
      engines_->WaveRestart();
      break;
    case playlist::kKindAvi:
      if (engines_->AviMode() != 1) return;
      engines_->AviStop();
      engines_->AviSeek(MsText(start * 1000.0));
      engines_->AviPlay();
      break;
    case playlist::kKindWindowsMedia:
      engines_->WmpStop(1);
      engines_->WmpPosSet(RoundHalfEven(start));
      engines_->WmpPlay();
      break;
    case playlist::kKindCdda:
      engines_->CdSeek(RoundHalfEven(start), 0);
      break;
    default:
      break;
  }
}

// Nothing for the reserved kind, which has no engine.
void botan::SeekBarDraw() {
  if (!Connected() || Kind() == playlist::kKindReserved) return;
  SeekBarShow(*face_, links_.skin, globals);
}

}  // namespace qrv::player
