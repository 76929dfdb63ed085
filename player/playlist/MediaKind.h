// The media-ending table: one row per file ending, saying for each reader of a name's ending
// (the play list, list files, the drive search, the editor, the open dialog, drops and auto
// play) what it makes of the file; and the media-kind rule that decides which engine plays it.
#pragma once

#include <QString>
#include <span>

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
  kKindReserved = 10,  // a name kept as the current file that no engine starts
};

// The mode badge of a kind ("MP3", "MID", "WAV", "AVI", "WMA", "CDA"); empty for the others.
constexpr const char* KindBadge(int kind) {
  constexpr const char* kBadges[] = {"", "MP3", "MID", "WAV", "AVI", "WMA", "CDA"};
  return kind >= kKindNone && kind <= kKindCdda ? kBadges[kind] : "";
}

// How the files of an ending are played before the switches are applied, or that they are list
// files.
// Audio: a present-day sound format, played by the media player control with a badge of its own.
enum class EndingKind { Mp3, Midi, Wave, Avi, WindowsMedia, Movie, Audio, ListFile };

// The groups the drive search, its XML list and the list editor sort media files into.
enum class SearchGroup {
  None,          // a name the search does not collect
  Midi,          // "mid"
  Wave,          // "wav"
  Avi,           // "avi"
  Mp3,           // "mp3"
  OtherMpeg,     // "mp1", "mp2", "rmp": collected, in none of the editor's categories
  WindowsMedia,  // "asf", "wma", "mpg"
  Audio,         // "flac", "ogg", "opus", "m4a" and the other sound formats of EndingKind::Audio
};

// The rows of the menu's open dialog that offer an ending, in the dialog's order.
enum class OpenRow { None, Midi, Wave, Avi, Mp3, WindowsMedia, Audio, ListFile };

// One row of the ending table.
struct Ending {
  QStringView letters;  // lower case; a name ends in them in any case
  bool dotted;          // a dot must come before the letters (else none is needed)
  EndingKind kind;      // the engine before the switches, or a list file
  const char* badge;    // the badge a dropped file shows before it starts; null: none
  bool listed;          // a list file may hold it as an entry
  SearchGroup group;    // the drive search, its XML list, the editor's categories and drops
  bool browsed;         // the editor's file browser shows it
  OpenRow openRow;      // the row of the open dialog that offers it
  bool autoPlay;        // auto play starts it after "開く"
};

// The badge of the current file of `kind`: a sound format of its own shows its row's badge when
// the media player control plays it; every other file shows the badge of its kind.
const char* BadgeOf(int kind, QStringView name);

// Every row, in the table's order (the order the open dialog lists the endings of a row in).
std::span<const Ending> Endings();

// The list-file ending the save dialog offers first, so a play list is saved as ".m3u" unless
// the user picks another type.
inline constexpr QStringView kFirstSavedListEnding = u"m3u";

// The row `name` ends in, compared without case. Null for any other name.
const Ending* EndingOf(QStringView name);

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

// True for the names of list files: ending in "qrv", "m3u" or "m3u8", any case.
bool IsListFileName(const QString& name);

// Decides by the ending of `name`, ignoring case.
KindResult MediaKindOf(const QString& name, KindColumn column, const KindSwitches& switches);

// True for names a list file may hold as entries: every media ending but "mov", any case.
bool IsListedMediaName(QStringView name);

// The search group of `name` by its ending, ignoring case. The player's "rmi"
// and "mov" and the list files belong to none.
SearchGroup SearchGroupOf(QStringView name);

}  // namespace qrv::playlist
