// The face: the one interface through which engines and playback control draw on the main window.
#pragma once

#include <QString>

namespace qrv::player {

// Timers of the main window that playback control switches on and off.
enum class FaceTimer {
  Tclock,  // `TCLOCK`, 1000 ms: the status tick while a track plays
  Pmt,     // `PMT`, 50 ms: the spectrum analyzer while MP3 plays
};

// The main window owns and implements the face; tests use a recording one. Every call runs on
// the user-interface thread.
class Face {
 public:
  virtual ~Face() = default;

  // Information lines 1 to 4 of the panel; other line numbers are ignored (read as empty).
  virtual void InfoLineSet(int line, const QString& text) = 0;
  virtual QString InfoLine(int line) const = 0;

  // Width of the seek bar `Pic` in pixels: the base of the seek-bar scale.
  virtual int SeekBarWidth() const = 0;

  // Switches a timer; a running timer keeps its phase when switched on again.
  virtual void TimerEnable(FaceTimer timer, bool on) = 0;
  virtual bool TimerEnabled(FaceTimer timer) const = 0;
};

}  // namespace qrv::player
