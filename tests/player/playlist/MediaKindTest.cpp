// The media-kind table: both columns, the three switches, and names that only look alike.
#include <gtest/gtest.h>

#include "platform/mci/DeviceKind.h"
#include "player/playlist/FileSearch.h"
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {
namespace {

struct Case {
  const char* name;
  KindSwitches sw;
  KindResult single;
  KindResult entry;
};

constexpr KindSwitches kOff{};
constexpr KindSwitches kWaveMp3{.waveAsMp3 = true};
constexpr KindSwitches kNoMci{.notMci = true};
constexpr KindSwitches kBoth{.waveAsMp3 = true, .notMci = true};
constexpr KindSwitches kNoWmp{.wmpPresent = false};

KindResult M(qint16 kind) { return {KindVerdict::Media, kind}; }
const KindResult kRefused{KindVerdict::Refused};
const KindResult kList{KindVerdict::ListFile};
const KindResult kNone{KindVerdict::NotMedia};

TEST(MediaKind, TableWithBothColumnsAndSwitches) {
  const Case cases[] = {
      {"/m/a.mp3", kOff, M(1), M(1)},
      {"/m/A.MP3", kOff, M(1), M(1)},
      {"/m/a.mp1", kOff, M(1), M(1)},
      {"/m/a.rmp", kOff, M(1), M(1)},
      {"/m/songmp3", kOff, M(1), M(1)},  // no dot needed
      {"/m/a.mid", kOff, M(2), M(2)},
      {"/m/a.RMI", kOff, M(2), M(2)},
      {"/m/a.mid", kNoMci, M(5), M(5)},
      {"/m/a.wav", kOff, M(3), M(3)},
      {"/m/a.wav", kWaveMp3, M(1), M(1)},
      {"/m/a.wav", kNoMci, M(1), M(5)},  // the two columns differ here
      {"/m/a.Wav", kBoth, M(1), M(1)},
      {"/m/a.wav ", kOff, kNone, kNone},  // a trailing blank
      {"/m/a.avi", kOff, M(4), M(4)},
      {"/m/a.avi", kNoMci, M(5), M(5)},
      {"/m/a.asf", kOff, M(5), M(5)},
      {"/m/a.WMA", kOff, M(5), M(5)},
      {"/m/a.mp2", kOff, M(5), M(5)},
      {"/m/a.mpg", kOff, M(5), M(5)},
      {"/m/a.wma", kNoWmp, kRefused, kRefused},
      {"/m/a.mov", kOff, M(5), kNone},
      {"/m/a.MOV", kNoWmp, kRefused, kNone},
      {"/m/a.flac", kOff, M(5), M(5)},
      {"/m/a.Opus", kNoMci, M(5), M(5)},
      {"/m/a.ogg", kWaveMp3, M(5), M(5)},
      {"/m/a.M4A", kNoWmp, kRefused, kRefused},
      {"/m/landscape", kOff, kNone, kNone},  // the sound formats need their dot
      {"/m/a.wv", kOff, M(5), M(5)},
      {"/m/a.qrv", kOff, kList, kList},
      {"/m/a.M3U", kOff, kList, kList},
      {"/m/a.m3u8", kOff, kList, kList},
      {"/m/a.M3U8", kNoWmp, kList, kList},
      {"/m/a.m3u8 ", kOff, kNone, kNone},
      {"/m/a.u8", kOff, kNone, kNone},
      {"/m/a.mp3x", kOff, kNone, kNone},
      {"/m/a.txt", kOff, kNone, kNone},
      {"p3", kOff, kNone, kNone},
      {"", kOff, kNone, kNone},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    const KindResult single = MediaKindOf(name, KindColumn::Single, c.sw);
    const KindResult entry = MediaKindOf(name, KindColumn::Entry, c.sw);
    EXPECT_EQ(single.verdict, c.single.verdict) << c.name;
    EXPECT_EQ(single.kind, c.single.kind) << c.name;
    EXPECT_EQ(entry.verdict, c.entry.verdict) << c.name;
    EXPECT_EQ(entry.kind, c.entry.kind) << c.name;
  }
}

// The search, its XML list and the editor sort by the same endings in any case.
TEST(MediaKind, SearchGroupsOfEndingsInAnyCase) {
  const struct {
    const char* name;
    SearchGroup group;
  } cases[] = {
      {"/m/a.mid", SearchGroup::Midi},
      {"/m/Song.Mid", SearchGroup::Midi},
      {"/m/a.WAV", SearchGroup::Wave},
      {"/m/a.aVi", SearchGroup::Avi},
      {"/m/UPPER.MP3", SearchGroup::Mp3},
      {"/m/songmp3", SearchGroup::Mp3},
      {"/m/a.MP1", SearchGroup::OtherMpeg},
      {"/m/a.mp2", SearchGroup::OtherMpeg},
      {"/m/a.Rmp", SearchGroup::OtherMpeg},
      {"/m/a.ASF", SearchGroup::WindowsMedia},
      {"/m/a.wma", SearchGroup::WindowsMedia},
      {"/m/a.Mpg", SearchGroup::WindowsMedia},
      {"/m/a.FLAC", SearchGroup::Audio},
      {"/m/a.ape", SearchGroup::Audio},
      {"/m/shape", SearchGroup::None},
      {"/m/a.rmi", SearchGroup::None},
      {"/m/a.mov", SearchGroup::None},
      {"/m/a.m3u", SearchGroup::None},
      {"/m/a.mp3 ", SearchGroup::None},
      {"/m/a.mp3x", SearchGroup::None},
      {"p3", SearchGroup::None},
      {"", SearchGroup::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SearchGroupOf(QString::fromUtf8(c.name)), c.group) << c.name;
}

// The three spellings of an ending every reader must take alike, and, where the ending needs no
// dot, the ending without one.
QStringList Spellings(const char* ending, bool dotted = false) {
  const QString lower = QString::fromLatin1(ending);
  const QString mixed = lower.left(1).toUpper() + lower.mid(1);
  QStringList names{QStringLiteral("/m/a.") + lower, QStringLiteral("/m/a.") + lower.toUpper(),
                    QStringLiteral("/m/a.") + mixed};
  if (!dotted) names << QStringLiteral("/m/song") + lower;
  return names;
}

// What each reader of the endings takes, ending by ending: the play list model (a file given
// alone and a list entry, no switches on), the list-file reader, the drive search with its
// groups, and the names of list files.
TEST(MediaKind, EveryReaderOfTheEndingsTakesTheseEndings) {
  const struct {
    const char* ending;
    KindResult single;
    KindResult entry;
    bool listed;  // an entry a list file may hold
    SearchGroup group;
    bool listFile;
  } rows[] = {
      {"mp3", M(1), M(1), true, SearchGroup::Mp3, false},
      {"mp1", M(1), M(1), true, SearchGroup::OtherMpeg, false},
      {"rmp", M(1), M(1), true, SearchGroup::OtherMpeg, false},
      {"mid", M(2), M(2), true, SearchGroup::Midi, false},
      {"rmi", M(2), M(2), true, SearchGroup::None, false},
      {"wav", M(3), M(3), true, SearchGroup::Wave, false},
      {"avi", M(4), M(4), true, SearchGroup::Avi, false},
      {"asf", M(5), M(5), true, SearchGroup::WindowsMedia, false},
      {"wma", M(5), M(5), true, SearchGroup::WindowsMedia, false},
      {"mpg", M(5), M(5), true, SearchGroup::WindowsMedia, false},
      {"mp2", M(5), M(5), true, SearchGroup::OtherMpeg, false},
      {"mov", M(5), kNone, false, SearchGroup::None, false},
      {"flac", M(5), M(5), true, SearchGroup::Audio, false},
      {"ogg", M(5), M(5), true, SearchGroup::Audio, false},
      {"oga", M(5), M(5), true, SearchGroup::Audio, false},
      {"opus", M(5), M(5), true, SearchGroup::Audio, false},
      {"m4a", M(5), M(5), true, SearchGroup::Audio, false},
      {"aac", M(5), M(5), true, SearchGroup::Audio, false},
      {"mka", M(5), M(5), true, SearchGroup::Audio, false},
      {"wv", M(5), M(5), true, SearchGroup::Audio, false},
      {"mpc", M(5), M(5), true, SearchGroup::Audio, false},
      {"ape", M(5), M(5), true, SearchGroup::Audio, false},
      {"qrv", kList, kList, false, SearchGroup::None, true},
      {"m3u", kList, kList, false, SearchGroup::None, true},
      {"m3u8", kList, kList, false, SearchGroup::None, true},
      // endings only the device layer, the skin or nobody knows
      {"midi", kNone, kNone, false, SearchGroup::None, false},
      {"kar", kNone, kNone, false, SearchGroup::None, false},
      {"cue", kNone, kNone, false, SearchGroup::None, false},
      {"qrk", kNone, kNone, false, SearchGroup::None, false},
      {"mp4", kNone, kNone, false, SearchGroup::None, false},
      {"txt", kNone, kNone, false, SearchGroup::None, false},
  };
  for (const auto& row : rows) {
    const Ending* ending = EndingOf(QStringLiteral("/m/a.") + QString::fromLatin1(row.ending));
    for (const QString& name : Spellings(row.ending, ending && ending->dotted)) {
      SCOPED_TRACE(name.toStdString());
      const KindResult single = MediaKindOf(name, KindColumn::Single, kOff);
      const KindResult entry = MediaKindOf(name, KindColumn::Entry, kOff);
      EXPECT_EQ(single.verdict, row.single.verdict);
      EXPECT_EQ(single.kind, row.single.kind);
      EXPECT_EQ(entry.verdict, row.entry.verdict);
      EXPECT_EQ(entry.kind, row.entry.kind);
      EXPECT_EQ(IsListedMediaName(name), row.listed);
      EXPECT_EQ(SearchGroupOf(name), row.group);
      EXPECT_EQ(IsSearchedMediaName(name), row.group != SearchGroup::None);
      EXPECT_EQ(IsListFileName(name), row.listFile);
    }
  }
}

// The table's own promises: endings in lower case, found at the end of a name in any case (and
// without a dot where none is needed), and none the end of another, so a name fits one row at
// most.
TEST(MediaKind, EachNameFitsOneRowAtMost) {
  for (const Ending& row : Endings()) {
    const QString letters = row.letters.toString();
    SCOPED_TRACE(letters.toStdString());
    EXPECT_EQ(letters, letters.toLower());
    for (const QString& name : Spellings(row.letters.toLatin1().constData(), row.dotted))
      EXPECT_EQ(EndingOf(name), &row) << name.toStdString();
    if (row.dotted) {
      EXPECT_EQ(EndingOf(QStringLiteral("/m/song") + letters), nullptr);
      EXPECT_EQ(EndingOf(letters), nullptr);
    }
    EXPECT_EQ(EndingOf(letters + u' '), nullptr);
    EXPECT_EQ(EndingOf(letters + u'x'), nullptr);
    for (const Ending& other : Endings()) {
      if (&other == &row) continue;
      EXPECT_FALSE(row.letters.endsWith(other.letters, Qt::CaseInsensitive))
          << other.letters.toLatin1().constData();
    }
  }
  EXPECT_EQ(EndingOf(u""), nullptr);
}

// A sound format keeps its own badge while the media player control plays it; MIDI played by that
// control (the "NOTMCI" switch) keeps the control's badge.
TEST(MediaKind, BadgeOfTheCurrentFile) {
  const struct {
    int kind;
    const char* name;
    const char* badge;
  } cases[] = {
      {kKindWindowsMedia, "/m/a.flac", "AUD"},
      {kKindWindowsMedia, "/m/A.M4A", "AUD"},
      {kKindWindowsMedia, "/m/a.wma", "WMA"},
      {kKindWindowsMedia, "/m/a.mid", "WMA"},
      {kKindMp3, "/m/a.mp3", "MP3"},
      {kKindMp3, "/m/a.flac", "MP3"},
      {kKindCdda, "", "CDA"},
      {kKindNone, "/m/a.flac", ""},
      {kKindReserved, "/m/a.ogg", ""},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(BadgeOf(c.kind, QString::fromUtf8(c.name)), c.badge) << c.kind << c.name;
}

// Every ending the player plays through a sound device is one the device layer also knows by
// itself, for the device that engine opens.
TEST(MediaKind, DeviceEndingsAreKnownToTheDeviceLayer) {
  for (const Ending& row : Endings()) {
    const QString name = QStringLiteral("/m/a.") + row.letters.toString().toUpper();
    const QString device = mci::DeviceTypeForFile(name);
    switch (row.kind) {
      case EndingKind::Midi:
        EXPECT_EQ(device, QLatin1String(mci::kSequencer)) << name.toStdString();
        break;
      case EndingKind::Wave:
        EXPECT_EQ(device, QLatin1String(mci::kWaveAudio)) << name.toStdString();
        break;
      case EndingKind::Avi:
        EXPECT_EQ(device, QLatin1String(mci::kAviVideo)) << name.toStdString();
        break;
      default:
        EXPECT_TRUE(device.isEmpty()) << name.toStdString();
        break;
    }
  }
}

}  // namespace
}  // namespace qrv::playlist
