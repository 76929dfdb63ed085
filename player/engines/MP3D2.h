// `MP3D2`: the MP3 engine. Wraps the decoder library's routines into the operations playback
// control, track sequencing and the main window's handlers call for media kind 1.
#pragma once

#include <QString>
#include <cstdint>

#include "player/engines/EngineLinks.h"
#include "player/engines/EngineTime.h"
#include "player/engines/Vbmp3Library.h"
#include "player/lyrics/mediakm.h"

namespace qrv::player {

class MP3D2 {
 public:
  // `library` and everything in `links` outlive the engine. All calls run on the user-interface
  // thread; playback runs inside the library, which is only polled.
  MP3D2(Vbmp3Routines& library, EngineLinks links);

  // Start-up (`Mp3EngineInit` through the player context's hook): loads the library from
  // `folder` and initialises it. A library or routine that cannot be loaded shows "MP3Err";
  // false then.
  static bool Mp3Init(Vbmp3Library& library, const QString& folder);
  // The main window's unload: frees the library (nothing when it is not loaded).
  static void Mp3Free(Vbmp3Routines& library);

  // Sends the decode options, opens `file` and sets the seek-bar scale from its length. A file
  // without a length shows "ファイルに異常があります。" and gives 0.
  std::int32_t Mp3Open(const QString& file, QString& minutes, QString& seconds);
  // Plays the open file `file` (the current entry): SSTP "_MP_1" with the ID3v1 title or
  // "_MP_2" without a tag; information line 1 "[file]", line 2 the tag's title.
  void Mp3Play(const QString& file);
  void Mp3Stop();
  void Mp3Close();
  // Playing: pause (play state 3). Paused: continue (1, or 4 with repeat). Stopped: nothing.
  void Mp3PauseToggle();
  // `how` 1 forward by `seconds` while that stays before the end, 2 back while that stays above
  // 0, 3 to `seconds`.
  void Mp3Step(std::int16_t how, std::int32_t seconds);
  // The play position (stored as the track position) with its texts.
  std::int32_t Mp3PosGet(QString& minutes, QString& seconds);
  // The decode options from the settings ("MP3x3" rate, "MP3x4" channels, 24000 Hz); a refusal
  // shows "error".
  void Mp3DecodeOptionSet();
  // Hands the track's ".txt" file (the name less its last four characters) to the library: the
  // lyrics-available flag, and with "MP3KASI" on the lyrics window, when it takes it.
  void Mp3LyricsSet(const QString& file);
  // Fast forward while the forward button is held (4), normal again (1).
  void Mp3StepPitchSet(std::int16_t n);

  // The library's version ("1.64") when its file is in the current directory, else empty.
  static QString Mp3VersionText(Vbmp3Routines& library);
  // The library's lyric lines around the play position of the open file, for the lyrics window;
  // returns the library's result (low 16 bits zero: no lines).
  static std::int32_t Mp3LyricsGet(Vbmp3Routines& library, mediakm::LyricsLines& lines);
  // The helper library's version ("1.2"); empty while it is not bound.
  QString HelperVersionText() const;
  // `text` up to its first NUL.
  static QString NulCut(const QString& text);

 private:
  Vbmp3Routines& library_;
  EngineLinks links_;
};

}  // namespace qrv::player
