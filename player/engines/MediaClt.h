// `MediaClt`: the Windows Media engine. Wraps the media player control on `MTEST` into the
// engine operations the playback controller, track sequencing and seeking call for media kind 5.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "player/engines/EngineTime.h"
#include "player/engines/MTEST.h"

namespace qrv::player {

class Face;
class QrvdLibrary;
struct PlaybackGlobals;

class MediaClt {
 public:
  // `face`, `playback` and `helper` outlive the engine. All calls run on the user-interface
  // thread. Without a bound helper library the minutes and seconds texts stay empty.
  MediaClt(Face& face, PlaybackGlobals& playback, const QrvdLibrary* helper = nullptr);
  ~MediaClt();
  MediaClt(const MediaClt&) = delete;
  MediaClt& operator=(const MediaClt&) = delete;

  // Opens `file` in the control (loading `MTEST` first), sets the seek-bar scale and the
  // information lines, and shows `MTEST` sized to the video for "avi" and "mpg" files. Returns
  // the length in whole seconds (0 when the file cannot be opened) and its minutes and seconds.
  std::int32_t WmpOpen(const QString& file, QString& minutes, QString& seconds);
  // Plays when the control is stopped or closed; during a section repeat a video shows again.
  void WmpPlay();
  // Stops and disables the control; `how` 0 also unloads `MTEST`.
  void WmpStop(std::int16_t how);
  // Stops the control (main window unload and its open command).
  void WmpRelease();
  // Playing: pause, play state 3. Paused: play, play state 1. Otherwise nothing.
  void WmpPauseToggle();
  // `how` 1 forward by `s` seconds when that stays within the length, 2 back by `s` when that
  // stays at 0 or later, 3 to `s`.
  void WmpStep(std::int16_t how, double s);
  // The position in whole seconds, with its minutes and seconds.
  std::int32_t WmpPosGet(QString& minutes, QString& seconds);
  // Moves to `s` seconds, only while the control is stopped.
  void WmpPosSet(double s);
  // The control's play state; closed (6) while `MTEST` is unloaded.
  int WmpPlayState() const;
  // The exact length and position; zeros while `MTEST` is unloaded.
  ExactTimes WmpExactTimes() const;

  // The loaded form; null while unloaded.
  MTEST* Form() const { return form_.get(); }

 private:
  MTEST& FormLoad();
  mediaplayer::MediaPlayer* Control() const;  // null while `MTEST` is unloaded
  void InfoLinesShow(const QString& file, const mediaplayer::MediaPlayer& control);
  void VideoFormShow(mediaplayer::MediaPlayer& control);

  Face& face_;
  PlaybackGlobals& playback_;
  const QrvdLibrary* helper_;    // splits times into minutes and seconds
  std::unique_ptr<MTEST> form_;  // `MTEST`, loaded on first use, unloaded by WmpStop(0)
};

}  // namespace qrv::player
