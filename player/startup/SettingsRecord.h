// The settings record: the live settings every part of the player reads.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace qrv::player {

// Zero-filled at start; the settings store fills it at start-up. Flags are 16-bit, 1 = on.
struct SettingsRecord {
  std::int16_t repeatOn = 0;         // "MIDIRUP" (flag 0): repeat the track or list
  std::int16_t seekStep5 = 0;        // "MIDISKIP" (flag 1): step buttons move 5 s
  std::int16_t highSpeedMode = 0;    // "MP3LIMIT" (flag 2): high-speed analyzer routine
  std::int16_t autoPlay = 0;         // "MIDIxx" (flag 3): play as soon as a file is opened
  std::int16_t aviFullScreen = 0;    // "MP3RUP" (flag 4), saved to "AVIANARAI": AVI full screen
  std::int16_t doubleSpeedSeek = 0;  // "MP3x1" (flag 5), saved to "MPSEEK": pitch 4 on held ffb
  std::int16_t frameRateShow = 0;    // "MP3x2" (flag 6): menu check only
  std::int16_t introMode = 0;        // "PROINT" (flag 10): play only the start of each entry
  std::int16_t seekClickOn = 0;      // "CGSEEK" (flag 11): click on the seek bar seeks
  std::int16_t analyzerOff = 0;      // "CGBITBLT" (flag 12): analyzer timer draws nothing
  std::int16_t formFixed = 0;        // "CGKOTEI" (flag 15): main window cannot be dragged
  std::int16_t topMost = 0;          // "CGTEMAE" (flag 16): windows stay on top
  std::int16_t skinOn = 0;           // "CGxx" (flag 17): the skin file is used
  std::int16_t lyricsAuto = 0;       // "MP3KASI" (flag 18): look for lyrics automatically
  std::int16_t dockFollow = 0;       // "LISTKASI" (flag 20): docked windows follow
  std::int16_t waveAsMp3 = 0;        // "WAVEWMA" (flag 23): WAVE plays in the MP3 engine
  std::int16_t midiTempoOn = 0;      // "MIDIPRO": MIDI tempo change on
  std::int16_t trackNotice = 0;      // "NOTIFY": a desktop notification when a track starts
  std::int32_t mp3Rate = 0;          // "MP3x3": 0 = 1/1, 1 = 1/2, 2 = 1/4
  std::int32_t mp3Channel = 0;       // "MP3x4": 0 stereo, 1 mono
  std::int16_t bottomMost = 0;       // "CGLAST": windows attached to the desktop
  std::int32_t analyzerPeriod = 0;   // "SP_SPEC": high-speed analyzer period in ms
  std::int16_t analyzerKind = 0;     // "SPECTRAM": analyzer style code
  QString cdDrive;                   // "CD-ROM": CD drive (device path or CUE sheet); empty = none
  std::int16_t volume = 0;           // "VOLUME": output volume in percent, 0..100
  std::int16_t gradientText = 0;     // "MOJIGR": panel texts in the gradient table
  std::int16_t titleMode = 0;        // "JMODE": 0 standard title line, other = scrolling
  std::int16_t titleInterval = 0;    // "JSPD": title line timer interval in ms
  QString fontName;                  // "Font" "Name": font of all panel texts
  bool fontBold = false;             // "Font" "Bool": bold panel texts
  std::int16_t rainbowAnalyzer = 0;  // "Color" "HAL1": analyzer table is the rainbow
  std::int16_t rainbowInfo = 0;      // "Color" "HAL2": info table is the rainbow
  std::int32_t textColor = 0;        // "Color" "LCOLOR": text colour, info gradient start
  std::int32_t infoColorEnd = 0;     // "Color" "RCOLOR": info gradient end
  std::int32_t analyzerColorStart = 0;  // "Color" "JCOLOR": analyzer gradient start
  std::int32_t analyzerColorEnd = 0;    // "Color" "KCOLOR": analyzer gradient end
  QString skinFile;                     // "Skin" "File": path of the chosen skin file
  bool notMci = false;                  // "NOTMCI": MIDI, WAVE, AVI go to the media player engine
  bool wmpPresent = false;              // the media player control is available (start-up)
  bool isNT = false;                    // the system is of the NT family (start-up)
  QString skinImageFile;                // path of the skin's face picture (start-up)
  std::int16_t id3v1First = 0;  // "ID3V1FIRST": an MP3 file's ID3v1 texts win over its ID3v2 ones
  std::int16_t replayGain = 0;  // "REPLAYGAIN": 0 off, 1 track gain, 2 album gain

  bool operator==(const SettingsRecord&) const = default;
};

// Slots of the stored flag array, each named after the "QRVMAIN" key it mirrors.
namespace flag {
enum Slot : std::size_t {
  MIDIRUP,
  MIDISKIP,
  MP3LIMIT,
  MIDIxx,
  MP3RUP,
  MP3x1,
  MP3x2,
  WAVERUP,
  PRORUP,
  PRORUN,
  PROINT,
  CGSEEK,
  CGBITBLT,
  CGSKRL,
  CGGAMEN,
  CGKOTEI,
  CGTEMAE,
  CGxx,
  MP3KASI,
  PROBAC,
  LISTKASI,
  ALLWMA,
  SPDLOW,
  WAVEWMA,
  kCount
};
}  // namespace flag

// The stored flag array: 24 flags mirroring keys of section "QRVMAIN".
inline constexpr int kStoredFlagCount = flag::kCount;
using StoredFlags = std::array<std::int16_t, kStoredFlagCount>;

// Values that have no effect on the player but are read and written back unchanged.
struct KeptSettings {
  QString dirDrive;           // "Dir" "Drive"
  QString dirDir;             // "Dir" "Dir"
  std::int16_t keyKst = 0;    // "KeyCode" "KST"
  std::int16_t keyOpen = 0;   // "KeyCode" "OPEN"
  std::int16_t mcodeRet = 0;  // "MCODE" "RET" (read only)
  std::int16_t mcodeTch = 0;  // "MCODE" "TCH" (read only)
  QString skinFile;           // "Skin" "File" as last read or saved

  bool operator==(const KeptSettings&) const = default;
};

}  // namespace qrv::player
