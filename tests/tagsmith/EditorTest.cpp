// The tag editor's windows driven through their controls, and the staged program as a process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <optional>

#include "TagFixtures.h"
#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"
#include "support/NoDisplayStart.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/Unprivileged.h"
#include "tagsmith/GTMenu.h"
#include "tagsmith/IDTAGEDIT.h"
#include "tagsmith/Messages.h"
#include "tagsmith/tagmain.h"

namespace qrv::tagsmith {
namespace {

using test::Audio;
using test::PlayerRead;
using test::ReadAll;
using test::TagBytes;

// Looks the line edit up by object name and returns null when the window has no such box.
QLineEdit* Box(const QWidget& w, const char* name) {
  return w.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The ASSERT only leaves this helper, so a missing button fails the test but the caller goes on.
void Click(const QWidget& w, const char* name) {
  QPushButton* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_TRUE(button) << name;
  button->click();
}

TEST(Editor, ToolCommandLineShowsTheFileAndItsTag) {
  test::TempHome home;
  // Title is given as 7 characters with its trailing blanks and genre 251, so the boxes can be
  // checked against what was written.
  const QString file = home.write("Track One.MP3", Audio(3000) + TagBytes("Title  ", 251));
  const tagmain::StartFile start =
      tagmain::StartFileOf({QStringLiteral("MODE=A;FILENAME=") + file + QStringLiteral(";")});
  ASSERT_TRUE(start.refusal.isEmpty());
  IDTAGEDIT window(start.file);
  EXPECT_EQ(window.windowTitle(), "TAG編集");
  EXPECT_EQ(Box(window, "txt_FileName")->text(), file);
  EXPECT_EQ(Box(window, "Text1_0")->text(), "Title  ");  // trailing blanks kept
  EXPECT_EQ(Box(window, "Text1_3")->text(), "");
  EXPECT_EQ(Box(window, "Text1_5")->text(), "251 = Seiyu");

  QStringList order;
  QWidget* first = Box(window, "txt_FileName");
  // Follows the focus chain from the file name box and keeps only widgets that take Tab focus. It
  // stops when the chain comes back to the start, and the cap of 20 ends the walk even if the
  // chain never does.
  for (QWidget* w = first; order.size() < 20; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    if (w->nextInFocusChain() == first) break;
  }
  EXPECT_EQ(order, QStringList({"txt_FileName", "Text1_0", "Text1_1", "Text1_2", "Text1_3",
                                "Text1_4", "Text1_5", "Command1", "cok", "Command2"}));
}

TEST(Editor, ChosenGenreAndTextsAreWrittenThenReplaced) {
  test::TempHome home;
  const QByteArray audio = Audio(4000);
  const QString file = home.write("song.mp3", audio);
  IDTAGEDIT window(file);
  EXPECT_EQ(Box(window, "Text1_5")->text(), "");  // no tag: empty boxes, no genre
  // Thirty kanji need 60 bytes in CP932, but the title field is only 30 bytes, so the tag will
  // hold 15 of them.
  Box(window, "Text1_0")->setText(QString(30, u'歌'));
  Box(window, "Text1_4")->setText(QStringLiteral("2024"));

  Click(window, "Command1");
  GTMenu* genres = window.genreWindow();
  ASSERT_TRUE(genres && genres->isVisible());
  EXPECT_EQ(genres->windowTitle(), "ジャンル選択");
  auto* list = genres->findChild<QListWidget*>(QStringLiteral("lst_Tag"));
  // One row for each genre number from 0 to 255, and no row chosen while the box shows no genre.
  ASSERT_EQ(list->count(), 256);
  EXPECT_EQ(list->currentRow(), -1);
  // Numbers without a genre name still get a row, with nothing after the "=".
  EXPECT_EQ(list->item(250)->text(), "250 = ");
  list->setCurrentRow(251);
  Click(*genres, "Command1");
  EXPECT_FALSE(genres->isVisible());
  EXPECT_EQ(Box(window, "Text1_5")->text(), "251 = Seiyu(J)");

  test::ScriptedMessages messages;
  Click(window, "cok");
  Click(window, "cok");  // a second write replaces the first tag
  EXPECT_EQ(messages.texts, QStringList({Messages::Written(), Messages::Written()}));
  const QByteArray bytes = ReadAll(file);
  // Writing twice adds exactly one 128-byte record after the untouched audio.
  ASSERT_EQ(bytes.size(), audio.size() + 128);
  EXPECT_EQ(bytes.first(audio.size()), audio);
  const MP3ID::Id3v1Tag tag = PlayerRead(file);
  EXPECT_EQ(tag.title, QString(15, u'歌'));
  EXPECT_EQ(tag.year, "2024");
  EXPECT_EQ(tag.genre, 251);

  // the list opened again selects the genre; cancelling keeps it, no row selected writes 250
  Click(window, "Command1");
  // Opening the list again selects the row of the genre the box holds.
  EXPECT_EQ(list->currentRow(), 251);
  Click(*genres, "Command2");
  EXPECT_EQ(Box(window, "Text1_5")->text(), "251 = Seiyu(J)");
  Click(window, "Command1");
  // With no row selected, OK empties the genre box, and the next write stores 250.
  list->clearSelection();
  Click(*genres, "Command1");
  EXPECT_EQ(Box(window, "Text1_5")->text(), "");
  Click(window, "cok");
  EXPECT_EQ(PlayerRead(file).genre, 250);
}

// The genre window opens beside the editor, no higher than the screen's available area (the
// list scrolls), and on the other side when the right has no room.
TEST(Editor, GenreWindowFitsASmallScreenBesideTheEditor) {
  // Each case gives the screen's available area, the editor's frame, and whether the genre window
  // must land to the right of the editor.
  const struct {
    const char* name;
    QRect area;
    QRect editor;
    bool right;
  } cases[] = {
      {"roomy", {0, 0, 1280, 1024}, {100, 100, 400, 300}, true},
      {"low screen", {0, 0, 1024, 300}, {100, 120, 400, 170}, true},
      {"panel on top", {0, 40, 1024, 260}, {100, 60, 400, 170}, true},
      {"editor at the right edge", {0, 0, 1024, 300}, {600, 50, 400, 170}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GTMenu genres;
    // The list is filled before placement so that the window's height is known.
    genres.LOADTAG(12);
    genres.PlaceBeside(c.editor, c.area);
    const QRect placed = genres.geometry();
    EXPECT_TRUE(c.area.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    EXPECT_LE(genres.maximumHeight(), c.area.height());
    EXPECT_EQ(c.right, placed.left() > c.editor.right());
    EXPECT_FALSE(placed.intersects(c.editor));
    // Only the roomy screen has space for the window's full 380 pixels. The smaller screens cap it
    // at the area's height instead.
    if (c.area.height() >= 500) {
      EXPECT_EQ(380, placed.height());  // its own height where it fits
    }
    // Showing the window must not move it out of the area that PlaceBeside chose.
    genres.show();
    EXPECT_TRUE(c.area.contains(genres.geometry()));
    auto* list = genres.findChild<QListWidget*>(QStringLiteral("lst_Tag"));
    EXPECT_EQ(256, list->count());
  }
}

// A record of ID3v1 fields laid out as other programs write them: NUL padded, a raw comment.
QByteArray Tag(const QByteArray& title, const QByteArray& comment, quint8 genre) {
  // Fields follow the ID3v1 layout: "TAG" at 0, title at 3, artist at 33, album at 63, year at 93,
  // comment at 97 and genre at 127. The text lengths leave NUL bytes after each field's end.
  QByteArray tag = TagBytes(title, genre);
  tag.replace(33, 6, "Artist");
  const QByteArray latin1("Caf\xE9 \xE9t\xE9");  // which is not CP932
  tag.replace(63, latin1.size(), latin1);
  tag.replace(93, 4, "1999");
  tag.replace(97, comment.size(), comment);
  return tag;
}

// A text as the editor writes it: CP932 bytes padded with blanks to the field's width. The
// dereference assumes the text maps to CP932.
QByteArray Field(const QString& text, int width) {
  return text::ToCp932(text)->leftJustified(width, ' ');
}

TEST(Editor, WritingKeepsWhatWasNotEdited) {
  // All 30 comment bytes are filled and the last one is not NUL, so there is no byte for a track
  // number.
  const QByteArray v10 = Tag("Old", QByteArray(29, 'c') + 'd', 17);  // 30 bytes: no track
  // Comment byte 28 (offset 125) is NUL and byte 29 holds track 7, which is the v1.1 form.
  const QByteArray v11 = Tag("Old", QByteArray("Note").leftJustified(29, '\0') + '\x07', 17);
  const QByteArray noGenre = Tag("Old", "Note", MP3ID::kNoGenre);
  const auto with = [](QByteArray bytes, int at, const QByteArray& field) {
    return bytes.replace(at, field.size(), field);
  };
  const QString kanji14(14, u'歌');
  const struct {
    const char* name;
    QByteArray before;  // empty: the file has no tag
    int box;            // the box edited, -1 for none
    QString text;
    QByteArray after;
  } cases[] = {
      {"v1.0 untouched", v10, -1, {}, v10},
      {"v1.0 title", v10, 0, QStringLiteral("New"), with(v10, 3, Field(QStringLiteral("New"), 30))},
      {"v1.1 untouched", v11, -1, {}, v11},
      {"v1.1 title", v11, 0, QStringLiteral("New"), with(v11, 3, Field(QStringLiteral("New"), 30))},
      {"v1.1 comment", v11, 3, QStringLiteral("Changed"),
       with(v11, 97, Field(QStringLiteral("Changed"), 28) + '\0' + '\x07')},
      {"v1.1 comment of 28 bytes", v11, 3, kanji14 + QStringLiteral("  "),
       with(v11, 97, Field(kanji14, 28) + '\0' + '\x07')},
      // a comment that needs the track's bytes takes them
      {"v1.1 comment of 29 bytes", v11, 3, kanji14 + u'x',
       with(v11, 97, Field(kanji14 + u'x', 30))},
      {"no genre untouched", noGenre, -1, {}, noGenre},
      {"no genre artist", noGenre, 1, QStringLiteral("Band"),
       with(noGenre, 33, Field(QStringLiteral("Band"), 30))},
      {"no tag",
       {},
       0,
       QStringLiteral("New"),
       with(with(QByteArray(128, ' '), 0, "TAG" + Field(QStringLiteral("New"), 30)), 127,
            QByteArray(1, '\xFF'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempHome home;
    const QByteArray audio = Audio(2000);
    const QString file = home.write("song.mp3", audio + c.before);
    IDTAGEDIT window(file);
    if (c.box >= 0)
      Box(window, QStringLiteral("Text1_%1").arg(c.box).toLatin1().constData())->setText(c.text);
    test::ScriptedMessages messages;
    Click(window, "cok");
    EXPECT_EQ(messages.texts, QStringList{Messages::Written()});
    const QByteArray bytes = ReadAll(file);
    ASSERT_EQ(bytes.size(), audio.size() + 128);
    EXPECT_EQ(bytes.first(audio.size()), audio);
    // Hex with separators makes a failure show which byte offsets differ.
    EXPECT_EQ(bytes.sliced(audio.size()).toHex(' '), c.after.toHex(' '));
  }
}

TEST(Editor, FailedWritesShowTheMessageAndLeaveTheFile) {
  if (qrv::test::RanUnprivileged()) return;  // as root no file mode locks anything
  using Fail = test::FailingFileCalls::Fail;
  // The system's own text for ENOSPC, which the full-disk case shows before the write-failed
  // message.
  const QString diskError = QString::fromLocal8Bit(std::strerror(ENOSPC));
  const struct {
    const char* name;
    QByteArray content;
    bool readOnly;
    std::optional<Fail> fail;
    int error;
    QStringList before;  // messages shown before the failure message
  } cases[] = {
      {"hundred.mp3", Audio(100), false, {}, 0, {}},
      {"readonly.mp3", Audio(2000) + TagBytes("Old", 5), true, {}, 0, {}},
      // read-only as far as the system says
      {"locked.mp3", Audio(2000), false, Fail::OpenToUpdate, EACCES, {}},
      {"fulldisk.mp3",
       Audio(2000) + TagBytes("Old", 5),
       false,
       Fail::PartWrite,
       ENOSPC,
       {diskError}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempHome home;
    const QString file = home.write(c.name, c.content);
    if (c.readOnly) {
      ASSERT_EQ(0, ::chmod(QFile::encodeName(file).constData(), 0444));
    }
    IDTAGEDIT window(file);
    Box(window, "Text1_0")->setText(QStringLiteral("New"));
    test::ScriptedMessages messages;
    std::optional<test::FailingFileCalls> calls;
    // Makes the named file call fail once with the given errno, which stands in for a locked file
    // or a full disk.
    if (c.fail) calls.emplace(std::vector{*c.fail}, c.error, test::FailingFileCalls::Times::Once);
    Click(window, "cok");
    EXPECT_EQ(messages.texts, c.before + QStringList{Messages::WriteFailed()});
    // Whatever failed, the file keeps its bytes, including any old tag.
    EXPECT_EQ(ReadAll(file), c.content);
  }
}

TEST(Editor, RefusedTextNamesItsFieldAndCancelCloses) {
  test::TempHome home;
  const QByteArray content = Audio(500);
  const QString file = home.write("song.mp3", content);
  IDTAGEDIT window(file);
  window.show();
  // The emoji has no CP932 code, so the artist field cannot be written.
  Box(window, "Text1_1")->setText(QStringLiteral("Band \U0001F3B8"));
  test::ScriptedMessages messages;
  Click(window, "cok");
  // The refusal names the field by its on-screen label, and nothing reaches the file.
  EXPECT_EQ(messages.texts, QStringList{Messages::Unmappable(QStringLiteral("アーティスト"))});
  EXPECT_EQ(ReadAll(file), content);
  Click(window, "Command2");
  EXPECT_FALSE(window.isVisible());
}

TEST(Process, StagedProgramStaysOpenOnTheToolCommandLine) {
  test::TempHome home;
  const QByteArray content = Audio(1000);
  const QString file = home.write("two words.mp3", content);
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program open its window without a display.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  // the tools menu's line reaches the program split at its blank
  const QString line = QStringLiteral("MODE=A;FILENAME=") + file + QStringLiteral(";");
  // Splitting at the blank sends the file name in two arguments, as the tools menu does. The
  // program must join them again to find "two words.mp3".
  process.start(QStringLiteral(QRV_STAGE_DIR "/tagsmith"), line.split(u' '));
  ASSERT_TRUE(process.waitForStarted());
  // If the program had refused its command line it would have exited. Still running after 1.5 s
  // means its window is open.
  EXPECT_FALSE(process.waitForFinished(1500));  // its window is open
  EXPECT_EQ(process.state(), QProcess::Running);
  process.kill();
  process.waitForFinished();
  // Killing the program while it waits must leave the file as it was.
  EXPECT_EQ(ReadAll(file), content);
}

// Started outside a desktop session the program says so in one line instead of Qt's abort.
TEST(Process, WithoutADisplayTheProgramSaysSoInOneLine) {
  const test::ProgramEnd end =
      test::StartWithoutDisplay(QStringLiteral(QRV_STAGE_DIR "/tagsmith"), {"a.mp3"});
  // The program has to end on its own with exit code 1 and exactly this line on standard error.
  ASSERT_TRUE(end.finished);
  EXPECT_EQ(end.exitCode, 1);
  EXPECT_EQ(end.standardError,
            "tagsmith: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a "
            "desktop session.\n");
}

}  // namespace
}  // namespace qrv::tagsmith
