// The face: the one interface through which engines and playback control draw on the main window.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "player/display/ANIMESYON.h"
#include "player/skin/BuiltInLayout.h"

class QWidget;

namespace qrv::player {

// Timers of the main window that playback control switches on and off.
enum class FaceTimer {
  Tclock,  // `TCLOCK`, 1000 ms: the status tick while a track plays
  Pmt,     // `PMT`, 50 ms: the spectrum analyzer while MP3 plays
};

// Items of the pop-up menu that playback control enables and disables.
enum class FaceMenuItem {
  NextPrev,   // "次の演奏" and "前の演奏"
  CdControl,  // "ＣＤ制御"
};

// The main window owns and implements the face; tests use a recording one. Every call runs on
// the user-interface thread. Drawing calls refresh what they change.
class Face {
 public:
  virtual ~Face() = default;

  // Information lines 1 to 4 of the panel; other line numbers are ignored (read as empty).
  virtual void InfoLineSet(int line, const QString& text) = 0;
  virtual QString InfoLine(int line) const = 0;
  // The title line's pass counter back to 0 (every play command does this).
  virtual void TitlePassReset() = 0;

  // Width of the seek bar `Pic` in pixels: the base of the seek-bar scale.
  virtual int SeekBarWidth() const = 0;

  // Switches a timer; a running timer keeps its phase when switched on again.
  virtual void TimerEnable(FaceTimer timer, bool on) = 0;
  virtual bool TimerEnabled(FaceTimer timer) const = 0;

  // The mode badge ("LOD", "MP3", "MID", "WAV", "AVI", "WMA", "CDA") in the analyzer box from
  // the badge file of the program folder; the error's description when the file is unreadable.
  virtual std::optional<QString> BadgeDraw(const QString& badge) = 0;

  // The clean face image taken again and every panel box repainted from it, the title box
  // shown, the empty seek bar drawn.
  virtual void PanelReset() = 0;
  // One box repainted from the clean face image at its own position.
  virtual void BoxRepaint(Control box) = 0;
  // Both track counters repainted from the clean face image, each as large as `PTRC1`.
  virtual void TrackCountersClear() = 0;

  // Panel text: revealed in three column sweeps into `PTRC1`, `PTRC2` or `p2` (their buffers
  // `PTRAC(0)`, `PTRAC(1)`, `P5`); restore flag 255 restores the face behind first. The sweeps
  // go on column by column after the call returns.
  virtual void RevealDraw(Control target, const QString& text, std::int32_t restoreFlag) = 0;
  // Both track counters in the plain text colour.
  virtual void TrackNoDraw(const QString& number, const QString& count) = 0;
  // Gradient text into the elapsed-time, total-time or frame-rate box.
  virtual void GradTextDraw(display::GradMember member, const QString& text) = 0;
  // The box's clean background restored column by column.
  virtual void WipeRestore(Control target) = 0;
  // The status tick's time display: face background, then gradient or plain text.
  virtual void TimeShow(display::GradMember member, const QString& text) = 0;

  // The seek bar `Pic`: repainted from the clean face image, a line in a colour (COLORREF)
  // from (x1, y1) up to, not including, (x2, y2), the position marker, and one refresh.
  virtual void SeekBarClear() = 0;
  virtual void SeekBarLine(int x1, int y1, int x2, int y2, std::int32_t color) = 0;
  virtual void SeekMarkDraw(std::int32_t centerX, std::int16_t r, std::int16_t lastRow,
                            std::int32_t color) = 0;
  virtual void SeekBarRefresh() = 0;

  // Enables or disables items of the pop-up menu (nothing while no menu exists).
  virtual void MenuItemEnable(FaceMenuItem item, bool on) = 0;
  // Shows the lyrics window when it exists.
  virtual void LyricsWindowShow() = 0;
  // The main window: owner of dialogs and anchor of the video windows (null in tests).
  virtual QWidget* OwnerWindow() = 0;
};

}  // namespace qrv::player
