// The key table of "QRVPlay.ini": every key's section, spelling, default, range and its places
// in the load and in the save. Used by the settings store alone.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <limits>
#include <variant>

#include "player/Messages.h"
#include "player/startup/SettingsKeys.h"
#include "player/startup/SettingsRecord.h"
#include "player/startup/StrtMO.h"

namespace qrv::player::table {

// A slot of the stored flag array and the record field it is applied to (none for the slots
// that are only kept).
struct Flag {
  flag::Slot slot;
  std::int16_t SettingsRecord::*live = nullptr;
};
struct Zero {};      // written as "0" whatever is stored
struct AsLoaded {};  // the save takes the value from where the load put it
struct Stamp {};     // not loaded; the save writes the key's text default
struct OnItsOwn {};  // not loaded; read and written at once by the part that owns it

// Where a key's value goes on load, or comes from on save.
using Field =
    std::variant<AsLoaded, Flag, Zero, Stamp, OnItsOwn, std::int16_t SettingsRecord::*,
                 std::int32_t SettingsRecord::*, QString SettingsRecord::*, bool SettingsRecord::*,
                 std::int16_t KeptSettings::*, QString KeptSettings::*>;

// The values a loaded 16-bit key is kept within (a value outside is moved to the nearer end).
struct Range {
  int low = std::numeric_limits<int>::min();
  int high = std::numeric_limits<int>::max();
};

inline constexpr const char16_t* kMain = u"QRVMAIN";
inline constexpr const char16_t* kSystem = u"QRVSYSTEM";
inline constexpr const char16_t* kFont = u"Font";
inline constexpr const char16_t* kColor = u"Color";
inline constexpr const char16_t* kVga = u"VGA";
inline constexpr const char16_t* kOpen = u"Open";
inline constexpr int kNotSaved = -1;

struct Key {
  ini::Key name;
  const char16_t* section;
  const char16_t* key;
  Field field;                            // where the load puts the value
  int intDefault = 0;                     // integer keys
  const char16_t* textDefault = nullptr;  // text and boolean keys
  int saveAt = kNotSaved;                 // place in the save order
  const char16_t* savedKey = nullptr;     // spelling the save writes, when it differs
  Field savedFrom = AsLoaded{};           // where the save takes the value, when it differs
  Range range = {};
};

using R = SettingsRecord;
using K = KeptSettings;

// Every key of the settings file, in the order the load reads them; `saveAt` gives the order
// the save writes them in.
inline constexpr Key kKeys[] = {
    {ini::QRVSYSTEM_QRVVER, kSystem, u"QRVVER", Stamp{}, 0, kVersionStamp, 0},
    // the two build stamps: the toolkit and the compiler the player was built with
    {ini::QRVSYSTEM_QRVBUILD, kSystem, u"QRVBUILD", Stamp{}, 0, u"Qt " QT_VERSION_STR, 1},
    {ini::QRVSYSTEM_QRVBUILDSP, kSystem, u"QRVBUILDSP", Stamp{}, 0, u"" __VERSION__, 2},
    {ini::MIDIRUP, kMain, u"MIDIRUP", Flag{flag::MIDIRUP, &R::repeatOn}, 0, nullptr, 3},
    {ini::MIDISKIP, kMain, u"MIDISKIP", Flag{flag::MIDISKIP, &R::seekStep5}, 0, nullptr, 4},
    {ini::MIDIPRO, kMain, u"MIDIPRO", &R::midiTempoOn, 0, nullptr, 5},
    {ini::MP3LIMIT, kMain, u"MP3LIMIT", Flag{flag::MP3LIMIT, &R::highSpeedMode}, 1, nullptr, 6},
    {ini::MIDIxx, kMain, u"MIDIxx", Flag{flag::MIDIxx, &R::autoPlay}, 0, nullptr, 7},
    {ini::MP3RUP, kMain, u"MP3RUP", Flag{flag::MP3RUP, &R::aviFullScreen}, 0, nullptr, 8},
    {ini::MP3x1, kMain, u"MP3x1", Flag{flag::MP3x1, &R::doubleSpeedSeek}, 0, nullptr, 9},
    {ini::MP3x2, kMain, u"MP3x2", Flag{flag::MP3x2, &R::frameRateShow}, 0, nullptr, 10},
    {ini::MP3x3, kMain, u"MP3x3", &R::mp3Rate, 0, nullptr, 11},
    {ini::MP3x4, kMain, u"MP3x4", &R::mp3Channel, 0, nullptr, 12},
    {ini::WAVERUP, kMain, u"WAVERUP", Flag{flag::WAVERUP}, 0, nullptr, 13},
    {ini::PRORUP, kMain, u"PRORUP", Flag{flag::PRORUP}, 0, nullptr, 14},
    {ini::PRORUN, kMain, u"PRORUN", Flag{flag::PRORUN}, 0, nullptr, 15},
    {ini::PROINT, kMain, u"PROINT", Flag{flag::PROINT, &R::introMode}, 0, nullptr, 16},
    {ini::CGSEEK, kMain, u"CGSEEK", Flag{flag::CGSEEK, &R::seekClickOn}, 1, nullptr, 17},
    {ini::CGBITBLT, kMain, u"CGBITBLT", Flag{flag::CGBITBLT, &R::analyzerOff}, 0, nullptr, 18},
    {ini::CGSKRL, kMain, u"CGSKRL", Flag{flag::CGSKRL}, 0, nullptr, 19, nullptr, Zero{}},
    {ini::CGGAMEN, kMain, u"CGGAMEN", Flag{flag::CGGAMEN}, 0, nullptr, 20},
    {ini::CGKOTEI, kMain, u"CGKOTEI", Flag{flag::CGKOTEI, &R::formFixed}, 0, nullptr, 21},
    {ini::CGTEMAE, kMain, u"CGTEMAE", Flag{flag::CGTEMAE, &R::topMost}, 0, nullptr, 22},
    {ini::CGLAST, kMain, u"CGLAST", &R::bottomMost},  // written on its own when it changes
    {ini::CGxx, kMain, u"CGxx", Flag{flag::CGxx, &R::skinOn}, 0, nullptr, 23},
    {ini::SP_SPEC, kMain, u"SP_SPEC", &R::analyzerPeriod, 32, nullptr, 24},
    {ini::CD_ROM, kMain, u"CD-ROM", &R::cdDrive, 0, u"", 25},
    {ini::PROBAC, kMain, u"PROBAC", Flag{flag::PROBAC}, 0, nullptr, 26},
    {ini::MP3KASI, kMain, u"MP3KASI", Flag{flag::MP3KASI, &R::lyricsAuto}, 0, nullptr, 27},
    {ini::ALLWMA, kMain, u"ALLWMA", Flag{flag::ALLWMA}, 0, nullptr, 28, nullptr, Zero{}},
    {ini::SPDLOW, kMain, u"SPDLOW", Flag{flag::SPDLOW}, 0, nullptr, 29},
    {ini::WAVEWMA, kMain, u"WAVEWMA", Flag{flag::WAVEWMA, &R::waveAsMp3}, 0, nullptr, 30},
    {ini::LISTKASI, kMain, u"LISTKASI", Flag{flag::LISTKASI, &R::dockFollow}, 0, nullptr, 31},
    {ini::MOJIGR, kMain, u"MOJIGR", &R::gradientText, 0, nullptr, 34},
    {ini::Font_Name, kFont, u"Name", &R::fontName, 0, Messages::kDefaultFontName, 35, u"NAME"},
    {ini::Font_Bool, kFont, u"Bool", &R::fontBold, 0, u"False", 36},
    {ini::Color_HAL1, kColor, u"HAL1", &R::rainbowAnalyzer, 0, nullptr, 37},
    {ini::Color_HAL2, kColor, u"HAL2", &R::rainbowInfo, 0, nullptr, 38},
    {ini::MCODE_RET, u"MCODE", u"RET", &K::mcodeRet},
    {ini::MCODE_TCH, u"MCODE", u"TCH", &K::mcodeTch},
    {ini::SPECTRAM, kMain, u"SPECTRAM", &R::analyzerKind, 30},  // written on its own
    {ini::Color_LCOLOR, kColor, u"LCOLOR", &R::textColor, 16757940, nullptr, 39},
    {ini::Color_RCOLOR, kColor, u"RCOLOR", &R::infoColorEnd, 16757940, nullptr, 40},
    {ini::Color_JCOLOR, kColor, u"JCOLOR", &R::analyzerColorStart, 16711680, nullptr, 41,
     u"JColor"},
    {ini::Color_KCOLOR, kColor, u"KCOLOR", &R::analyzerColorEnd, 16777215, nullptr, 42, u"KColor"},
    {ini::Dir_Drive, u"Dir", u"Drive", &K::dirDrive, 0, u"", 43},
    {ini::Dir_Dir, u"Dir", u"Dir", &K::dirDir, 0, u"", 44},
    {ini::JMODE, kMain, u"JMODE", &R::titleMode, 1, nullptr, 32},
    {ini::JSPD, kMain, u"JSPD", &R::titleInterval, 300, nullptr, 33},
    {ini::Skin_File, u"Skin", u"File", &K::skinFile, 0, u"", 49, nullptr, &R::skinFile},
    {ini::KeyCode_KST, u"KeyCode", u"KST", &K::keyKst, 0, nullptr, 45},
    {ini::KeyCode_OPEN, u"KeyCode", u"OPEN", &K::keyOpen, 0, nullptr, 46},
    {ini::AVIANARAI, kMain, u"AVIANARAI", &R::aviFullScreen, 0, nullptr, 47},
    {ini::MPSEEK, kMain, u"MPSEEK", &R::doubleSpeedSeek, 0, nullptr, 48},
    {ini::NOTMCI, kMain, u"NOTMCI", &R::notMci, 0, u"0"},  // written on its own when toggled
    // written on its own when the changes pause and at close
    {.name = ini::VOLUME,
     .section = kMain,
     .key = u"VOLUME",
     .field = &R::volume,
     .intDefault = 100,
     .range = {0, 100}},
    {ini::NOTIFY, kMain, u"NOTIFY", &R::trackNotice, 0, nullptr, 50},
    // the SSTP sender reads these two; the options window writes them with its save
    {ini::SSTP_PORT, kMain, u"SSTP_PORT", OnItsOwn{}, 11000},
    {ini::SSTP_SET, kMain, u"SSTP_SET", OnItsOwn{}, 0},
    // the main window's place and the screen width it was taken on, written at close
    {ini::VGA_VGA, kVga, u"VGA", OnItsOwn{}, 0},
    {ini::VGA_Left, kVga, u"Left", OnItsOwn{}, 0},
    {ini::VGA_Top, kVga, u"Top", OnItsOwn{}, 0},
    // the folders the open dialog and the play-list editor's list dialogs start in
    {ini::Open_Folder, kOpen, u"Folder", OnItsOwn{}, 0, u""},
    {ini::Open_ListFolder, kOpen, u"ListFolder", OnItsOwn{}, 0, u""},
    // read before the windows start; the options window writes them with its save
    {ini::Desktop_Wayland, u"Desktop", u"Wayland", OnItsOwn{}, 0},
    {ini::Desktop_Scale, u"Desktop", u"Scale", OnItsOwn{}, 0},
    {ini::Desktop_Double, u"Desktop", u"Double", OnItsOwn{}, 0},
    // ID3 texts read as code page 932 whatever they look like; the options window writes it
    {ini::ID3_CP932, kMain, u"ID3CP932", OnItsOwn{}, 0},
    // an MP3 file's ID3v1 texts before its ID3v2 ones; ReplayGain 0 off, 1 track, 2 album
    {.name = ini::ID3V1FIRST,
     .section = kMain,
     .key = u"ID3V1FIRST",
     .field = &R::id3v1First,
     .saveAt = 51,
     .range = {0, 1}},
    {.name = ini::REPLAYGAIN,
     .section = kMain,
     .key = u"REPLAYGAIN",
     .field = &R::replayGain,
     .saveAt = 52,
     .range = {0, 2}},
};

// Row n of the table is the key named n, so a name finds its row at once.
static_assert(std::size(kKeys) == ini::kCount);
static_assert([] {
  for (std::size_t n = 0; n < std::size(kKeys); ++n)
    if (kKeys[n].name != n) return false;
  return true;
}());

constexpr const Key& Row(ini::Key name) { return kKeys[name]; }

}  // namespace qrv::player::table
