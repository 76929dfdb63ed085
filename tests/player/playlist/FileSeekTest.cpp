// The drive search and its XML list: search order and the trees it must survive, the three files
// as written, the 5000-file question, reading back, and the list checked by an XML validator and
// transformed by an XSLT processor when those are installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <optional>
#include <set>

#include "platform/text/CodePage.h"
#include "platform/text/NativePath.h"
#include "player/playlist/FileSearch.h"
#include "player/playlist/clsFileSeek.h"
#include "support/FailingFileCalls.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace qrv::playlist {
namespace {

// xmllint's verdict on a file of `folder` checked against its DTD: empty when it accepts it,
// its complaints otherwise; nullopt when xmllint is not installed.
std::optional<QString> XmlLintComplaints(const QString& folder, const QString& file) {
  // Returns nullopt only when xmllint is not on PATH. A run that does not finish, or fails with
  // nothing on stderr, becomes a non-empty text, so the caller still sees a failure.
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  if (xmllint.isEmpty()) return std::nullopt;
  QProcess lint;
  // Runs in `folder` so the relative DTD named in the file's DOCTYPE is found there.
  lint.setWorkingDirectory(folder);
  lint.start(xmllint, {QStringLiteral("--valid"), QStringLiteral("--noout"), file});
  if (!lint.waitForFinished()) return QStringLiteral("xmllint did not finish");
  const QString complaints = QString::fromUtf8(lint.readAllStandardError());
  if (lint.exitCode() != 0 && complaints.isEmpty()) return QStringLiteral("xmllint failed");
  return complaints;
}

// The identity of a file named by its exact bytes; {0, 0} when there is none.
std::pair<dev_t, ino_t> IdentityOf(const QByteArray& native) {
  struct stat st {};
  // stat follows links. On any failure the pair {0, 0} is returned.
  if (::stat(native.constData(), &st) != 0) return {0, 0};
  return {st.st_dev, st.st_ino};
}

// A made-up drive under `root`.
void Touch(const QString& path) {
  // Makes the parent folders first; opening for write then creates the empty file.
  QDir().mkpath(path.left(path.lastIndexOf(u'/')));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class FileSeekTest : public ::testing::Test {
 protected:
  // The searched tree lives in its own temporary folder, apart from `home`, where the list files
  // are written.
  QString Root() const { return drive.path() + QStringLiteral("/drive"); }
  QString At(const char* relative) const { return Root() + u'/' + QString::fromUtf8(relative); }

  test::TempHome home;  // the program folder
  QTemporaryDir drive;
  test::ScriptedMessages messages;
};

TEST_F(FileSeekTest, SubFoldersBreadthFirstRootFilesLastAndOnlyMediaNames) {
  for (const char* f : {"top.MP3", "a/one.wav", "a/deep/four.mid", "b/two.Mid", "b/notes.txt",
                        ".hidden/three.mp3", "a/.secret.mp3", "a&b<c/five.asf"})
    Touch(At(f));
  QDir().mkpath(At("c/empty"));
  // A link back to the root makes a loop. The expected list holding each file once shows the
  // search does not go round it.
  ASSERT_EQ(0, ::symlink(Root().toUtf8().constData(), At("a/loop").toUtf8().constData()));
  // Never set, so the search runs to the end.
  const std::atomic<bool> go{false};
  // First-level folders come before a/deep and root files come last. Dot names, the .txt file and
  // the empty folder add nothing, and extensions match in any case.
  EXPECT_EQ((QStringList{At("a/one.wav"), At("a&b<c/five.asf"), At("b/two.Mid"),
                         At("a/deep/four.mid"), At("top.MP3")}),
            SearchTree(Root(), go));
}

TEST_F(FileSeekTest, AnUnreadableFolderAddsNothingAndTheSearchGoesOn) {
  if (qrv::test::RanUnprivileged()) return;  // as root no file mode locks anything
  Touch(At("closed/hidden.mp3"));
  Touch(At("open/song.mp3"));
  // With write permission alone, the folder can be neither listed nor entered.
  QFile::setPermissions(At("closed"), QFileDevice::WriteOwner);
  const std::atomic<bool> go{false};
  EXPECT_EQ(QStringList{At("open/song.mp3")}, SearchTree(Root(), go));
  // Restored so the temporary folder can be removed.
  QFile::setPermissions(At("closed"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FileSeekTest, ACancelledSearchEndsWithWhatItFound) {
  Touch(At("a/one.mp3"));
  Touch(At("b/two.mp3"));
  std::atomic<bool> cancel{false};
  int calls = 0;
  // The callback fires after the first folder is listed, with one folder and one file so far.
  // Setting the flag there stops the search before b.
  const QStringList found = SearchTree(Root(), cancel, [&](int folders, int files) {
    ++calls;
    EXPECT_EQ(1, folders);
    EXPECT_EQ(1, files);
    cancel = true;
  });
  EXPECT_EQ(1, calls);
  EXPECT_EQ(QStringList{At("a/one.mp3")}, found);
}

TEST_F(FileSeekTest, TheThreeFilesAreWrittenInCp932WithEscapedNames) {
  clsFileSeek seek;
  seek.setXMLFile(QStringLiteral("qrv_seek.xml"));
  seek.setXSLFile(QStringLiteral("qrv_seek.xsl"));
  seek.setDTDFile(QStringLiteral("qrv_seek.dtd"));
  // Two names that land in different staff groups: one with markup characters, one with a
  // character CP932 lacks.
  seek.FoundSet({QStringLiteral("/m/A&B/曲<1>.mp3"), QStringLiteral("/m/한.mid")});
  ASSERT_EQ(clsFileSeek::Export::Written, seek.W_HTTP(1));
  // Expected bytes: CRLF line ends, &, < and > as entities, and the Korean character, which CP932
  // lacks, as a hexadecimal character reference.
  const QByteArray expected = text::ToCp932Lossy(QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>\r\n"
      "<?xml-stylesheet type=\"text/xsl\" href=\"qrv_seek.xsl\" ?>\r\n"
      "<!DOCTYPE schedule SYSTEM \"qrv_seek.dtd\">\r\n"
      "<schedule>\r\n"
      "     <qrvplayer>\r\n"
      "         <title>\r\n"
      "         このXMLファイルはRUREzavaz用のファイルリストです。\r\n"
      "         </title>\r\n"
      "     </qrvplayer>\r\n"
      "<filelist staff=\"M3\">\r\n<event type=\"work\">\r\n<file>\r\n"
      "<name>曲&lt;1&gt;.mp3</name>\r\n<link>/m/A&amp;B/曲&lt;1&gt;.mp3</link>\r\n<tag></tag>\r\n"
      "</file>\r\n</event>\r\n</filelist>\r\n"
      "<filelist staff=\"MI\">\r\n<event type=\"work\">\r\n<file>\r\n"
      "<name>&#xD55C;.mid</name>\r\n<link>/m/&#xD55C;.mid</link>\r\n<tag></tag>\r\n"
      "</file>\r\n</event>\r\n</filelist>\r\n"
      "</schedule>\r\n"));
  EXPECT_EQ(expected, home.read(QStringLiteral("qrv_seek.xml")));
  EXPECT_EQ(text::ToCp932Lossy(seek.DtdText()), home.read(QStringLiteral("qrv_seek.dtd")));
  EXPECT_EQ(text::ToCp932Lossy(seek.StyleSheetText()), home.read(QStringLiteral("qrv_seek.xsl")));

  // read back: by staff code and all, names unescaped
  seek.L_HTTP(QStringLiteral("M3"));
  // Reading back by staff code: M3 gives only the first name, ALL gives both, with entities turned
  // back into characters.
  EXPECT_EQ(QStringList{QStringLiteral("/m/A&B/曲<1>.mp3")}, seek.filelist());
  seek.L_HTTP(QStringLiteral("ALL"));
  EXPECT_EQ((QStringList{QStringLiteral("/m/A&B/曲<1>.mp3"), QStringLiteral("/m/한.mid")}),
            seek.filelist());
  EXPECT_EQ(2, seek.ListCount());

  // a missing list changes nothing
  seek.setXMLFile(QStringLiteral("none.xml"));
  // The list already read stays, count 2, when the named file does not exist.
  seek.L_HTTP(QStringLiteral("ALL"));
  EXPECT_EQ(2, seek.ListCount());
}

TEST_F(FileSeekTest, MoreThan5000FilesAreWrittenOnlyWhenTheUserAgrees) {
  clsFileSeek seek;
  seek.setXMLFile(QStringLiteral("big.xml"));
  QStringList found;
  for (int i = 0; i < 5000; ++i) found << QStringLiteral("/m/%1.mp3").arg(i);
  seek.FoundSet(found);
  // Exactly 5000 names are written without a question.
  EXPECT_EQ(clsFileSeek::Export::Written, seek.W_HTTP(0));
  EXPECT_TRUE(messages.texts.isEmpty());
  // Removed so the declined write below can be shown to create nothing.
  QFile::remove(home.file(QStringLiteral("big.xml")));

  found << QStringLiteral("/m/last.mp3");
  seek.FoundSet(found);
  // The scripted answer to the next question: No leaves no file, and Yes writes it.
  messages.Answer(forms::MsgAnswer::No);
  EXPECT_EQ(clsFileSeek::Export::Declined, seek.W_HTTP(0));
  ASSERT_EQ(1, messages.texts.size());
  EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("該当するファイル数が非常に多いため")));
  EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("big.xml"))));
  messages.Answer(forms::MsgAnswer::Yes);
  EXPECT_EQ(clsFileSeek::Export::Written, seek.W_HTTP(0));
  EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("big.xml"))));
}

// A whole search writes a list that an XML validator accepts against its DTD and that an XSLT
// processor turns into the table.
TEST_F(FileSeekTest, TheListIsValidAndTheStyleSheetTransformsIt) {
  Touch(At("A&B/曲<1>.mp3"));
  Touch(At("한/노래.wav"));
  clsFileSeek seek;
  // Drive is the search root. FIM_SEEK searches it and writes the three files into `home`.
  seek.Drive = Root();
  seek.setXMLFile(QStringLiteral("qrv_seek.xml"));
  seek.setXSLFile(QStringLiteral("qrv_seek.xsl"));
  seek.setDTDFile(QStringLiteral("qrv_seek.dtd"));
  ASSERT_TRUE(seek.FIM_SEEK());
  EXPECT_EQ(2, seek.ListCount());
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  const QString xsltproc = QStandardPaths::findExecutable(QStringLiteral("xsltproc"));
  // The search and the count are checked even when the tools are absent; only the outside checks
  // are skipped.
  if (xmllint.isEmpty() || xsltproc.isEmpty()) GTEST_SKIP() << "xmllint or xsltproc missing";
  QProcess lint;
  // Both tools run in `home` so the relative DTD and style sheet names resolve.
  lint.setWorkingDirectory(home.path());
  lint.start(xmllint, {QStringLiteral("--valid"), QStringLiteral("--noout"),
                       QStringLiteral("qrv_seek.xml")});
  ASSERT_TRUE(lint.waitForFinished());
  EXPECT_EQ(0, lint.exitCode()) << lint.readAllStandardError().toStdString();
  QProcess xslt;
  xslt.setWorkingDirectory(home.path());
  xslt.start(xsltproc, {QStringLiteral("qrv_seek.xsl"), QStringLiteral("qrv_seek.xml")});
  ASSERT_TRUE(xslt.waitForFinished());
  EXPECT_EQ(0, xslt.exitCode()) << xslt.readAllStandardError().toStdString();
  const QString html = QString::fromUtf8(xslt.readAllStandardOutput());
  EXPECT_TRUE(html.contains(QStringLiteral("曲&lt;1&gt;.mp3"))) << html.toStdString();
  // xsltproc may print the Korean name as text or as a character reference, depending on its
  // output encoding, so either is accepted.
  EXPECT_TRUE(html.contains(QStringLiteral("노래.wav")) ||
              html.contains(QStringLiteral("&#xB178;")))
      << html.toStdString();
}

// Names a file system holds but XML or the old writer did not: each is found, written so the list
// stays valid, read back as the same bytes, and the path read back opens the same file.
TEST_F(FileSeekTest, EveryNameReadsBackAsTheSameFile) {
  // Each byte string is used as a raw file name, not as text, so names that are not valid UTF-8
  // reach the file system unchanged.
  const QByteArray kNames[] = {
      "control\x01char.mp3",
      "line\nfeed.mp3",
      "carriage\rreturn.mp3",
      "tab\there.mp3",
      "\xEF\xBB\xBF-byte-order mark.mp3",
      "not UTF-8 \xE9\xFF.mp3",
      "CP932 bytes \x8B\xC8.mp3",
      "noncharacter \xEF\xBF\xBE.mp3",
      "yen \xC2\xA5 tilde~ back\\slash.mp3",
      "circled \xE2\x91\xA0 wave \xEF\xBD\x9E.wav",
      "markup &amp; <a> \"q\" 'a'.mid",
      "percent %41%.mp3",
      "\xE3\x80\x80-ideographic space.mp3",
      "\xED\x95\x9C \xF0\x9F\x8E\xB5.mp3",
      "odd folder \xFF\x01\n/inside.avi",
  };
  const QByteArray root = text::NativePath(Root()) + '/';
  std::set<std::pair<dev_t, ino_t>> made;
  for (const QByteArray& name : kNames) {
    const QByteArray path = root + name;
    ::mkdir(root.constData(), 0700);
    ::mkdir(path.left(path.lastIndexOf('/')).constData(), 0700);
    // The root and the parent folder were just made, with mkdir results unchecked for folders that
    // already exist. O_CREAT then makes an empty file with these exact bytes as its name.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path.toStdString();
    ::close(fd);
    // Files are compared by device and inode, not by name, because the names read back are Unicode
    // paths turned back into bytes.
    made.insert(IdentityOf(path));
  }

  clsFileSeek seek;
  seek.Drive = Root();
  seek.setXMLFile(QStringLiteral("odd.xml"));
  seek.setXSLFile(QStringLiteral("odd.xsl"));
  seek.setDTDFile(QStringLiteral("odd.dtd"));
  ASSERT_TRUE(seek.FIM_SEEK());
  const QStringList found = seek.filelist();
  // One hit per name, fifteen in all, control characters and bad UTF-8 included.
  ASSERT_EQ(static_cast<qsizetype>(std::size(kNames)), found.size());
  std::set<std::pair<dev_t, ino_t>> foundFiles;
  for (const QString& path : found) foundFiles.insert(IdentityOf(text::NativePath(path)));
  EXPECT_EQ(made, foundFiles);

  seek.L_HTTP(QStringLiteral("ALL"));
  // Reading the written list back gives the same paths, in the same order, as the search.
  EXPECT_EQ(found, seek.filelist());
  for (const QString& path : seek.filelist()) {
    const QByteArray native = text::NativePath(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << native.toStdString();
    if (fd >= 0) ::close(fd);
    // Each path read back opens one of the files made above, so the written list loses no byte of
    // any name.
    EXPECT_EQ(1u, made.count(IdentityOf(native))) << native.toStdString();
  }
  EXPECT_TRUE(messages.texts.isEmpty());
  const std::optional<QString> complaints = XmlLintComplaints(home.path(), "odd.xml");
  // The other checks have run by now; only the DTD check is skipped.
  if (!complaints) GTEST_SKIP() << "xmllint missing (Debian package libxml2-utils)";
  EXPECT_TRUE(complaints->isEmpty()) << complaints->toStdString();
}

// A list whose files cannot be written on a full disk keeps the last search's files whole, and
// the user hears of it once.
TEST_F(FileSeekTest, AFullDiskKeepsTheLastFilesAndIsToldOnce) {
  clsFileSeek seek;
  seek.setXMLFile(QStringLiteral("qrv_seek.xml"));
  seek.setXSLFile(QStringLiteral("qrv_seek.xsl"));
  seek.setDTDFile(QStringLiteral("qrv_seek.dtd"));
  seek.FoundSet({QStringLiteral("/m/old.mp3")});
  // The first write succeeds, and its three files are kept as the baseline.
  ASSERT_EQ(clsFileSeek::Export::Written, seek.W_HTTP(1));
  const QByteArray xml = home.read(QStringLiteral("qrv_seek.xml"));
  const QByteArray xsl = home.read(QStringLiteral("qrv_seek.xsl"));
  const QByteArray dtd = home.read(QStringLiteral("qrv_seek.dtd"));
  seek.FoundSet({QStringLiteral("/m/new.mp3"), QStringLiteral("/m/newer.mp3")});
  using Fail = test::FailingFileCalls::Fail;
  // A full disk found at the write and one found only at the sync are each tried.
  for (const Fail fail : {Fail::Write, Fail::Sync}) {
    messages.texts.clear();
    {
      // The failing calls last only for this block, so the reads below work normally.
      test::FailingFileCalls full({fail}, ENOSPC);
      EXPECT_EQ(clsFileSeek::Export::Failed, seek.W_HTTP(1));
    }
    // All three files keep their earlier bytes, not only the list.
    EXPECT_EQ(xml, home.read(QStringLiteral("qrv_seek.xml")));
    EXPECT_EQ(xsl, home.read(QStringLiteral("qrv_seek.xsl")));
    EXPECT_EQ(dtd, home.read(QStringLiteral("qrv_seek.dtd")));
    // Exactly one message, naming the XML file and the system's text for ENOSPC.
    EXPECT_EQ(QStringList{QStringLiteral("ファイルを作成できませんでした。\r\n") +
                          home.file(QStringLiteral("qrv_seek.xml")) + QStringLiteral("\r\n") +
                          qt_error_string(ENOSPC)},
              messages.texts);
  }
  // The list read back is still the one from the first write.
  seek.L_HTTP(QStringLiteral("ALL"));
  EXPECT_EQ(QStringList{QStringLiteral("/m/old.mp3")}, seek.filelist());
}

// The system's device, process and kernel folders are not walked, also when a link leads there.
TEST_F(FileSeekTest, TheSystemFoldersAreNotWalked) {
  Touch(At("music/song.mp3"));
  // Links named proc, sys and dev under the root point at the system folders; system + 1 drops the
  // leading slash.
  for (const char* system : {"/proc", "/sys", "/dev"})
    ASSERT_EQ(0, ::symlink(system, At(system + 1).toUtf8().constData()));
  // a media file in a memory file system under /dev, which only the place tells apart
  QTemporaryDir shm(QStringLiteral("/dev/shm/qrvseek-XXXXXX"));
  // A temporary folder under /dev/shm, when one can be made, puts a media file where only its
  // location excludes it.
  if (shm.isValid()) Touch(shm.path() + QStringLiteral("/in-dev.mp3"));
  const std::atomic<bool> go{false};
  int listed = 0;
  // The callback counts folders listed.
  EXPECT_EQ(QStringList{At("music/song.mp3")}, SearchTree(Root(), go, [&](int, int) { ++listed; }));
  EXPECT_EQ(1, listed) << "only the music folder was listed";
  // Starting the search at /proc itself also yields nothing.
  EXPECT_TRUE(SearchTree(QStringLiteral("/proc"), go).isEmpty());
}

}  // namespace
}  // namespace qrv::playlist
