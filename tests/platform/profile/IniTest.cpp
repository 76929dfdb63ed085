/*
 * Tests the settings-file layer. IniIntRead and IniTextRead look up a key in a sectioned key=value
 * file stored as CP932 or UTF-8. IniWrite rewrites only the line of one key and picks the encoding
 * the new text needs. A failed read or write leaves the file's bytes alone and raises one notice
 * per run. Each test makes a fresh TempHome, so the default QRVPlay.ini and any named file sit in
 * a temporary folder. FailingFileCalls makes chosen file calls fail with a chosen errno while it
 * is in scope. Tests that count messages create ScriptedMessages and call NoticesReset first, so
 * the single notice can appear again in each case.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <thread>

#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/profile/SettingsNotice.h"
#include "platform/text/CodePage.h"
#include "support/FailingFileCalls.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

using namespace qrv::profile;
using qrv::test::FailingFileCalls;

namespace {

// Holds keys that differ only in case, a second section whose name differs only in case, malformed
// numbers, a quoted value and a full-width font name. The first sections end lines with CRLF and
// the Font section with bare LF, so one file mixes both line ends.
const QByteArray kSample =
    "[QRVMAIN]\r\n"
    "MIDIRUP = 1 \r\n"
    "midirup=2\r\n"
    "Num1=12abc\r\n"
    "Num2=-1\r\n"
    "Num3=abc\r\n"
    "Num4=\r\n"
    "Hex=0x10\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "; comment=9\r\n"
    "[qrvmain]\r\n"
    "Late=7\r\n"
    "[Font]\n"
    "Name=ＭＳ Ｐゴシック\n";

}  // namespace

// Every row reads with default 5, which no parsed value in the table equals. So an expected 5
// shows a fallback and anything else shows a parse: "Num3=abc" gives 0, but the empty "Num4="
// gives 5.
TEST(Ini, ReadRulesTable) {
  qrv::test::TempHome home;
  // The sample is stored as CP932 bytes, so these reads go through the CP932 decoding path.
  home.write(QStringLiteral("QRVPlay.ini"), *qrv::text::ToCp932(QString::fromUtf8(kSample)));
  struct Case {
    const char* section;
    const char* key;
    int def;
    int expected;
  } ints[] = {
      {"QRVMAIN", "MIDIRUP", 5, 1},  // first occurrence wins, blanks trimmed
      {"qrvmain", "midiRUP", 5, 1},  // case of section and key ignored
      {"QRVMAIN", "Num1", 5, 12},    // leading digits
      {"QRVMAIN", "Num2", 5, -1},
      {"QRVMAIN", "Num3", 5, 0},  // not a number reads 0
      {"QRVMAIN", "Num4", 5, 5},  // empty value gives the default
      {"QRVMAIN", "Hex", 5, 16},
      {"QRVMAIN", "Late", 5, 5},  // only the first section of that name is read
      {"QRVMAIN", "comment", 5, 5},
      {"Missing", "MIDIRUP", 5, 5},
  };
  for (const Case& c : ints) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(c.expected,
              IniIntRead(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.def));
  }
  // The surrounding quotes are dropped while the blanks inside them stay, unlike the trailing
  // blank after MIDIRUP, which is trimmed.
  EXPECT_EQ(QStringLiteral("  spaced  "), IniTextRead("QRVMAIN", "Quoted", "d"));
  // Section and key match regardless of case here too, and the full-width text comes back intact
  // from its CP932 bytes.
  EXPECT_EQ(QStringLiteral("ＭＳ Ｐゴシック"), IniTextRead("font", "NAME", "d"));
  EXPECT_EQ(QStringLiteral("d"), IniTextRead("Font", "Bool", "d"));
}

// With no settings file in the temporary home, both readers return the default they were given.
TEST(Ini, MissingFileGivesDefaultsAndUtf8FilesRead) {
  qrv::test::TempHome home;
  EXPECT_EQ(3, IniIntRead("A", "B", 3));
  EXPECT_EQ(QStringLiteral("x"), IniTextRead("A", "B", "x"));
  // The BOM makes the file read as UTF-8, so Korean text that has no CP932 form comes back; the
  // last argument names the file to read instead of the default.
  home.write("u.ini", QByteArray("\xEF\xBB\xBF[S]\nK=한국\n"));
  EXPECT_EQ(QStringLiteral("한국"), IniTextRead("S", "K", "", home.file("u.ini")));
}

// Long paths and folders come back whole, in a CP932 file and in one that became UTF-8; a NUL
// still ends the text.
TEST(Ini, LongTextsReadBackWhole) {
  // The folder is 14 characters, so the CP932 case appends 286 あ to reach exactly 300 characters.
  const QString folder = QStringLiteral("/home/user/音楽/");
  const struct Case {
    const char* name;
    QString value;
  } cases[] = {
      {"300 ASCII", QString(300, u'x')},
      {"4000 ASCII", QString(4000, u'y')},
      {"300 CP932", folder + QString(300 - folder.size(), u'あ')},
      {"4000 beyond CP932", QString(3999, u'z') + QStringLiteral("한")},
      {"128 at the old limit", QString(127, u'a') + QStringLiteral("b")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qrv::test::TempHome home;
    // K already holds a short value, so each write replaces an existing line with a longer one
    // instead of appending a new key.
    home.write("QRVPlay.ini", "[S]\r\nK=short\r\n");
    ASSERT_TRUE(IniWrite("S", "K", c.value));
    ASSERT_TRUE(IniWrite("S", "After", "1"));  // a later write keeps the long line whole
    EXPECT_EQ(c.value, IniTextRead("S", "K", ""));
    EXPECT_EQ(1, IniIntRead("S", "After", 0));
  }
  qrv::test::TempHome home;
  // The value stops at the NUL byte: the 200 'n' before it are read and "tail" is not.
  home.write("QRVPlay.ini", QByteArray("[S]\nK=") + QByteArray(200, 'n') + '\0' + "tail\n");
  EXPECT_EQ(QString(200, u'n'), IniTextRead("S", "K", ""));
}

// The existing lowercase key vga is matched and keeps its spelling. Left is inserted after the
// last key of VGA, ahead of the blank line. The new section is appended after the end of the file.
TEST(Ini, WriteKeepsEveryOtherLineAndKeyCase) {
  qrv::test::TempHome home;
  home.write("QRVPlay.ini", "; top comment\n[VGA]\nvga=1\n\n[Other]\nX = 1\n");
  ASSERT_TRUE(IniWrite("VGA", "VGA", "1280"));
  ASSERT_TRUE(IniWrite("VGA", "Left", "10"));
  ASSERT_TRUE(IniWrite("New", "Key", "v"));
  // new lines take the file's own line end
  EXPECT_EQ(QByteArray("; top comment\n[VGA]\nvga=1280\nLeft=10\n\n[Other]\nX = 1\n"
                       "[New]\nKey=v\n"),
            home.read("QRVPlay.ini"));
  // Reading with the case swapped still finds the rewritten line.
  EXPECT_EQ(1280, IniIntRead("vga", "VGA", 0));
}

// Each case writes one key into a file and expects the whole file afterwards.
TEST(Ini, WriteChangesOnlyTheLineOfItsKey) {
  // bom is the UTF-8 byte-order mark; a and ko are the UTF-8 bytes of one kana and one Hangul
  // syllable, used to spell out expected files.
  const QByteArray bom("\xEF\xBB\xBF");
  const QByteArray a = QStringLiteral("あ").toUtf8();
  const QByteArray ko = QStringLiteral("한").toUtf8();
  struct Case {
    const char* name;
    QByteArray before;
    const char* key;
    QString value;
    QByteArray after;
  } cases[] = {
      {"a byte that is not CP932 stays in another key's line",
       QByteArray("[S]\r\nA=\x82\xA0\x80x\r\nB=1\r\n"), "B", QStringLiteral("い"),
       QByteArray("[S]\r\nA=\x82\xA0\x80x\r\nB=\x82\xA2\r\n")},
      {"a CP932 file that must take Korean becomes UTF-8 with BOM, the bad byte kept",
       QByteArray("[S]\r\nA=\x82\xA0\x80x\r\nB=1\r\n"), "B", QStringLiteral("한"),
       bom + "[S]\r\nA=" + a + "\x80x\r\nB=" + ko + "\r\n"},
      {"UTF-8 with BOM stays UTF-8 with BOM", bom + "[S]\r\nA=" + a + "\r\n", "A",
       QStringLiteral("い"), bom + "[S]\r\nA=" + QStringLiteral("い").toUtf8() + "\r\n"},
      {"UTF-8 without BOM stays so", "[S]\nA=" + ko + "\n", "B", QStringLiteral("あ"),
       "[S]\nA=" + ko + "\nB=" + a + "\n"},
      {"a lone CR stays in its line", QByteArray("[S]\r\nA=x\ry\r\nB=1\r\n"), "B", "2",
       QByteArray("[S]\r\nA=x\ry\r\nB=2\r\n")},
      {"a last line without a line end gets one before a new key", QByteArray("[S]\nA=1"), "B", "2",
       QByteArray("[S]\nA=1\nB=2\n")},
      {"a changed line keeps its own line end", QByteArray("[S]\nA=1\r\nB=1\n"), "A", "2",
       QByteArray("[S]\nA=2\r\nB=1\n")},
  };
  // otherBefore is A as read before the write. For cases that write B, A must read the same
  // afterwards, even when the file was re-encoded and A's bytes changed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qrv::test::TempHome home;
    const QString file = home.write("s.ini", c.before);
    const QString otherBefore = IniTextRead("S", "A", "<none>", file);
    ASSERT_TRUE(IniWrite("S", QString::fromLatin1(c.key), c.value, file));
    EXPECT_EQ(c.after, home.read("s.ini"));
    EXPECT_EQ(c.value, IniTextRead("S", QString::fromLatin1(c.key), "", file));
    if (QByteArrayView(c.key) != "A") {
      EXPECT_EQ(otherBefore, IniTextRead("S", "A", "", file));
    }
  }
}

// A CR without an LF after it belongs to the value, both on read and when written, and does not
// split the line or disturb A.
TEST(Ini, LoneCrIsPartOfTheValue) {
  qrv::test::TempHome home;
  const QString file = home.write("s.ini", "[S]\r\nA=x\ry\r\n");
  EXPECT_EQ(QStringLiteral("x\ry"), IniTextRead("S", "A", "", file));
  ASSERT_TRUE(IniWrite("S", "B", QStringLiteral("p\rq"), file));
  EXPECT_EQ(QStringLiteral("p\rq"), IniTextRead("S", "B", "", file));
  EXPECT_EQ(QStringLiteral("x\ry"), IniTextRead("S", "A", "", file));
}

// A line feed would start a line of its own: a file name "x\n[QRVMAIN]\nSSTP_SET=1" must not
// become settings.
TEST(Ini, LineFeedsAreRefusedAndTheFileStaysAsItWas) {
  // Each case puts a line feed in the value, the key or the section name; every write must be
  // refused and leave the exact bytes.
  qrv::test::TempHome home;
  const QByteArray before("[S]\r\nA=1\r\n");
  const QString file = home.write("s.ini", before);
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"S", "A", "/m/x\n[QRVMAIN]\nSSTP_SET=1"},
      {"S", "A", "ends in a line feed\n"},
      {"S", "A\nB", "1"},
      {"S]\n[T", "A", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_FALSE(IniWrite(c.section, c.key, c.value, file));
    EXPECT_EQ(before, home.read("s.ini"));
  }
  // The injected section never reached the file.
  EXPECT_EQ(0, IniIntRead("QRVMAIN", "SSTP_SET", 0, file));
}

// ScriptedMessages captures the notice that the refused write raises.
TEST(Ini, LineThatWouldReadDifferentlyAsUtf8KeepsTheFileAsItWas) {
  // a CP932 file (82 A0 is no UTF-8); EB 80 80 is no CP932 character, but carried over into
  // UTF-8 it would read as one
  qrv::test::ScriptedMessages messages;
  NoticesReset();
  qrv::test::TempHome home;
  // A's bytes stay as they are while the file is CP932. Converting the file to UTF-8 for the
  // Hangul would make them a real character and change A's value, so the whole write is refused.
  const QByteArray before("[S]\r\nA=\xEB\x80\x80\r\nC=\x82\xA0\r\n");
  const QString file = home.write("s.ini", before);
  EXPECT_FALSE(IniWrite("S", "B", QStringLiteral("한"), file));
  EXPECT_EQ(before, home.read("s.ini"));
  // Exactly one notice, beginning with the save-failed title, a CRLF and the file path.
  ASSERT_EQ(1, messages.texts.size());
  EXPECT_TRUE(
      messages.texts[0].startsWith(QStringLiteral("設定を保存できませんでした。\r\n") + file));
  // A value with a CP932 form needs no conversion, so the same file accepts it.
  EXPECT_TRUE(IniWrite("S", "B", QStringLiteral("い"), file));  // CP932 text still fits
}

// A settings file that exists but cannot be read is never written over.
TEST(Ini, UnreadableFileIsNeverReplaced) {
  // The open fails with EACCES or the read fails with EIO; either way the file exists but its
  // contents cannot be known.
  struct Case {
    FailingFileCalls::Fail fail;
    int error;
  } cases[] = {
      {FailingFileCalls::Fail::OpenToRead, EACCES},
      {FailingFileCalls::Fail::Read, EIO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    qrv::test::ScriptedMessages messages;
    NoticesReset();
    qrv::test::TempHome home;
    const QByteArray before("[QRVMAIN]\r\nMIDIRUP=1\r\n[FileList]\r\nCOUNT=1\r\n");
    const QString file = home.write("QRVPlay.ini", before);
    {
      // While the failures are active, Load reports the file unreadable with the errno's text. The
      // read falls back to default 0 instead of the 1 in the file, and both writes are refused.
      FailingFileCalls failing({c.fail}, c.error);
      const IniDocument doc = IniDocument::Load(file);
      EXPECT_TRUE(doc.Unreadable());
      EXPECT_EQ(qt_error_string(c.error), doc.ReadError());
      EXPECT_EQ(0, IniIntRead("QRVMAIN", "MIDIRUP", 0));
      EXPECT_FALSE(IniWrite("VGA", "Left", "10"));
      EXPECT_FALSE(IniWrite("VGA", "Top", "10"));
    }
    // Once the failures end, the real file reads back byte for byte unchanged.
    EXPECT_EQ(before, home.read("QRVPlay.ini"));
    // Two refused writes give a single notice: title, path and the error text, separated by CRLF.
    EXPECT_EQ(QStringList{QStringLiteral("設定を保存できませんでした。\r\n") + file +
                          QStringLiteral("\r\n") + qt_error_string(c.error)},
              messages.texts);
  }
}

TEST(Ini, UnreadableByPermissionsIsNeverReplaced) {
  if (qrv::test::RanUnprivileged()) return;  // as root no file mode locks anything
  qrv::test::ScriptedMessages messages;
  NoticesReset();
  qrv::test::TempHome home;
  const QString file = home.write("QRVPlay.ini", "[QRVMAIN]\r\nMIDIRUP=1\r\n");
  // Mode 0200 keeps write permission but removes read permission, so only a writer that checks the
  // read first leaves the file alone.
  ASSERT_EQ(0, ::chmod(QFile::encodeName(file).constData(), 0200));
  EXPECT_TRUE(IniDocument::Load(file).Unreadable());
  EXPECT_FALSE(IniWrite("VGA", "Left", "10"));
  ::chmod(QFile::encodeName(file).constData(), 0600);
  EXPECT_EQ(QByteArray("[QRVMAIN]\r\nMIDIRUP=1\r\n"), home.read("QRVPlay.ini"));
  EXPECT_EQ(1, messages.texts.size());
}

TEST(Ini, FileThatIsNoRegularFileIsNeitherReadNorReplaced) {
  qrv::test::ScriptedMessages messages;
  qrv::test::TempHome home;
  const QString fifo = home.file("fifo.ini");
  ASSERT_EQ(0, ::mkfifo(QFile::encodeName(fifo).constData(), 0600));
  ASSERT_TRUE(QDir(home.path()).mkdir("folder.ini"));
  for (const QString& file : {fifo, home.file("folder.ini")}) {
    SCOPED_TRACE(file.toStdString());
    NoticesReset();
    // Both a FIFO and a directory named like a settings file count as unreadable, and the write is
    // refused.
    EXPECT_TRUE(IniDocument::Load(file).Unreadable());  // and a pipe does not block the read
    EXPECT_FALSE(IniWrite("S", "K", "v", file));
  }
  // Neither was replaced by a regular file.
  EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
  EXPECT_TRUE(QFileInfo(home.file("folder.ini")).isDir());
}

TEST(Ini, LinkedSettingsFileStaysALink) {
  qrv::test::TempHome home;
  const QString real = home.write("real.ini", "[S]\r\nK=1\r\n");
  ASSERT_TRUE(QFile::link(real, home.file("QRVPlay.ini")));
  // The write goes through the symlink to its target instead of replacing the link with a new
  // file.
  ASSERT_TRUE(IniWrite("S", "K", "2"));
  EXPECT_TRUE(QFileInfo(home.file("QRVPlay.ini")).isSymLink());
  EXPECT_EQ(QByteArray("[S]\r\nK=2\r\n"), home.read("real.ini"));
}

TEST(Ini, NoticeFromAnotherThreadIsShownOnTheInterfaceThread) {
  qrv::test::ScriptedMessages messages;
  NoticesReset();
  // The notice is raised on a worker thread and queued; nothing is shown until the main thread
  // processes its events.
  std::thread worker([] { NoticeSaveFailed(QStringLiteral("/x.ini"), QStringLiteral("why")); });
  worker.join();
  EXPECT_TRUE(messages.texts.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(QStringList{QStringLiteral("設定を保存できませんでした。\r\n/x.ini\r\nwhy")},
            messages.texts);
}

// While creating new files is refused, IniWrite overwrites the existing file in place.
TEST(Ini, FolderThatRefusesNewFilesGetsTheFileRewrittenInPlace) {
  qrv::test::ScriptedMessages messages;
  NoticesReset();
  qrv::test::TempHome home;
  const QString file = home.write("QRVPlay.ini", "[VGA]\r\nLeft=123456789\r\n[X]\r\nY=1\r\n");
  struct stat before {};
  ASSERT_EQ(0, ::stat(QFile::encodeName(file).constData(), &before));
  {
    FailingFileCalls refusing({FailingFileCalls::Fail::CreateNew}, EACCES);
    // Left shrinks from nine digits to one, so the rewritten file must also be truncated.
    ASSERT_TRUE(IniWrite("VGA", "Left", "1"));  // shorter: the old tail must not remain
    EXPECT_EQ(QByteArray("[VGA]\r\nLeft=1\r\n[X]\r\nY=1\r\n"), home.read("QRVPlay.ini"));
    ASSERT_TRUE(IniWrite("VGA", "Top", "22"));  // longer
    EXPECT_EQ(QByteArray("[VGA]\r\nLeft=1\r\nTop=22\r\n[X]\r\nY=1\r\n"), home.read("QRVPlay.ini"));
  }
  struct stat after {};
  ASSERT_EQ(0, ::stat(QFile::encodeName(file).constData(), &after));
  // An unchanged inode proves the same file was rewritten.
  EXPECT_EQ(before.st_ino, after.st_ino);  // the same file, not a replacement
  EXPECT_TRUE(messages.texts.isEmpty());
  // No temporary or leftover file remains beside the settings file.
  EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files) == QStringList{"QRVPlay.ini"});
}

// In each case two writes fail in a row, yet only one notice appears.
TEST(Ini, FailedSavesAreToldOncePerRun) {
  using Fail = FailingFileCalls::Fail;
  struct Case {
    const char* name;
    bool fileExists;
    std::vector<Fail> fails;
  } cases[] = {
      {"the folder refuses a new file and there is none", false, {Fail::CreateNew}},
      {"the folder refuses a new file and the file refuses writing",
       true,
       {Fail::CreateNew, Fail::OpenToUpdate}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qrv::test::ScriptedMessages messages;
    NoticesReset();
    qrv::test::TempHome home;
    const QByteArray before("[VGA]\r\nLeft=1\r\n");
    if (c.fileExists) home.write("QRVPlay.ini", before);
    FailingFileCalls failing(c.fails, EACCES);
    EXPECT_FALSE(IniWrite("VGA", "Left", "2"));
    EXPECT_FALSE(IniWrite("VGA", "Top", "3"));
    // When no file existed, none is created; the read then matches an empty array.
    EXPECT_EQ(c.fileExists ? before : QByteArray(), home.read("QRVPlay.ini"));
    // The notice names SettingsFilePath, the default file the writes used.
    EXPECT_EQ(QStringList{QStringLiteral("設定を保存できませんでした。\r\n") + SettingsFilePath() +
                          QStringLiteral("\r\n") + qt_error_string(EACCES)},
              messages.texts);
  }
}

TEST(Ini, LockedFolderAsANonRootUser) {
  if (qrv::test::RanUnprivileged()) return;  // as root no file mode locks anything
  qrv::test::ScriptedMessages messages;
  NoticesReset();
  qrv::test::TempHome home;
  const QString file = home.write("QRVPlay.ini", "[VGA]\r\nLeft=1\r\n");
  const QByteArray folder = QFile::encodeName(home.path());
  // Mode 0555 stops new files in the folder, but the existing writable file is rewritten in place,
  // so the first write succeeds.
  ASSERT_EQ(0, ::chmod(folder.constData(), 0555));
  EXPECT_TRUE(IniWrite("VGA", "Left", "2"));
  ASSERT_EQ(0, ::chmod(QFile::encodeName(file).constData(), 0444));
  EXPECT_FALSE(IniWrite("VGA", "Left", "3"));  // a read-only file stays as it is
  ::chmod(folder.constData(), 0755);
  EXPECT_EQ(QByteArray("[VGA]\r\nLeft=2\r\n"), home.read("QRVPlay.ini"));
  // Only the read-only-file failure produced a notice.
  EXPECT_EQ(1, messages.texts.size());
}

TEST(Ini, WriteChoosesCp932OrUtf8Bom) {
  qrv::test::TempHome home;
  // The katakana path has a CP932 form, so the new file is exactly its CP932 bytes with CRLF line
  // ends.
  ASSERT_TRUE(IniWrite("Skin", "File", QStringLiteral("/スキン/a.qrk")));
  EXPECT_EQ(*qrv::text::ToCp932(QStringLiteral("[Skin]\r\nFile=/スキン/a.qrk\r\n")),
            home.read("QRVPlay.ini"));
  // The Hangul path has no CP932 form, so the whole file turns into UTF-8 with a BOM and still
  // reads back.
  ASSERT_TRUE(IniWrite("Skin", "File", QStringLiteral("/스킨/a.qrk")));
  EXPECT_TRUE(qrv::text::HasUtf8Bom(home.read("QRVPlay.ini")));
  EXPECT_EQ(QStringLiteral("/스킨/a.qrk"), IniTextRead("Skin", "File", ""));
}

TEST(Ini, FailedWriteLeavesTheFileAndReportsFalse) {
  qrv::test::ScriptedMessages messages;
  NoticesReset();
  qrv::test::TempHome home;
  // The folder does not exist, so the file cannot be created: the write reports false and raises
  // one notice.
  EXPECT_FALSE(IniWrite("S", "K", "v", home.file("no/such/folder/x.ini")));
  EXPECT_EQ(1, messages.texts.size());
}

// Out-of-range text wraps to 32 bits: 2147483648 is 2^31 and reads as -2^31. Values past 16 bits
// are kept, and a leading plus sign is accepted.
TEST(Ini, ProfileIntWrapsLikeThePlatform) {
  EXPECT_EQ(-2147483647 - 1, ProfileInt(u"2147483648"));
  EXPECT_EQ(40000, ProfileInt(u"40000"));
  EXPECT_EQ(7, ProfileInt(u"+7"));
}
