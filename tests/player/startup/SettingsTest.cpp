// Settings store: defaults, keys out of range, long values, flag mirrors and what a save touches.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/profile/SettingsNotice.h"
#include "platform/text/CodePage.h"
#include "player/startup/StrtMO.h"
#include "support/FailingFileCalls.h"
#include "support/FileCommits.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

using qrv::player::StrtMO;
namespace flag = qrv::player::flag;
using qrv::profile::IniTextRead;

namespace {

// Each test gets a fresh temporary home for QRVPlay.ini, a catcher that records shown message
// texts instead of showing them, and one settings store.
class SettingsTest : public ::testing::Test {
 protected:
  // The text is stored as CP932 bytes and the optional is dereferenced, so every text passed here
  // has to be encodable in CP932.
  void Write(const QString& text) {
    home.write(QStringLiteral("QRVPlay.ini"), *qrv::text::ToCp932(text));
  }
  // Reads one key straight from the file, not from a store, and gives "<missing>" when the key is
  // absent so that an absent key differs from an empty value.
  QString Stored(const char* section, const char* key) {
    return IniTextRead(QString::fromLatin1(section), QString::fromLatin1(key),
                       QStringLiteral("<missing>"));
  }

  qrv::test::TempHome home;
  qrv::test::ScriptedMessages messages;
  StrtMO store;
};

}  // namespace

// An empty file must load with no message and every field at its default, e.g. analyzerPeriod 32,
// analyzerKind 30 and titleInterval 300.
TEST_F(SettingsTest, EmptyFileGivesTheDefaults) {
  Write(QString());
  store.SettingsLoad();
  const auto& r = store.record;
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_EQ(0, r.repeatOn);
  EXPECT_EQ(1, r.highSpeedMode);
  EXPECT_EQ(1, r.seekClickOn);
  EXPECT_EQ(32, r.analyzerPeriod);
  EXPECT_EQ(30, r.analyzerKind);
  EXPECT_EQ(1, r.titleMode);
  EXPECT_EQ(300, r.titleInterval);
  EXPECT_EQ(QStringLiteral("ＭＳ Ｐゴシック"), r.fontName);
  EXPECT_FALSE(r.fontBold);
  EXPECT_EQ(16757940, r.textColor);
  EXPECT_EQ(16757940, r.infoColorEnd);
  EXPECT_EQ(16711680, r.analyzerColorStart);
  EXPECT_EQ(16777215, r.analyzerColorEnd);
  EXPECT_FALSE(r.notMci);
  EXPECT_TRUE(r.cdDrive.isEmpty());
  EXPECT_EQ(100, r.volume);
  EXPECT_EQ(0, r.trackNotice);
}

// Every key of the table with a value other than its default.
const QString kEveryKey = QStringLiteral(
    "[QRVMAIN]\r\nMIDIRUP=1\r\nMIDISKIP=1\r\nMIDIPRO=1\r\nMP3LIMIT=0\r\nMIDIxx=1\r\nMP3RUP=1\r\n"
    "MP3x1=1\r\nMP3x2=1\r\nMP3x3=2\r\nMP3x4=1\r\nWAVERUP=1\r\nPRORUP=1\r\nPRORUN=1\r\nPROINT=1\r\n"
    "CGSEEK=0\r\nCGBITBLT=1\r\nCGSKRL=1\r\nCGGAMEN=1\r\nCGKOTEI=1\r\nCGTEMAE=1\r\nCGLAST=1\r\n"
    "CGxx=1\r\nSP_SPEC=64\r\nPROBAC=1\r\nMP3KASI=1\r\nALLWMA=1\r\nSPDLOW=1\r\nWAVEWMA=1\r\n"
    "LISTKASI=1\r\nMOJIGR=1\r\nSPECTRAM=12\r\nJMODE=0\r\nJSPD=100\r\nAVIANARAI=1\r\nMPSEEK=1\r\n"
    "NOTMCI=True\r\nVOLUME=37\r\nNOTIFY=1\r\n"
    "[Font]\r\nName=IPAPGothic\r\nBool=True\r\n"
    "[Color]\r\nHAL1=1\r\nHAL2=1\r\nLCOLOR=255\r\nRCOLOR=65280\r\nJCOLOR=123\r\nKCOLOR=456\r\n"
    "[MCODE]\r\nRET=7\r\nTCH=8\r\n[Dir]\r\nDrive=/music\r\nDir=/music/jazz\r\n"
    "[Skin]\r\nFile=/skins/a.qrk\r\n[KeyCode]\r\nKST=3\r\nOPEN=4\r\n");

// One value out of its 16-bit range, early, in the middle or last, in a flag, a record field
// or a kept value: that key alone takes its default, every other key loads as stored, one
// message names the key, and a save followed by a load gives the same settings again.
TEST_F(SettingsTest, AValueOutOfRangeDefaultsOnlyItsOwnKey) {
  // Every key gets a non-default value, so that one key falling back to its default shows in the
  // comparison.
  Write(kEveryKey);
  StrtMO stored;
  stored.SettingsLoad();
  ASSERT_TRUE(messages.texts.isEmpty());
  // The baseline must load without a message and with repeatOn at 1 before any case is compared
  // with it.
  ASSERT_EQ(1, stored.record.repeatOn);
  using Fix = void (*)(StrtMO&);
  // Values just past either 16-bit end (32768, -32769) and far past it are tried; 65536 is also
  // rejected rather than wrapping round to 0.
  const struct Case {
    const char* section;
    const char* key;
    const char* value;
    Fix fix;  // what the key's default changes against `stored`
  } cases[] = {
      {"QRVMAIN", "MIDIRUP", "40000", [](StrtMO& s) { s.flags[flag::MIDIRUP] = 0; }},
      {"QRVMAIN", "MP3LIMIT", "70000", [](StrtMO& s) { s.flags[flag::MP3LIMIT] = 1; }},
      {"QRVMAIN", "CGSEEK", "-40000", [](StrtMO& s) { s.flags[flag::CGSEEK] = 1; }},
      {"QRVMAIN", "CGLAST", "32768", [](StrtMO& s) { s.record.bottomMost = 0; }},
      {"QRVMAIN", "SPECTRAM", "99999", [](StrtMO& s) { s.record.analyzerKind = 30; }},
      {"QRVMAIN", "JSPD", "70000", [](StrtMO& s) { s.record.titleInterval = 300; }},
      {"Color", "HAL2", "-32769", [](StrtMO& s) { s.record.rainbowInfo = 0; }},
      {"MCODE", "RET", "65536", [](StrtMO& s) { s.kept.mcodeRet = 0; }},
      {"KeyCode", "OPEN", "40000", [](StrtMO& s) { s.kept.keyOpen = 0; }},
      // its field then takes flag 5 as before
      {"QRVMAIN", "MPSEEK", "40000", [](StrtMO&) {}},
      {"QRVMAIN", "NOTIFY", "40000", [](StrtMO& s) { s.record.trackNotice = 0; }},  // the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case starts again from kEveryKey, so only its one key is out of range.
    auto doc = qrv::profile::IniDocument::FromText(kEveryKey);
    // SetValue has to find the section and key, or the case would test nothing.
    ASSERT_TRUE(doc.SetValue(c.section, c.key, c.value));
    Write(doc.Text());
    messages.texts.clear();
    // The expected state is the clean load with that one key put to its default.
    StrtMO expected = stored;
    c.fix(expected);
    // FlagsApply brings the record fields that mirror flags into line with them, so a fix that
    // changes only a flag also moves the field the load takes from it.
    expected.FlagsApply();

    StrtMO loaded;
    loaded.SettingsLoad();
    EXPECT_EQ(expected.flags, loaded.flags);
    EXPECT_TRUE(expected.record == loaded.record);
    EXPECT_TRUE(expected.kept == loaded.kept);
    // However many keys overflow, one message is shown; here exactly one key does.
    ASSERT_EQ(1, messages.texts.size());
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("INI:オーバーフローしました。")));
    // The message ends with the key written as "[section] key", e.g. "[MCODE] RET".
    EXPECT_TRUE(messages.texts[0].endsWith(QStringLiteral("[%1] %2").arg(c.section, c.key)))
        << messages.texts[0].toStdString();

    // The save writes the defaulted value back, so the following load finds that key in range.
    loaded.SettingsSave();  // what closing the options window stores
    messages.texts.clear();
    StrtMO reloaded;
    reloaded.SettingsLoad();
    expected.flags[flag::CGSKRL] = expected.flags[flag::ALLWMA] = 0;  // always saved as 0
    EXPECT_EQ(expected.flags, reloaded.flags);
    EXPECT_TRUE(expected.record == reloaded.record);
    EXPECT_TRUE(expected.kept == reloaded.kept);
  }
}

// Two keys overflow among keys in range: the message gives the fixed text, the file path, then one
// line per key in file order, all joined by CRLF.
TEST_F(SettingsTest, SeveralValuesOutOfRangeAreToldInOneMessage) {
  Write(QStringLiteral("[QRVMAIN]\r\nMIDIRUP=40000\r\nMIDISKIP=1\r\nJSPD=70000\r\nMP3x3=2\r\n"));
  store.SettingsLoad();
  ASSERT_EQ(1, messages.texts.size());
  EXPECT_EQ(QStringLiteral("INI:オーバーフローしました。次の設定は標準の値を使います。\r\n") +
                qrv::profile::SettingsFilePath() +
                QStringLiteral("\r\n[QRVMAIN] MIDIRUP\r\n[QRVMAIN] JSPD"),
            messages.texts[0]);
  // MIDIRUP fell back to its default, so repeatOn is 0, while MIDISKIP and MP3x3 are in range and
  // load as stored, giving seekStep5 1 and mp3Rate 2.
  EXPECT_EQ(0, store.record.repeatOn);
  EXPECT_EQ(1, store.record.seekStep5);
  EXPECT_EQ(1, store.record.highSpeedMode);
  // JSPD overflowed, so titleInterval takes its default 300.
  EXPECT_EQ(300, store.record.titleInterval);
  EXPECT_EQ(2, store.record.mp3Rate);
}

// Paths and folders of any length are stored and read back whole.
TEST_F(SettingsTest, LongPathsRoundTripWhole) {
  for (const int length : {300, 4000}) {
    SCOPED_TRACE(length);
    // The skin path has 7 + (length − 12) + 4 = length − 1 characters, e.g. 299 for 300; the
    // folder path has exactly length characters.
    const QString skin = QStringLiteral("/skins/") + QString(length - 12, u'ス') + ".qrk";
    const QString folder = QStringLiteral("/music/") + QString(length - 7, u'f');
    Write(QString());
    StrtMO saved;
    saved.SettingsLoad();
    saved.record.skinFile = skin;
    saved.kept.dirDir = folder;
    saved.SettingsSave();
    // The open folder is written on its own through a static call, apart from the full save.
    StrtMO::OpenFolderWrite(folder);
    StrtMO reloaded;
    reloaded.SettingsLoad();
    EXPECT_EQ(skin, reloaded.record.skinFile);
    EXPECT_EQ(folder, reloaded.kept.dirDir);
    EXPECT_EQ(folder, StrtMO::OpenFolderRead());
    // Choosing a skin writes Skin/File at once, with no full save; the file is read back directly
    // to show it.
    reloaded.SkinFileChoose(skin + "2");
    EXPECT_EQ(skin + "2", Stored("Skin", "File"));
  }
  // Neither length raises a message, so long values are not taken as overflow.
  EXPECT_TRUE(messages.texts.isEmpty());
}

// Values beyond 16 bits load without a message here, unlike the keys above: 100000 and 16777215
// fit these 32-bit fields.
TEST_F(SettingsTest, ThirtyTwoBitFieldsTakeLargeValues) {
  Write(QStringLiteral("[QRVMAIN]\r\nSP_SPEC=100000\r\n[Color]\r\nLCOLOR=16777215\r\n"));
  store.SettingsLoad();
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_EQ(100000, store.record.analyzerPeriod);
  EXPECT_EQ(16777215, store.record.textColor);
}

// The file stores AVIANARAI=1 yet the field loads as 0 beside MP3RUP=0, and the save writes 0 over
// the stored 1, so the key's own stored value does not decide the field.
TEST_F(SettingsTest, AviFullScreenFollowsItsFlagAndIsSavedFromIt) {
  Write(QStringLiteral("[QRVMAIN]\r\nAVIANARAI=1\r\nMP3RUP=0\r\n"));
  store.SettingsLoad();
  EXPECT_EQ(0, store.record.aviFullScreen);
  store.SettingsSave();
  EXPECT_EQ(QStringLiteral("0"), Stored("QRVMAIN", "AVIANARAI"));
}

// "True", "-1" and "2" read as true; "false", "0" and "abc" as false; on an NT system the field is
// true even with "False" stored.
TEST_F(SettingsTest, NotMciReadsBooleanTexts) {
  const struct {
    const char* stored;
    bool isNT;
    bool expected;
  } cases[] = {{"True", false, true}, {"-1", false, true}, {"false", false, false},
               {"0", false, false},   {"2", false, true},  {"abc", false, false},
               {"False", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Write(QStringLiteral("[QRVMAIN]\r\nNOTMCI=%1\r\n").arg(QLatin1String(c.stored)));
    StrtMO fresh;
    fresh.record.isNT = c.isNT;
    fresh.SettingsLoad();
    EXPECT_EQ(c.expected, fresh.record.notMci);
    fresh.SettingsSave();
    EXPECT_EQ(QString::fromLatin1(c.stored), Stored("QRVMAIN", "NOTMCI"));  // never saved
  }
}

// The tag order and the ReplayGain choice are read within their ranges and saved as read.
TEST_F(SettingsTest, TagOrderAndReplayGainAreReadWithinTheirRanges) {
  // ID3V1FIRST becomes 1 for any value of 1 or more; REPLAYGAIN is clamped to 0..2, so "7" gives
  // 2; "-1", "abc" and an empty value give 0 for both.
  const struct {
    const char* stored;
    int id3v1First, replayGain;
  } cases[] = {{"1", 1, 1}, {"2", 1, 2}, {"7", 1, 2}, {"-1", 0, 0}, {"abc", 0, 0}, {"", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Write(QStringLiteral("[QRVMAIN]\r\nID3V1FIRST=%1\r\nREPLAYGAIN=%1\r\n")
              .arg(QLatin1String(c.stored)));
    StrtMO fresh;
    fresh.SettingsLoad();
    EXPECT_EQ(c.id3v1First, fresh.record.id3v1First);
    EXPECT_EQ(c.replayGain, fresh.record.replayGain);
    fresh.SettingsSave();
    // The save writes the clamped number, so a stored "7" becomes "2".
    EXPECT_EQ(QString::number(c.replayGain), Stored("QRVMAIN", "REPLAYGAIN"));
  }
}

// The volume is kept within 0..100; a full save leaves its line alone, its own write changes it.
TEST_F(SettingsTest, VolumeIsReadWithinItsRangeAndWrittenOnItsOwn) {
  const struct {
    const char* stored;
    int expected;
  } cases[] = {{"40", 40}, {"0", 0}, {"100", 100}, {"150", 100}, {"-3", 0}, {"abc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Stored volumes are clamped into 0..100: "150" gives 100, "-3" gives 0, and the unparsable
    // "abc" gives 0.
    Write(QStringLiteral("[QRVMAIN]\r\nVOLUME=%1\r\n").arg(QLatin1String(c.stored)));
    StrtMO fresh;
    fresh.SettingsLoad();
    EXPECT_EQ(c.expected, fresh.record.volume);
    fresh.SettingsSave();
    // A full save leaves VOLUME as stored text, so "150" stays "150" though the record holds 100.
    EXPECT_EQ(QString::fromLatin1(c.stored), Stored("QRVMAIN", "VOLUME"));
  }
  // VolumeWrite clamps, writes the key at once and updates the record: 250 is written as "100" and
  // -1 as "0".
  for (const auto& [set, want] : {std::pair{55, "55"}, {250, "100"}, {-1, "0"}}) {
    store.VolumeWrite(set);
    EXPECT_EQ(QString::fromLatin1(want), Stored("QRVMAIN", "VOLUME")) << set;
    EXPECT_EQ(QString::fromLatin1(want).toInt(), store.record.volume);
  }
}

// The loaded 1s stay in flags 13 and 21 in memory; only the saved keys drop to 0.
TEST_F(SettingsTest, ScrollFlagIsReadButSavedAsZero) {
  Write(QStringLiteral("[QRVMAIN]\r\nCGSKRL=1\r\nALLWMA=1\r\n"));
  store.SettingsLoad();
  EXPECT_EQ(1, store.flags[13]);
  EXPECT_EQ(1, store.flags[21]);
  store.SettingsSave();
  EXPECT_EQ(QStringLiteral("0"), Stored("QRVMAIN", "CGSKRL"));
  EXPECT_EQ(QStringLiteral("0"), Stored("QRVMAIN", "ALLWMA"));
}

// Keys the save writes and finds in the file (MIDIRUP, Drive, KST) keep their loaded values,
// QRVVER is replaced by the store's own version, and missing keys such as the font and JColor get
// defaults; keys it does not write (CGLAST, SPECTRAM, NOTMCI, SSTP_PORT, [VGA], [FileList], the
// comment) stay as they were.
TEST_F(SettingsTest, SaveRewritesItsKeysAndLeavesTheOthers) {
  const QString before = QStringLiteral(
      "; my settings\r\n"
      "[QRVSYSTEM]\r\nQRVVER=old\r\n"
      "[QRVMAIN]\r\nCGLAST=1\r\nSPECTRAM=12\r\nNOTMCI=True\r\nSSTP_PORT=9801\r\nMIDIRUP=1\r\n"
      "[VGA]\r\nVGA=1280\r\nLeft=5\r\nTop=6\r\n"
      "[FileList]\r\nCOUNT=1\r\nLIST1=/music/a.mp3\r\n"
      "[Dir]\r\nDrive=/music\r\n[KeyCode]\r\nKST=3\r\n");
  Write(before);
  store.SettingsLoad();
  store.SettingsSave();
  EXPECT_EQ(QStringLiteral("RUREzavazLiteVer1.64"), Stored("QRVSYSTEM", "QRVVER"));
  EXPECT_EQ(QStringLiteral("1"), Stored("QRVMAIN", "MIDIRUP"));
  EXPECT_EQ(QStringLiteral("1"), Stored("QRVMAIN", "CGLAST"));
  EXPECT_EQ(QStringLiteral("12"), Stored("QRVMAIN", "SPECTRAM"));
  EXPECT_EQ(QStringLiteral("True"), Stored("QRVMAIN", "NOTMCI"));
  EXPECT_EQ(QStringLiteral("9801"), Stored("QRVMAIN", "SSTP_PORT"));
  EXPECT_EQ(QStringLiteral("/music"), Stored("Dir", "Drive"));
  EXPECT_EQ(QStringLiteral("3"), Stored("KeyCode", "KST"));
  // The font key is saved with the spelling NAME.
  EXPECT_EQ(QStringLiteral("ＭＳ Ｐゴシック"), Stored("Font", "NAME"));
  EXPECT_EQ(QStringLiteral("False"), Stored("Font", "Bool"));
  EXPECT_EQ(QStringLiteral("16711680"), Stored("Color", "JColor"));
  // The raw text is checked so that the untouched lines are shown to survive exactly, comment line
  // included.
  const QString after = qrv::text::DecodeFileText(home.read(QStringLiteral("QRVPlay.ini")));
  for (const char* kept : {"; my settings\r\n", "[VGA]\r\nVGA=1280\r\nLeft=5\r\nTop=6\r\n",
                           "[FileList]\r\nCOUNT=1\r\nLIST1=/music/a.mp3\r\n"})
    EXPECT_TRUE(after.contains(QString::fromUtf8(kept))) << kept;
}

// The window place and a chosen skin are each written in one replacement of the file.
TEST_F(SettingsTest, KeysThatBelongTogetherAreWrittenInOneReplacement) {
  Write(QStringLiteral("[QRVMAIN]\r\nCGxx=0\r\n[VGA]\r\nVGA=800\r\nLeft=1\r\nTop=2\r\n"));
  // FileCommits counts replacements of the file; each Take gives the count since the last, so 1
  // after each write means one replacement per write.
  qrv::test::FileCommits commits(home.file(QStringLiteral("QRVPlay.ini")));
  ASSERT_TRUE(commits.Watching());
  // The place is stored under the screen-layout key as "x,y" and read back with the same layout
  // and width.
  StrtMO::WindowPlaceWrite(QStringLiteral("1280x1024_0_0"), 1280, QPoint(10, 20));
  EXPECT_EQ(1, commits.Take());
  EXPECT_EQ(QPoint(10, 20), StrtMO::WindowPlaceRead(QStringLiteral("1280x1024_0_0"), 1280));
  EXPECT_EQ(QStringLiteral("10,20"), Stored("Screens", "1280x1024_0_0"));
  // Choosing a skin also sets CGxx from 0 to 1, and both keys land in the same replacement.
  store.SkinFileChoose(QStringLiteral("/skins/b.qrk"));
  EXPECT_EQ(1, commits.Take());
  EXPECT_EQ(QStringLiteral("1"), Stored("QRVMAIN", "CGxx"));
  EXPECT_EQ(QStringLiteral("/skins/b.qrk"), Stored("Skin", "File"));
}

// A skin chosen by a file name holding line feeds is not stored, by the choice or by the save
// of every setting, so the name cannot add keys of its own.
TEST_F(SettingsTest, ASkinNameWithLineFeedsAddsNoKeys) {
  Write(QStringLiteral("[Skin]\r\nFile=/skins/old.qrk\r\n"));
  store.SettingsLoad();
  // The name carries line feeds and a section header; neither the choice nor the save stores it,
  // so the old file name stays and SSTP_SET never appears.
  store.SkinFileChoose(QStringLiteral("/m/x\n[QRVMAIN]\nSSTP_SET=1\n[Skin]\nFile=/m/y.qrk"));
  store.SettingsSave();
  EXPECT_EQ(QStringLiteral("/skins/old.qrk"), Stored("Skin", "File"));
  EXPECT_EQ(QStringLiteral("<missing>"), Stored("QRVMAIN", "SSTP_SET"));
}

TEST_F(SettingsTest, SaveAndLoadRoundTripAndSaveUndoesRecordOnlyChanges) {
  // An empty file, so every change below is measured against the defaults.
  Write(QString());
  store.SettingsLoad();
  store.flags[0] = 1;  // a menu toggle changes both the flag and the record
  store.record.repeatOn = 1;
  store.record.introMode = 1;  // changed in the record only: a save undoes it
  store.record.fontName = QStringLiteral("IPAPGothic");
  store.record.fontBold = true;
  store.record.titleInterval = 100;
  store.record.textColor = 255;
  store.record.trackNotice = 1;
  store.record.skinFile = QStringLiteral("/skins/日本語.qrk");
  store.SettingsSave();
  // repeatOn survives the save because flags[0] was set along with it.
  EXPECT_EQ(1, store.record.repeatOn);
  EXPECT_EQ(0, store.record.introMode);

  StrtMO reloaded;
  // A fresh store reads back what the save wrote, the non-ASCII skin name included, and untouched
  // fields such as highSpeedMode keep their defaults.
  reloaded.SettingsLoad();
  EXPECT_EQ(1, reloaded.record.repeatOn);
  EXPECT_EQ(QStringLiteral("IPAPGothic"), reloaded.record.fontName);
  EXPECT_TRUE(reloaded.record.fontBold);
  EXPECT_EQ(100, reloaded.record.titleInterval);
  EXPECT_EQ(255, reloaded.record.textColor);
  EXPECT_EQ(1, reloaded.record.trackNotice);
  EXPECT_EQ(QStringLiteral("/skins/日本語.qrk"), reloaded.record.skinFile);
  EXPECT_EQ(1, reloaded.record.highSpeedMode);
}

TEST_F(SettingsTest, CdDriveEntryMustNameACdDrive) {
  // a disc image: a CUE sheet with its data file
  home.write(QStringLiteral("disc.bin"), QByteArray(2352 * 10, '\0'));
  const QByteArray sheet =
      "FILE \"disc.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n";
  const QString cue = home.write(QStringLiteral("disc.cue"), sheet);
  // the same image some 3,000 characters deep: the drive library gets the whole path
  QString deep;
  // Fourteen folders of 200 letters plus '/' add 14 × 201 = 2814 characters before the file name.
  for (int i = 0; i < 14; ++i) deep += QString(200, QChar(u'a' + i)) + u'/';
  home.write(deep + "disc.bin", QByteArray(2352 * 10, '\0'));
  const QString deepCue = home.write(deep + "disc.cue", sheet);
  // "C" and "/" have one character each; the two sheet paths are longer.
  for (const QString& entry : {QStringLiteral("C"), QStringLiteral("/"), cue, deepCue}) {
    SCOPED_TRACE(entry.size());
    Write(QStringLiteral("[QRVMAIN]\r\nCD-ROM=%1\r\n").arg(entry));
    StrtMO fresh;
    fresh.SettingsLoad();
    // An entry of one character loads as empty, a longer entry is kept as written.
    EXPECT_EQ(entry.size() > 1 ? entry : QString(), fresh.record.cdDrive);
  }
  // The image sheet checks as 4 and /dev/null as 0.
  EXPECT_EQ(4, StrtMO::CdDriveCheck(cue));
  EXPECT_EQ(0, StrtMO::CdDriveCheck(QStringLiteral("/dev/null")));
}

TEST_F(SettingsTest, UnreadableFileIsToldOnceAtStartAndNeverWritten) {
  const QByteArray before = "[QRVMAIN]\r\nMIDIRUP=1\r\nMP3LIMIT=0\r\n[FileList]\r\nCOUNT=1\r\n";
  home.write(QStringLiteral("QRVPlay.ini"), before);
  // Clears the record of notices already told, so the failure below is told here.
  qrv::profile::NoticesReset();
  {
    // Inside this block each open for reading fails with EACCES.
    qrv::test::FailingFileCalls locked({qrv::test::FailingFileCalls::Fail::OpenToRead}, EACCES);
    store.SettingsLoad();
    EXPECT_EQ(0, store.record.repeatOn);  // every setting at its default
    EXPECT_EQ(1, store.record.highSpeedMode);
    // After the failed read the save writes nothing, and a single key write reports false.
    store.SettingsSave();
    EXPECT_FALSE(qrv::profile::IniWrite("VGA", "Left", "10"));
  }
  // One message holds the fixed text, the file path and the system text for EACCES, each on its
  // own line.
  EXPECT_EQ(QStringList{QStringLiteral("設定ファイルを読み込めません。設定は保存されません。\r\n") +
                        qrv::profile::SettingsFilePath() + QStringLiteral("\r\n") +
                        qt_error_string(EACCES)},
            messages.texts);
  // The file keeps its bytes, the [FileList] section the store never handles included.
  EXPECT_EQ(before, home.read(QStringLiteral("QRVPlay.ini")));
}

TEST_F(SettingsTest, SaveIntoANewFileWritesTheKeysInTheirOrder) {
  // No file exists before the load, so the save writes every key it owns, and only those, in its
  // table order.
  store.SettingsLoad();
  store.SettingsSave();
  const QString text = qrv::text::DecodeFileText(home.read(QStringLiteral("QRVPlay.ini")));
  QStringList written;  // "section/key" in file order
  QString section;
  for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    // A line starting with '[' opens a section; any other line gives the key before '='.
    if (line.startsWith(u'['))
      section = line.mid(1, line.size() - 2);
    else
      written << section + u'/' + line.section(u'=', 0, 0);
  }
  // VOLUME, NOTMCI, CGLAST, SPECTRAM and the SSTP keys are not in the full save; they are written
  // by their own calls.
  const QStringList main =
      QStringLiteral(
          "MIDIRUP MIDISKIP MIDIPRO MP3LIMIT MIDIxx MP3RUP MP3x1 MP3x2 MP3x3 "
          "MP3x4 WAVERUP PRORUP PRORUN PROINT CGSEEK CGBITBLT CGSKRL CGGAMEN "
          "CGKOTEI CGTEMAE CGxx SP_SPEC CD-ROM PROBAC MP3KASI ALLWMA SPDLOW "
          "WAVEWMA LISTKASI JMODE JSPD MOJIGR AVIANARAI MPSEEK NOTIFY ID3V1FIRST "
          "REPLAYGAIN")
          .split(u' ');
  QStringList expected{QStringLiteral("QRVSYSTEM/QRVVER"), QStringLiteral("QRVSYSTEM/QRVBUILD"),
                       QStringLiteral("QRVSYSTEM/QRVBUILDSP")};
  for (const QString& key : main) expected << QStringLiteral("QRVMAIN/") + key;
  expected << QStringLiteral("Font/NAME") << QStringLiteral("Font/Bool")
           << QStringLiteral("Color/HAL1") << QStringLiteral("Color/HAL2")
           << QStringLiteral("Color/LCOLOR") << QStringLiteral("Color/RCOLOR")
           << QStringLiteral("Color/JColor") << QStringLiteral("Color/KColor")
           << QStringLiteral("Dir/Drive") << QStringLiteral("Dir/Dir")
           << QStringLiteral("KeyCode/KST") << QStringLiteral("KeyCode/OPEN")
           << QStringLiteral("Skin/File");
  EXPECT_EQ(expected, written);
}

// Keys read and written on their own, outside the load and the full save, by their names: each
// reads its default from an empty file, is written under its section and spelling, and reads
// back what was written.
TEST_F(SettingsTest, KeysOnTheirOwnUseTheirSectionSpellingAndDefault) {
  namespace ini = qrv::player::ini;
  const struct {
    ini::Key key;
    const char* section;
    const char* spelling;
    const char* byDefault;
    const char* value;
  } cases[] = {
      {ini::SSTP_PORT, "QRVMAIN", "SSTP_PORT", "11000", "9801"},
      {ini::SSTP_SET, "QRVMAIN", "SSTP_SET", "0", "1"},
      {ini::VGA_VGA, "VGA", "VGA", "0", "1280"},
      {ini::VGA_Left, "VGA", "Left", "0", "-20"},
      {ini::VGA_Top, "VGA", "Top", "0", "30"},
      {ini::Open_Folder, "Open", "Folder", "", "/music/日本語"},
      {ini::Open_ListFolder, "Open", "ListFolder", "", "/lists"},
      {ini::VOLUME, "QRVMAIN", "VOLUME", "100", "40"},
      {ini::ID3_CP932, "QRVMAIN", "ID3CP932", "0", "1"},
      {ini::Font_Name, "Font", "NAME", "ＭＳ Ｐゴシック", "IPAPGothic"},  // the saved spelling
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spelling);
    Write(QString());
    const QString byDefault = QString::fromUtf8(c.byDefault);
    EXPECT_EQ(byDefault, StrtMO::KeyTextRead(c.key));
    // toInt gives 0 for an empty or non-numeric default, e.g. the font name, and KeyIntRead must
    // agree.
    EXPECT_EQ(byDefault.toInt(), StrtMO::KeyIntRead(c.key));
    // A write into an empty file yields exactly one section line and one key line.
    StrtMO::KeyWrite(c.key, QString::fromUtf8(c.value));
    EXPECT_EQ(
        QStringLiteral("[%1]\r\n%2=%3\r\n")
            .arg(QLatin1String(c.section), QLatin1String(c.spelling), QString::fromUtf8(c.value)),
        qrv::text::DecodeFileText(home.read(QStringLiteral("QRVPlay.ini"))));
    EXPECT_EQ(QString::fromUtf8(c.value), StrtMO::KeyTextRead(c.key));
    const auto entry = StrtMO::KeyEntry(c.key, QStringLiteral("x"));
    EXPECT_EQ(QString::fromLatin1(c.section), entry.section);
    EXPECT_EQ(QString::fromLatin1(c.spelling), entry.key);
  }
}
