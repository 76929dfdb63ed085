// The play list model: reads by mode and number, deletions, switches and the history.
#include <gtest/gtest.h>

#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "player/playlist/clsFileCL.h"
#include "support/TempDir.h"

namespace qrv::playlist {
namespace {

// Fixture whose model keeps its ini in a temporary home. The switch lambda reads sw at each call,
// so changing sw after Model() still applies. playMode records what the model reports.
class PlayList : public ::testing::Test {
 protected:
  clsFileCL Model() {
    return clsFileCL({home.file("QRVPlay.ini"), [this] { return sw; },
                      [this](qint16 mode) { playMode = mode; }});
  }
  // The history as the ini holds it: COUNT, then LIST1 to LISTn under "FileList".
  QStringList History() const {
    QStringList out;
    const int n = profile::IniIntRead("FileList", "COUNT", 0, home.file("QRVPlay.ini"));
    for (int i = 1; i <= n; ++i)
      out << profile::IniTextRead("FileList", QStringLiteral("LIST%1").arg(i), "",
                                  home.file("QRVPlay.ini"));
    return out;
  }

  test::TempHome home;
  KindSwitches sw;
  qint16 playMode = 0;
};

TEST_F(PlayList, ReadsByModeAndNumber) {
  clsFileCL m = Model();
  m.FileSet(1, "/m/One.mp3", 0);
  m.FileSet(1, "/m/two.MID", 0);
  EXPECT_EQ(m.FileCount(), 2);
  EXPECT_EQ(m.FileGet(1, 0), "/m/One.mp3");
  // Kinds come back as decimal text: 1 for the mp3, 2 for the MIDI.
  EXPECT_EQ(m.TypeGet(1, 0), "1");
  EXPECT_EQ(m.FileGet(1, 2), "/m/two.MID");
  EXPECT_EQ(m.TypeGet(1, 2), "2");
  // Both number 3 (past the end) and -1 give empty text.
  for (qint32 n : {3, -1}) {
    EXPECT_EQ(m.FileGet(1, n), "");
    EXPECT_EQ(m.TypeGet(1, n), "");
  }
  // Mode 2 is the CD: kind "6" and no file name. An unknown mode gives "", and mode 0 with no
  // current file gives "0".
  EXPECT_EQ(m.TypeGet(2, 1), "6");
  EXPECT_EQ(m.FileGet(2, 1), "");
  EXPECT_EQ(m.TypeGet(7, 1), "");
  EXPECT_EQ(m.TypeGet(0, 1), "0");
}

TEST_F(PlayList, SingleFileKeepsItsCaseAndKind) {
  clsFileCL m = Model();
  m.FileSet(0, "/Music/Song.MP3", 0);
  EXPECT_EQ(m.FileGet(0, 1), "/Music/Song.MP3");
  EXPECT_EQ(m.TypeGet(0, 1), "1");
  m.FileSet(0, "/Music/notes.txt", 0);  // not a media file: the kind stays
  EXPECT_EQ(m.FileGet(0, 1), "/Music/notes.txt");
  EXPECT_EQ(m.TypeGet(0, 1), "1");
  m.FileSet(0, "/Music/x.wav", 1);  // the flag gives kind 10 and no history entry
  EXPECT_EQ(m.TypeGet(0, 1), "10");
  // Mode 2 makes the CD the current file whatever name is given. Neither it nor the flagged wave
  // enters the history.
  m.FileSet(2, "/ignored", 0);
  EXPECT_EQ(m.FileGet(0, 1), "CD-DA");
  EXPECT_EQ(m.TypeGet(0, 1), "6");
  EXPECT_EQ(History(), QStringList({"/Music/Song.MP3", "/Music/notes.txt"}));
}

TEST_F(PlayList, SwitchesApplyAtEachCall) {
  clsFileCL m = Model();
  // With notMci on, a wave given alone is kind 1 but as a list entry kind 5, the two columns of
  // the table.
  sw.notMci = true;
  m.FileSet(0, "/m/a.wav", 0);
  m.FileSet(1, "/m/a.wav", 0);
  EXPECT_EQ(m.TypeGet(0, 1), "1");
  EXPECT_EQ(m.TypeGet(1, 1), "5");
  sw = KindSwitches{};
  m.FileSet(1, "/m/b.wav", 0);
  EXPECT_EQ(m.TypeGet(1, 2), "3");
  sw.wmpPresent = false;
  m.FileSet(0, "/m/c.wma", 0);  // refused: no current file
  EXPECT_EQ(m.FileGet(0, 1), "");
  EXPECT_EQ(m.TypeGet(0, 1), "0");
  // A refused entry is not added (the count stays at a.wav and b.wav) yet is still recorded in the
  // history.
  m.FileSet(1, "/m/c.wma", 0);
  EXPECT_EQ(m.FileCount(), 2);
  EXPECT_TRUE(History().contains("/m/c.wma"));
}

TEST_F(PlayList, MovIsNoEntryButIsRecorded) {
  clsFileCL m = Model();
  // The entry column takes no ".mov", so the list stays empty while the history records it.
  m.FileSet(1, "/m/clip.mov", 0);
  EXPECT_EQ(m.FileCount(), 0);
  EXPECT_EQ(History(), QStringList({"/m/clip.mov"}));
  EXPECT_EQ(m.ListCount(), 1);
  EXPECT_EQ(m.FileListGet(1), "/m/clip.mov");
  EXPECT_EQ(m.FileListGet(2), "");
}

TEST_F(PlayList, Deletions) {
  clsFileCL m = Model();
  for (const char* n : {"/a.mp3", "/b.mp3", "/c.mp3"}) m.FileSet(1, n, 0);
  m.FileSet(0, "/d.mp3", 0);
  // Number 0 deletes the first entry, as 1 would.
  m.FileDel(1, 0);
  EXPECT_EQ(m.FileGet(1, 1), "/b.mp3");
  // Number 9 past the end and the unknown mode 5 both leave the list as it is.
  m.FileDel(1, 9);
  m.FileDel(5, 1);
  EXPECT_EQ(m.FileCount(), 2);
  m.FileDel(0, 0);
  EXPECT_EQ(m.FileGet(0, 1), "");
  EXPECT_EQ(m.TypeGet(0, 1), "0");
  const QByteArray before = home.read("QRVPlay.ini");
  // Mode 99 empties the list (count 0) without touching the ini.
  m.FileDel(99, 0);
  EXPECT_EQ(m.FileCount(), 0);
  EXPECT_EQ(home.read("QRVPlay.ini"), before);
}

TEST_F(PlayList, HistoryKeepsTenNamesOnceEachInTheirCase) {
  clsFileCL m = Model();
  // Repeating the exact name adds nothing, but "/m/a.mp3" differs in case and is kept.
  m.FileSet(0, "/m/A.mp3", 0);
  m.FileSet(0, "/m/A.mp3", 0);
  m.FileSet(0, "/m/a.mp3", 0);
  EXPECT_EQ(History(), QStringList({"/m/A.mp3", "/m/a.mp3"}));
  // Nine more names make eleven in all, so the oldest, "/m/A.mp3", drops and ten remain.
  for (int i = 3; i <= 11; ++i) m.FileSet(0, QStringLiteral("/m/%1.mp3").arg(i), 0);
  QStringList expected{"/m/a.mp3"};
  for (int i = 3; i <= 11; ++i) expected << QStringLiteral("/m/%1.mp3").arg(i);
  EXPECT_EQ(History(), expected);
  EXPECT_EQ(m.ListCount(), 10);
  m.FileSet(0, "/m/5.mp3", 0);  // already held: keeps its place
  EXPECT_EQ(History(), expected);
}

// Many names at once (a drop, a hand-over) make the list and the history that one name
// after another makes, in their order.
TEST_F(PlayList, ManyNamesAtOnceGiveWhatOneAfterAnotherGives) {
  QStringList names;
  // Every third name (i % 3 == 0) ends in ".txt", so names that are not media are mixed in.
  for (int i = 1; i <= 60; ++i)
    names << QStringLiteral("/m/%1.%2").arg(i).arg(i % 3 ? "mp3" : "txt");
  clsFileCL each = Model();
  for (const QString& name : names) each.FileSet(1, name, 0);
  const QStringList history = History();
  // Emptying the ini gives the second model the same empty history the first one started from.
  home.write("QRVPlay.ini", "");
  clsFileCL all = Model();
  all.FilesSet(1, names);
  EXPECT_EQ(History(), history);
  EXPECT_EQ(History().last(), "/m/60.txt");
  ASSERT_EQ(all.FileCount(), each.FileCount());
  for (qint32 n = 1; n <= all.FileCount(); ++n) EXPECT_EQ(all.FileGet(1, n), each.FileGet(1, n));
}

TEST_F(PlayList, HistoryOutOfRangeCountAndUnwritableNames) {
  // A stored COUNT above ten is read as ten.
  home.write("QRVPlay.ini", "[FileList]\r\nCOUNT=57\r\n");
  clsFileCL m = Model();
  EXPECT_EQ(m.ListCount(), 10);
  m.FileSet(0, "/m/x.mp3", 0);
  EXPECT_EQ(m.FileListGet(10), "/m/x.mp3");
  EXPECT_EQ(m.FileListGet(11), "");
  // A name holding line breaks and an empty name are both kept out of the history, so no new key
  // such as SSTP_SET can reach the ini.
  m.FileSet(0, "/m/evil\n[QRVMAIN]\nSSTP_SET=1.mp3", 0);
  m.FileSet(0, "", 0);
  EXPECT_EQ(m.FileListGet(10), "/m/x.mp3");
  EXPECT_FALSE(profile::IniDocument::Load(home.file("QRVPlay.ini")).Value(u"QRVMAIN", u"SSTP_SET"));
  // ListCount reads the ini at each call: the model made earlier sees the rewritten COUNT, and -3
  // reads as 0.
  home.write("QRVPlay.ini", "[FileList]\r\nCOUNT=-3\r\n");
  EXPECT_EQ(m.ListCount(), 0);
}

}  // namespace
}  // namespace qrv::playlist
