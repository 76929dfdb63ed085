// What the main window asks of playback control: its operations and the state its handlers read.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "player/startup/CommandLine.h"

namespace qrv::player {

// Implemented by playback control; the main window holds it without owning it. Until one is
// installed the buttons, drops and the seek bar do nothing. Every call runs on the
// user-interface thread and may let pending window events run.
class Transport {
 public:
  virtual ~Transport() = default;

  // Buttons and the seek bar.
  virtual void PlayStart() = 0;
  virtual void PlayStop() = 0;
  virtual void PauseToggle() = 0;
  virtual void StepForward() = 0;
  virtual void StepBack() = 0;
  virtual void TrackSkip(std::int16_t direction) = 0;  // 1 next, 2 previous
  // A step of `seconds` as the step buttons make it (1 forward, 2 back), whatever step the
  // buttons are set to.
  virtual void SeekStep(std::int16_t direction, std::int32_t seconds) = 0;
  virtual void SeekTo(std::int32_t x) = 0;  // x in pixels of the seek bar
  virtual void SectionMark(std::int32_t x) = 0;
  virtual void Mp3StepPitchSet(std::int16_t step) = 0;  // 4 while `ffb` is held, 1 after

  // Opening: the dropped names in the order the drop handler gives them, and the command-line
  // target of start-up.
  virtual void DropOpen(const QStringList& names) = 0;
  virtual void CommandLineOpen(const OpenTarget& target) = 0;

  // `TCLOCK`: the status tick.
  virtual void StatusTick() = 0;

  // Unload: close what plays, the CD and the media player control, empty the play list, free
  // the MP3 library.
  virtual void MediaClose() = 0;
  virtual void CdClose() = 0;
  virtual void WmpRelease() = 0;
  virtual void PlayListEmpty() = 0;
  virtual void Mp3Free() = 0;

  // State the main window's handlers read.
  virtual std::int16_t PlayMode() const = 0;        // 0 single file, 1 play list, 2 audio CD
  virtual std::int32_t EntryNumber() const = 0;     // current entry, 1-based
  virtual QString CurrentFile() const = 0;          // FileGet(play mode, entry number)
  virtual std::int32_t CurrentKind() const = 0;     // TypeGet(play mode, entry number); 0 none
  virtual double SeekBarScale() const = 0;          // seek-bar pixels per second
  virtual std::int32_t Mp3EngineState() const = 0;  // the MP3 library's state; 1 playing
  // The analyzer's frame counter since the last call; the counter becomes 0.
  virtual std::int32_t FrameCounterTake() = 0;
};

}  // namespace qrv::player
