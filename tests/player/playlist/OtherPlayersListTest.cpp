// Lists other players write ("file:" URLs, "#EXTINF" titles, ".m3u8" in UTF-8) read here, and
// the ".m3u8" lists saved here as other players read them; names CP932 cannot hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

#include "platform/text/CodePage.h"
#include "player/playlist/ListFile.h"
#include "player/playlist/ListSave.h"
#include "player/playlist/ListWrite.h"
#include "player/playlist/clsFileCL.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/media/MediaFixtures.h"

namespace qrv::playlist {
namespace {

// Fixture whose constructor writes four one-byte files under a temporary home, so the lists below
// can point at real files; entries that name a missing file are dropped on reading.
class OtherLists : public ::testing::Test {
 protected:
  // The names cover a plain one, one with a CJK letter and a space, one in a subfolder and one
  // with a percent sign, so URL escaping and CP932 bytes are both exercised.
  OtherLists() {
    for (const QString& name : {QStringLiteral("d/a.mp3"), QStringLiteral("d/曲 1.wav"),
                                QStringLiteral("d/sub/b.mid"), QStringLiteral("d/100%.mp3")})
      home.write(name, "x");
  }
  QByteArray Url(const QString& name) const {
    return QUrl::fromLocalFile(home.file(name)).toEncoded();
  }
  // Expected entry: the absolute path in the home and the title read with it, empty when no
  // "#EXTINF" title applies.
  ListEntry At(const QString& name, const QString& title = {}) const {
    return {home.file(name), title};
  }

  test::TempHome home;
};

TEST_F(OtherLists, LinesOfOtherPlayersBecomeEntries) {
  // UTF-8 byte-order mark, which the reader must skip before "#EXTM3U".
  const QByteArray bom = "\xEF\xBB\xBF";
  // The wave's absolute path as raw UTF-8 bytes, unescaped, for lines that name it without URL
  // encoding.
  const QByteArray wavePath = home.file(QStringLiteral("d/曲 1.wav")).toUtf8();
  // The bare name in CP932 bytes, which resolves against the list's own folder "d/".
  const QByteArray cp932Wave = *text::ToCp932(QStringLiteral("曲 1.wav"));
  struct Case {
    const char* list;
    QByteArray bytes;
    QList<ListEntry> expected;
  } cases[] = {
      {"d/bom.m3u8",
       bom + "#EXTM3U\r\n#EXTINF:12,Artist - Song\r\na.mp3\r\nsub/b.mid\r\n",
       {At("d/a.mp3", "Artist - Song"), At("d/sub/b.mid")}},
      // percent-encoded UTF-8, with and without "localhost", one slash, upper-case scheme
      {"d/urls.m3u8",
       "#EXTINF:-1,曲\n" + Url(QStringLiteral("d/曲 1.wav")) + "\n" +
           Url("d/a.mp3").replace("file://", "file://localhost") + "\n" +
           Url("d/100%.mp3").replace("file://", "file:") + "\nFILE://" + Url("d/sub/b.mid").mid(7) +
           "\n",
       {At(QStringLiteral("d/曲 1.wav"), QStringLiteral("曲")), At("d/a.mp3"), At("d/100%.mp3"),
        At("d/sub/b.mid")}},
      // a file URL in the player's own ".m3u", also with the name unencoded
      {"d/own.m3u",
       Url("d/a.mp3") + "\r\nfile://" + wavePath + "\r\n",
       {At("d/a.mp3"), At(QStringLiteral("d/曲 1.wav"))}},
      // other hosts and schemes name no local file; a title belongs to the very next entry
      {"d/remote.m3u8",
       "#EXTINF:5,Lost\nfile://server" + wavePath +
           "\nhttp://example.com/a.mp3\n"
           "#EXTINF:1,Gone\nmissing.mp3\nsub/b.mid\n",
       {At("d/sub/b.mid")}},
      // attributes before the title may hold commas; blank lines and comments keep the title
      {"d/attrs.m3u8",
       "#EXTINF:-1 tvg-name=\"x, y\" group=\"g\",Title, with comma\n\n#EXTVLCOPT:x\na.mp3\n",
       {At("d/a.mp3", QStringLiteral("Title, with comma"))}},
      // ".m3u8" is UTF-8 whatever its bytes; ".m3u" keeps reading CP932
      {"d/sjis.m3u8", cp932Wave + "\n", {}},
      {"d/sjis.m3u", cp932Wave + "\n", {At(QStringLiteral("d/曲 1.wav"))}},
      {"d/file.M3U8",
       "#EXTINF:3,Upper\n" + wavePath + "\n",
       {At(QStringLiteral("d/曲 1.wav"), QStringLiteral("Upper"))}},
  };
  // Each list is written under the home and read back through ListFileAccepted. Relative lines
  // resolve against the list's folder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const QString list = home.write(QString::fromUtf8(c.list), c.bytes);
    const QList<ListEntry> read = ListFileAccepted(list);
    // ASSERT ends the case on a size mismatch, so the loop below never indexes past either list.
    ASSERT_EQ(read.size(), c.expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i].path, c.expected[i].path);
      EXPECT_EQ(read[i].title, c.expected[i].title);
    }
  }
}

// Loading a ".m3u8" through the model must keep each "#EXTINF" title on its own entry through
// deletions and later additions.
TEST_F(OtherLists, TheModelReadsM3u8AndKeepsTheTitlesWithTheirEntries) {
  const QString list =
      home.write("d/x.m3u8", "#EXTM3U\n#EXTINF:1,First\na.mp3\nsub/b.mid\n#EXTINF:2,Third\n" +
                                 Url(QStringLiteral("d/曲 1.wav")) + "\n");
  qint16 playMode = 0;
  // The model takes the ini path, an empty switch provider and a callback that records the play
  // mode it reports.
  clsFileCL m({home.file("QRVPlay.ini"), {}, [&](qint16 mode) { playMode = mode; }});
  // Giving a list file in mode 0 loads its three entries into mode 1, and the callback reports
  // mode 1.
  m.FileSet(0, list, 0);
  ASSERT_EQ(m.FileCount(), 3);
  EXPECT_EQ(playMode, 1);
  // Entry 3 is the wave given as a file URL, kind 3.
  EXPECT_EQ(m.TypeGet(1, 3), "3");
  // Number 0 reads the first entry, as 1 does.
  EXPECT_EQ(m.ListedTitle(1, 0), "First");
  EXPECT_EQ(m.ListedTitle(1, 2), "");
  EXPECT_EQ(m.ListedTitle(1, 3), "Third");
  // A single file (mode 0) has no listed title, and a number past the end gives an empty title.
  EXPECT_EQ(m.ListedTitle(0, 1), "");
  EXPECT_EQ(m.ListedTitle(1, 4), "");
  // Deleting entry 1 moves "Third" from 3 to 2; the title moves with its entry.
  m.FileDel(1, 1);
  EXPECT_EQ(m.ListedTitle(1, 2), "Third");
  m.FileSet(1, home.file("d/a.mp3"), 0);  // given directly: no title
  EXPECT_EQ(m.ListedTitle(1, 3), "");
}

// The writer asks facts for each path's length in seconds and its tag title. The listed title wins
// over the tag, as "Listed" over "Tag of a". With no title at all, the file name without its last
// ending is used: "曲.名.mid" gives "曲.名". A path facts does not know gets length -1. A blank path
// writes no lines. Each CR and LF in a title becomes a space: "two\r\nlines" gives "two  lines".
TEST(M3u8Writer, ExtendedLinesWithLengthAndTitle) {
  const auto facts = [](const QString& path) -> ListedFacts {
    if (path.endsWith(u"b c.wav")) return {185, QStringLiteral("Tag")};
    if (path.endsWith(u"a.mp3")) return {7, QStringLiteral("Tag of a")};
    return {};
  };
  const QList<ListEntry> entries = {{"/m/a.mp3", QStringLiteral("Listed")},
                                    {"/m/b c.wav", {}},
                                    {"  ", QStringLiteral("blank row")},
                                    {QStringLiteral("/m/曲.名.mid"), {}},
                                    {"/m/n.wav", QStringLiteral("two\r\nlines")}};
  EXPECT_EQ(M3u8ListBytes(entries, facts),
            QStringLiteral("#EXTM3U\n#EXTINF:7,Listed\n/m/a.mp3\n#EXTINF:185,Tag\n/m/b c.wav\n"
                           "#EXTINF:-1,曲.名\n/m/曲.名.mid\n#EXTINF:-1,two  lines\n/m/n.wav\n")
                .toUtf8());
}

// What other players expect of a ".m3u8": strict UTF-8 without byte-order mark, "#EXTM3U" first,
// each path after its "#EXTINF" line; read with Python when it is installed.
void ExpectOtherPlayersRead(const QString& list, const QStringList& paths) {
  // With no python3 on the path the check is skipped, not failed.
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) return;
  QProcess p;
  // The script decodes strictly, needs "#EXTM3U" first and a final newline (the last split piece
  // is empty), and needs "#EXTINF:" on every other line. It prints each path line only if that
  // file exists.
  p.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import os, sys
text = open(sys.argv[1], 'rb').read().decode('utf-8', 'strict')
lines = text.split('\n')
assert lines[0] == '#EXTM3U', lines[0]
assert lines[-1] == ''
body = lines[1:-1]
assert all(body[i].startswith('#EXTINF:') for i in range(0, len(body), 2))
for path in body[1::2]:
    assert os.path.isfile(path), path
    print(path)
)"),
                   list});
  // Waits up to 30 seconds for the script.
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  // The printed paths must equal the saved ones, in their order.
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), paths);
}

TEST(M3u8Writer, ASavedListReadsBackHereAndAsOtherPlayersExpect) {
  test::TempHome home;
  test::ScriptedMessages messages;
  // A two-second wave, so its line reads "#EXTINF:2".
  mci::test::WaveSpec two;
  two.seconds = 2.0;
  // Hangul is among the names, yet no question is shown, because the chosen name already ends in
  // ".m3u8". The unreadable "broken.mp3" gets length -1 and the title "broken".
  const QStringList paths = {home.write(QStringLiteral("曲 ①.wav"), mci::test::MakeWave(two)),
                             home.write(QStringLiteral("한.mid"), mci::test::MakeTempoChangeMidi()),
                             home.write(QStringLiteral("broken.mp3"), "not audio")};
  const QList<ListEntry> entries = {
      {paths[0], {}}, {paths[1], QStringLiteral("Listed")}, {paths[2], {}}};
  const ListWriteResult r = ListSave(home.file("out.m3u8"), entries);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.path, home.file("out.m3u8"));
  EXPECT_TRUE(messages.texts.isEmpty());
  const QByteArray bytes = home.read("out.m3u8");
  // A stateless strict decoder flags any byte run that is not valid UTF-8; hasError is read after
  // decoding.
  QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = strict.decode(bytes);
  EXPECT_FALSE(strict.hasError());
  EXPECT_EQ(text, QStringLiteral("#EXTM3U\n#EXTINF:2,曲 ①\n") + paths[0] +
                      QStringLiteral("\n#EXTINF:2,Listed\n") + paths[1] +
                      QStringLiteral("\n#EXTINF:-1,broken\n") + paths[2] + u'\n');
  // Reading the saved list back must return all three paths, the wave's title taken from its name
  // and the listed title.
  const QList<ListEntry> back = ListFileAccepted(r.path);
  ASSERT_EQ(back.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(back[i].path, paths[i]);
  EXPECT_EQ(back[0].title, QStringLiteral("曲 ①"));
  EXPECT_EQ(back[1].title, "Listed");
  ExpectOtherPlayersRead(r.path, paths);
}

// A name CP932 cannot hold is never written as "?": the user is told, and Yes saves ".m3u8".
TEST(ListSaveCommand, ANameCp932CannotHoldIsOfferedAsM3u8) {
  // The question must name names[1], the Hangul name, of the three names CP932 is expected to
  // refuse.
  const QStringList names = {QStringLiteral("/m/さくら.mp3"), QStringLiteral("/m/한국.mp3"),
                             QStringLiteral("/m/🎵.mp3")};
  struct Case {
    const char* chosen;
    forms::MsgAnswer answer;
    const char* written;  // the ".m3u8" written, or nothing
  } cases[] = {{"keep.qrv", forms::MsgAnswer::No, nullptr},
               {"keep.qrv", forms::MsgAnswer::Yes, "keep.m3u8"},
               {"Mix.M3U", forms::MsgAnswer::Yes, "Mix.m3u8"},
               {"noext", forms::MsgAnswer::Yes, "noext.m3u8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Each case gets its own home and scripted messages, so its files and questions stay apart
    // from the other cases.
    test::TempHome home;
    test::ScriptedMessages messages;
    messages.Answer(c.answer);
    // An existing ".qrv" must keep its bytes under either answer.
    home.write("keep.qrv", "/old.mp3\r\n");
    const ListWriteResult r = ListSave(home.file(c.chosen), ListEntriesOf(names));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].buttons, forms::MsgButtons::YesNo);
    // The question must match Cp932RefusalQuestion for the refused name and the completed chosen
    // name, and must name the ".m3u8" it offers.
    const QString chosen = ListFileNameComplete(home.file(c.chosen));
    EXPECT_EQ(messages.texts[0], Cp932RefusalQuestion(names[1], chosen));
    EXPECT_TRUE(messages.texts[0].contains(names[1]));
    EXPECT_TRUE(messages.texts[0].contains(M3u8NameFor(chosen)));
    EXPECT_EQ(home.read("keep.qrv"), "/old.mp3\r\n");
    // Only files this save created remain once "keep.qrv" is removed from the listing.
    QStringList files = QDir(home.path()).entryList(QDir::Files);
    files.removeAll("keep.qrv");
    if (!c.written) {
      EXPECT_FALSE(r.ok);
      EXPECT_TRUE(files.isEmpty()) << files.join(u' ').toStdString();
      continue;
    }
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.path, home.file(c.written));
    EXPECT_EQ(files, QStringList{QString::fromLatin1(c.written)});
    const QByteArray bytes = home.read(c.written);
    // No name may turn into "?"; each one must appear as its UTF-8 bytes.
    EXPECT_FALSE(bytes.contains('?'));
    for (const QString& name : names) EXPECT_TRUE(bytes.contains(name.toUtf8()));
  }
}

}  // namespace
}  // namespace qrv::playlist
