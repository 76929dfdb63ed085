// The media-kind rule: which engine plays a file, decided from the end of its name.
#pragma once

#include <QString>

namespace qrv::playlist {

// Media kinds handed out by the play list model.
enum MediaKind : qint16 {
  kKindNone = 0,
  kKindMp3 = 1,
  kKindMidi = 2,
  kKindWave = 3,
  kKindAvi = 4,
  kKindWindowsMedia = 5,
  kKindCdda = 6,
  kKindReserved = 10,
};

// The mode badge of a kind ("MP3", "MID", "WAV", "AVI", "WMA", "CDA"); empty for the others.
constexpr const char* KindBadge(int kind) {
  constexpr const char* kBadges[] = {"", "MP3", "MID", "WAV", "AVI", "WMA", "CDA"};
  return kind >= kKindNone && kind <= kKindCdda ? kBadges[kind] : "";
}

// Settings and probes that change how a file is played.
struct KindSwitches {
  bool waveAsMp3 = false;  // "WAVEWMA" is 1: WAVE files go to the MP3 engine
  bool notMci = false;     // "NOTMCI": MIDI, WAVE and AVI go to the Windows Media engine
  bool wmpPresent = true;  // the media player control can play (always, on this platform)
};

// The two columns of the rule: a single file given to play, or an entry of the play list.
enum class KindColumn { Single, Entry };

enum class KindVerdict {
  Media,     // a playable file of `kind`
  Refused,   // a Windows Media file while that engine is missing
  ListFile,  // a list file (".qrv", ".m3u", ".m3u8") to read
  NotMedia,  // any other name
};

struct KindResult {
  KindVerdict verdict = KindVerdict::NotMedia;
  qint16 kind = kKindNone;  // set for KindVerdict::Media
};

// True for the names of list files: ending in "qrv" or "m3u" (the last three characters), or in
// "m3u8"; any case.
bool IsListFileName(const QString& name);

// Decides by the last three characters of `name`, ignoring case; no dot is needed.
KindResult MediaKindOf(const QString& name, KindColumn column, const KindSwitches& switches);

// True for names a list file may hold as entries: every media ending but "mov", any case.
bool IsListedMediaName(QStringView name);

// The groups the drive search, its XML list and the list editor sort media files into.
enum class SearchGroup {
  None,          // a name the search does not collect
  Midi,          // "mid"
  Wave,          // "wav"
  Avi,           // "avi"
  Mp3,           // "mp3"
  OtherMpeg,     // "mp1", "mp2", "rmp": collected, in none of the editor's categories
  WindowsMedia,  // "asf", "wma", "mpg"
};

// The group of `name` by its last three characters, ignoring case as MediaKindOf does; no dot
// is needed. The player's "rmi" and "mov" and the list files belong to none.
SearchGroup SearchGroupOf(QStringView name);

}  // namespace qrv::playlist
