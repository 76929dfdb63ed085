// List files: reading into the play list (relative lines, filter, encodings) and writing.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/profile/QRVINIREJ.h"
#include "platform/text/CodePage.h"
#include "player/playlist/ListFile.h"
#include "player/playlist/ListSave.h"
#include "player/playlist/ListWrite.h"
#include "player/playlist/clsFileCL.h"
#include "support/FailingFileCalls.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace qrv::playlist {
namespace {

class ListFiles : public ::testing::Test {
 protected:
  // The model keeps its history in QRVPlay.ini under `home`. The callback records the play mode
  // the model sets, so tests can see whether loading a list changed it.
  clsFileCL Model() {
    return clsFileCL({home.file("QRVPlay.ini"), {}, [this](qint16 mode) { playMode = mode; }});
  }
  // Every media file is a real one-byte file, since lines naming missing files are dropped.
  QString Media(const QString& name) { return home.write(name, "x"); }

  test::TempHome home;
  qint16 playMode = 0;
};

TEST_F(ListFiles, RelativeAbsoluteAndBackslashLines) {
  const QString abs = Media("elsewhere/Abs.MP3");
  Media("lists/music/a.mp3");
  Media("lists/music/sub/b.mid");
  Media("lists/c.wav");
  // Lines end in CRLF, the last has no line end, and the second uses backslashes.
  const QString list = home.write(
      "lists/mix.qrv", ("music/a.mp3\r\nmusic\\sub\\b.mid\r\n" + abs + "\r\nc.wav").toUtf8());
  clsFileCL m = Model();
  m.FileSet(0, list, 0);
  ASSERT_EQ(m.FileCount(), 4);
  // Relative lines resolve against the list's own folder, lists/, and backslashes act as
  // separators.
  EXPECT_EQ(m.FileGet(1, 1), home.file("lists/music/a.mp3"));
  EXPECT_EQ(m.FileGet(1, 2), home.file("lists/music/sub/b.mid"));
  // The kind comes back as text: the .mid line gives 2 here, and the list itself 0 below.
  EXPECT_EQ(m.TypeGet(1, 2), "2");
  EXPECT_EQ(m.FileGet(1, 3), abs);
  EXPECT_EQ(m.FileGet(1, 4), home.file("lists/c.wav"));
  // A list that adds files sets play mode 1.
  EXPECT_EQ(playMode, 1);
  EXPECT_EQ(m.FileGet(0, 1), list);  // the list file is the current file, its kind unchanged
  EXPECT_EQ(m.TypeGet(0, 1), "0");
}

TEST_F(ListFiles, FilterMissingFilesAndOtherPlayersLines) {
  for (const char* n : {"d/a.mp3", "d/b.wma", "d/c.mov", "d/inner.qrv", "d/e.asf", "d/f.txt"})
    Media(n);
  // Only three of these lines survive. The M3U directive and info lines, the ; comment, the blank
  // line, the missing file, the nested list and the .mov and .txt names are all dropped.
  const QString list = home.write("d/list.m3u",
                                  "#EXTM3U\n#EXTINF:123,Artist - Title\na.mp3\nb.wma\nc.mov\n"
                                  "inner.qrv\nmissing.mp3\n; comment\n\ne.asf\nf.txt\n");
  clsFileCL m = Model();
  m.FileSet(1, list, 0);
  ASSERT_EQ(m.FileCount(), 3);
  EXPECT_EQ(m.FileGet(1, 1), home.file("d/a.mp3"));
  EXPECT_EQ(m.FileGet(1, 2), home.file("d/b.wma"));
  EXPECT_EQ(m.FileGet(1, 3), home.file("d/e.asf"));
  EXPECT_EQ(playMode, 1);
}

// A list the editor writes reads back whole: every kind the player plays, in any case.
TEST_F(ListFiles, AWrittenListReadsBackEveryKind) {
  QStringList kinds;
  // Twenty-two names, one per extension the test expects to be accepted, some in upper case.
  for (const char* n : {"a.mp3", "b.WMA", "c.wma", "d.asf", "e.mpg",  "f.mid", "g.rmi",  "h.wav",
                        "i.avi", "j.mp1", "k.mp2", "l.rmp", "m.flac", "n.OGG", "o.opus", "p.m4a",
                        "q.aac", "r.mka", "s.wv",  "t.mpc", "u.ape",  "v.oga"})
    kinds << Media(QStringLiteral("m/") + QString::fromLatin1(n));
  for (const char* name : {"all.qrv", "all.m3u8"}) {
    // Each format, .qrv and .m3u8, is written and then read through the same accepting filter,
    // with order kept.
    ASSERT_TRUE(ListFileWrite(home.file(name), ListEntriesOf(kinds)).ok);
    QStringList read;
    for (const ListEntry& e : ListFileAccepted(home.file(name))) read << e.path;
    EXPECT_EQ(kinds, read) << name;
  }
}

TEST_F(ListFiles, EmptyOrUselessListLeavesPlayModeAlone) {
  clsFileCL m = Model();
  // A missing name, binary bytes and an absent list all add nothing, so the play mode callback
  // never fires.
  m.FileSet(0, home.write("none.qrv", "nothing.mp3\r\n"), 0);
  m.FileSet(0, home.write("bin.qrv", QByteArray("\0\xff\xfe\x81", 4)), 0);
  m.FileSet(0, home.file("absent.qrv"), 0);
  EXPECT_EQ(m.FileCount(), 0);
  EXPECT_EQ(playMode, 0);
}

TEST_F(ListFiles, Cp932AndUtf8Names) {
  const QString jp = QStringLiteral("曲/さくら.mp3");
  Media(jp);
  Media(QStringLiteral("曲/①.mp3"));  // a character CP932 has too
  // The CP932 list holds two names; the UTF-8 list and the byte-order-marked list hold one each.
  const QByteArray cp932 = *text::ToCp932(jp + "\r\n" + QStringLiteral("曲/①.mp3") + "\r\n");
  const QByteArray utf8 = (jp + "\n").toUtf8();
  clsFileCL m = Model();
  // With mode 1 the lists add up: 2 + 1 + 1 = 4 entries, in load order.
  m.FileSet(1, home.write("sjis.qrv", cp932), 0);
  m.FileSet(1, home.write("utf8.qrv", utf8), 0);
  m.FileSet(1, home.write("bom.qrv", "\xEF\xBB\xBF" + utf8), 0);
  ASSERT_EQ(m.FileCount(), 4);
  EXPECT_EQ(m.FileGet(1, 1), home.file(jp));
  EXPECT_EQ(m.FileGet(1, 2), home.file(QStringLiteral("曲/①.mp3")));
  EXPECT_EQ(m.FileGet(1, 3), home.file(jp));
  EXPECT_EQ(m.FileGet(1, 4), home.file(jp));
}

TEST_F(ListFiles, HistoryEndsWithTheLastNamesAndTheListItself) {
  QByteArray lines;
  // Twelve absolute names, one per LF-ended line.
  for (int i = 1; i <= 12; ++i) lines += Media(QStringLiteral("t%1.mp3").arg(i)).toUtf8() + "\n";
  const QString list = home.write("all.qrv", lines);
  clsFileCL m = Model();
  m.FileSet(0, list, 0);
  EXPECT_EQ(m.FileCount(), 12);
  // History keeps 10. The 12 names and then the list make 13 entries, so t1 to t3 drop out, t4 to
  // t12 fill slots 1 to 9 and the list takes slot 10.
  EXPECT_EQ(m.ListCount(), 10);
  EXPECT_EQ(m.FileListGet(1), home.file("t4.mp3"));
  EXPECT_EQ(m.FileListGet(9), home.file("t12.mp3"));
  EXPECT_EQ(m.FileListGet(10), list);
}

// The history rule applied one name at a time through the profile functions, each call
// rewriting the file, as a reference for the single write of the model.
void RecordOneByOne(const QString& ini, const QString& name) {
  // COUNT and LIST1 to LIST10 are read anew on each call, since every write below changes the
  // file.
  const int n = profile::IniIntRead("FileList", "COUNT", 0, ini);
  QString entries[11];
  for (int i = 1; i <= 10; ++i)
    entries[i] = profile::IniTextRead("FileList", QStringLiteral("LIST%1").arg(i), "", ini);
  // A name already in any slot is not recorded again; with COUNT 0 no slot is checked.
  if (n > 0)
    for (int i = 1; i <= 10; ++i)
      if (entries[i] == name) return;
  // With all ten slots used, each entry moves down one, the old LIST1 is lost and the new name
  // goes to LIST10.
  if (n == 10) {
    for (int j = 2; j <= 10; ++j)
      profile::IniWrite("FileList", QStringLiteral("LIST%1").arg(j - 1), entries[j], ini);
    profile::IniWrite("FileList", "LIST10", name, ini);
    profile::IniWrite("FileList", "COUNT", "10", ini);
    return;
  }
  profile::IniWrite("FileList", QStringLiteral("LIST%1").arg(n + 1), name, ini);
  profile::IniWrite("FileList", "COUNT", QString::number(n + 1), ini);
}

TEST_F(ListFiles, OneWriteEndsLikeWritingEachNameInTurn) {
  // The start file mixes in other sections, a section name in another case, a spaced key, a quoted
  // value and a LIST5 beyond COUNT 3. The comparison below needs the model to treat each one as
  // the profile functions do.
  const QByteArray start =
      "; settings\r\n[QRVMAIN]\r\nMIDIRUP=1\r\n\r\n[filelist]\r\nlist1 = /old/one.mp3\r\n"
      "COUNT=3\r\nLIST3=\"/old/three.mp3\"\r\nLIST5=/old/stale.mp3\r\n\r\n[Font]\r\nName=x\r\n";
  QStringList names;
  // i % 9 repeats names 1 to 5, so the rule that skips names already listed is exercised.
  for (int i = 1; i <= 14; ++i) names << Media(QStringLiteral("s/%1.mp3").arg(i % 9));
  names << "/old/three.mp3" << Media("s/Ünï.mp3");
  const QString list = home.write("s/list.qrv", names.join("\r\n").toUtf8());

  const QString reference = home.write("ref.ini", start);
  for (const QString& n : names)
    if (QFile::exists(n)) RecordOneByOne(reference, n);
  RecordOneByOne(reference, list);

  home.write("QRVPlay.ini", start);
  clsFileCL m = Model();
  m.FileSet(0, list, 0);
  // The model's single write must leave the settings file byte for byte as the reference.
  EXPECT_EQ(home.read("QRVPlay.ini"), home.read("ref.ini"));
  EXPECT_EQ(m.FileListGet(10), list);
}

TEST(ListFileWriter, NameRuleBlankRowsAndLineEnds) {
  test::TempHome home;
  struct Case {
    QString chosen, written;
  };
  // A name with no extension gets .qrv. .M3U, .qrv and a bare name ending in qrv are kept as
  // chosen, while x.m3u8.txt gets .qrv added.
  for (const Case& c :
       {Case{"plain", "plain.qrv"}, Case{"Up.M3U", "Up.M3U"}, Case{"x.qrv", "x.qrv"},
        Case{"endsqrv", "endsqrv"}, Case{"x.m3u8.txt", "x.m3u8.txt.qrv"}}) {
    const ListWriteResult r =
        ListFileWrite(home.file(c.chosen), ListEntriesOf({"/a.mp3", "  ", "", "/b c .wma "}));
    ASSERT_TRUE(r.ok) << c.chosen.toStdString();
    EXPECT_EQ(r.path, home.file(c.written));
    // Every row ends with CRLF, the last one too.
    EXPECT_EQ(home.read(c.written), "/a.mp3\r\n/b c .wma \r\n");
  }
}

// The player's own lists stay CP932: a name it cannot hold writes nothing (no "?", no other
// code page) and is handed back.
TEST(ListFileWriter, OwnListsAreCp932OrNotWrittenAtAll) {
  test::TempHome home;
  test::ScriptedMessages messages;
  ASSERT_TRUE(
      ListFileWrite(home.file("j.qrv"), ListEntriesOf({QStringLiteral("/曲/さくら.mp3")})).ok);
  EXPECT_EQ(home.read("j.qrv"), *text::ToCp932(QStringLiteral("/曲/さくら.mp3\r\n")));
  // Only the first name fits CP932. The second is the one reported, ahead of the Korean one.
  const QStringList wide = {QStringLiteral("/曲/b.mp3"), QStringLiteral("/m/Ünï🎵.mp3"),
                            QStringLiteral("/m/한.mp3")};
  // The existing list, a new .m3u and a bare name all fail the same way: nothing is written.
  for (const char* name : {"j.qrv", "new.m3u", "new"}) {
    const ListWriteResult r = ListFileWrite(home.file(name), ListEntriesOf(wide));
    EXPECT_FALSE(r.ok) << name;
    EXPECT_EQ(r.unencodable, wide[1]) << name;
  }
  EXPECT_EQ(home.read("j.qrv"), *text::ToCp932(QStringLiteral("/曲/さくら.mp3\r\n")));
  // No file is created, j.qrv keeps its bytes, and no message is shown in this case.
  EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"j.qrv"});
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(ListFileWriter, FailureIsReportedAndTheOldFileKept) {
  test::TempHome home;
  test::ScriptedMessages messages;
  // The missing folder makes the write fail, and the message names the path with .qrv already
  // added.
  const ListWriteResult dir = ListFileWrite(home.file("no/such/dir/x"), ListEntriesOf({"/a.mp3"}));
  EXPECT_FALSE(dir.ok);
  ASSERT_EQ(1, messages.texts.size());
  EXPECT_TRUE(messages.texts.last().startsWith(
      QStringLiteral("ファイルを作成できませんでした。\r\n") + home.file("no/such/dir/x.qrv")));
}

// A full disk, found at the write or only at the sync, or a failing rename: the old list stays
// whole and the user is told why.
TEST(ListFileWriter, AFullDiskKeepsTheOldList) {
  using Fail = test::FailingFileCalls::Fail;
  struct Case {
    Fail fail;
    int error;
  } cases[] = {{Fail::Write, ENOSPC}, {Fail::Sync, ENOSPC}, {Fail::Sync, EIO}, {Fail::Rename, EIO}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    test::TempHome home;
    test::ScriptedMessages messages;
    const QString list = home.write("keep.qrv", "/old/one.mp3\r\n/old/two.wma\r\n");
    ListWriteResult r;
    {
      test::FailingFileCalls failing({c.fail}, c.error);
      r = ListFileWrite(list, ListEntriesOf({"/new/a.mp3", "/new/b.mp3", "/new/c.mp3"}));
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ("/old/one.mp3\r\n/old/two.wma\r\n", home.read("keep.qrv"));
    // No temporary file is left beside the old list.
    EXPECT_EQ(QStringList{"keep.qrv"}, QDir(home.path()).entryList(QDir::Files));
    EXPECT_EQ(QStringList{QStringLiteral("ファイルを作成できませんでした。\r\n") + list +
                          QStringLiteral("\r\n") + qt_error_string(c.error)},
              messages.texts);
  }
}

// A folder that refuses new files while the list itself may be written: the list is rewritten
// in place, as the settings file is.
TEST(ListFileWriter, AListInALockedFolderIsRewrittenInPlace) {
  if (qrv::test::RanUnprivileged()) return;  // as root no file mode locks anything
  test::TempHome home;
  test::ScriptedMessages messages;
  QDir(home.path()).mkpath("ro");
  home.write("ro/keep.qrv", "/old/one.mp3\r\n");
  // The folder can be read and entered but not written, so no new file can be made in it.
  QFile::setPermissions(home.file("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // Succeeds by rewriting the existing file in place.
  const ListWriteResult r = ListFileWrite(home.file("ro/keep.qrv"), ListEntriesOf({"/a.mp3"}));
  // Making the list itself read-only makes the next write fail.
  QFile::setPermissions(home.file("ro/keep.qrv"), QFileDevice::ReadOwner);
  const ListWriteResult locked = ListFileWrite(home.file("ro/keep.qrv"), ListEntriesOf({"/b.mp3"}));
  // Write permission comes back so the temporary home can be removed.
  QFile::setPermissions(home.file("ro"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(locked.ok) << "a read-only list stays as it is";
  EXPECT_EQ("/a.mp3\r\n", home.read("ro/keep.qrv"));
  // Only the failed second write shows a message.
  EXPECT_EQ(1, messages.texts.size());
}

}  // namespace
}  // namespace qrv::playlist
