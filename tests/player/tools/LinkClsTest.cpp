// The tools menu: tool lists, the items shown, tools and history entries, and real tool starts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/text/CodePage.h"
#include "player/tools/LinkCls.h"
#include "support/MenuPick.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace qrv::tools {
namespace {

const QString kNotFound = QStringLiteral("実行ファイルが見つかりません。");
const QString kNotForThisFile = QStringLiteral("対応ファイルではありません。");

using test::PickDuring;

// The arguments the recording tool wrote to `path`; nullopt when it wrote nothing within seconds.
std::optional<QByteArrayList> Recorded(const QString& path) {
  for (int i = 0; i < 1000; ++i) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      QByteArrayList arguments = file.readAll().split('\0');
      arguments.removeLast();  // after the last argument's NUL
      return arguments;
    }
    QThread::msleep(10);
  }
  return std::nullopt;
}

struct Entry {
  const char* listFile;
  const char* mode;
  const char* link;
  const char* name;
  const char* program;
};

void ExpectEntries(const LinkCls& menu, const std::vector<Entry>& want) {
  ASSERT_EQ(menu.tools().size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const ToolEntry& got = menu.tools()[i];
    EXPECT_EQ(got.listFile, QString::fromUtf8(want[i].listFile)) << i;
    EXPECT_EQ(got.mode, QString::fromUtf8(want[i].mode)) << i;
    EXPECT_EQ(got.linkString, QString::fromUtf8(want[i].link)) << i;
    EXPECT_EQ(got.name, QString::fromUtf8(want[i].name)) << i;
    EXPECT_EQ(got.program, QString::fromUtf8(want[i].program)) << i;
  }
}

class ToolsMenu : public ::testing::Test {
 protected:
  void TearDown() override { qunsetenv("QRV_RECORD"); }

  // A tool list in the code page of the player's files.
  void List(const QString& name, const QString& text) { home.write(name, *text::ToCp932(text)); }
  // The recording tool, copied into the program folder as `name`.
  void Recorder(const QString& name) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(RECORDER_PATH), home.file(name)));
    QFile::setPermissions(home.file(name), QFile::permissions(QStringLiteral(RECORDER_PATH)));
  }
  // Where the recording tool writes its next record.
  QString RecordTo(const QString& name) {
    const QString path = home.file(name);
    qputenv("QRV_RECORD", QFile::encodeName(path));
    return path;
  }
  LinkHooks Hooks() {
    return {{home.path()},
            {home.path()},
            [this] { return history; },
            [this](const QString& file) { opened.append(file); }};
  }
  // Makes a menu, shows it over `owner` and picks `item`; the texts shown.
  std::optional<QStringList> Pick(int item, const QString& currentFile = {}) {
    LinkCls menu(Hooks());
    return PickDuring(item, [&] { menu.Show_Menu(owner, currentFile); });
  }

  test::TempHome home;
  test::ScriptedMessages messages;
  QWidget owner;
  QStringList history;
  QStringList opened;
};

TEST_F(ToolsMenu, EveryLineOfEveryListIsAToolInNameOrder) {
  // UTF-8 with BOM and LF; a value without ";" runs to the end; a blank line is an entry too
  home.write("b.qrt", "\xEF\xBB\xBFQRVTOOLNAME=\xC3\xBC&x;MODE=C\n\n");
  // CP932 with CR LF; keys in any order and any case, the first one counts
  List("a.qrt",
       "QRVTOOLNAME=タグ;TOOLFILENAME=t1;MODE=A;LINKSTRING=.mp3;\r\n"
       "linkstring=.wav;Mode=B;toolfilename=/bin/t2;qrvtoolname=変換;MODE=X;\r\n");
  home.write("c.txt", "QRVTOOLNAME=not a list;\r\n");
  home.write("e.qrt", "");  // a file without lines adds nothing
  ASSERT_TRUE(QDir(home.path()).mkdir("d.qrt"));
  history = {QStringLiteral("/m/rock&roll.mp3")};

  ExpectEntries(LinkCls(Hooks()), {{"a.qrt", "A", ".mp3", "タグ", "t1"},
                                   {"a.qrt", "B", ".wav", "変換", "/bin/t2"},
                                   {"b.qrt", "C", "", "ü&x", ""},
                                   {"b.qrt", "", "", "", ""}});
  const QStringList shown{"---ToolList---",   "タグ", "変換", "ü&&x", "", "---FileList---",
                          "/m/rock&&roll.mp3"};  // an "&" of a name is no mnemonic
  EXPECT_EQ(Pick(-1), shown);
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_TRUE(opened.isEmpty());
}

// A tool named with "&" shows the name as written, has no keyboard accelerator, and still starts.
TEST_F(ToolsMenu, AnAmpersandInAToolsNameIsShownAndIsNoAccelerator) {
  Recorder("rec");
  List("t.qrt",
       "QRVTOOLNAME=Tag&Convert;TOOLFILENAME=rec;MODE=A;LINKSTRING=.mp3;\r\n"
       "QRVTOOLNAME=&&;TOOLFILENAME=rec;MODE=B;LINKSTRING=.mp3;\r\n");
  history = {QStringLiteral("/m/a&b.mp3")};
  const QString record = RecordTo(QStringLiteral("record"));
  const std::optional<QStringList> texts = Pick(1, QStringLiteral("/m/song.mp3"));
  ASSERT_TRUE(texts);
  ASSERT_EQ(texts->size(), 5);
  struct Case {
    int item;
    const char* action;  // the item's text
    const char* seen;    // what the menu draws
  };
  for (const Case& c : {Case{1, "Tag&&Convert", "Tag&Convert"}, Case{2, "&&&&", "&&"},
                        Case{4, "/m/a&&b.mp3", "/m/a&b.mp3"}}) {
    const QString text = texts->at(c.item);
    EXPECT_EQ(text, QString::fromUtf8(c.action));
    EXPECT_EQ(QAction(text).iconText(), QString::fromUtf8(c.seen));
    EXPECT_TRUE(QKeySequence::mnemonic(text).isEmpty()) << c.action;
  }
  EXPECT_EQ(Recorded(record), QByteArrayList{"MODE=A;FILENAME=/m/song.mp3;"});
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ToolsMenu, TheUsersListsComeFirstAndHideTheProgramsListOfTheSameName) {
  QTemporaryDir program;  // the installed program's lists and programs; `home` is the user's
  const auto programList = [&](const char* name, const QString& text) {
    QFile file(program.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*text::ToCp932(text));
  };
  programList("a.qrt", QStringLiteral("QRVTOOLNAME=shipped a;TOOLFILENAME=pa;\r\n"));
  programList("c.qrt", QStringLiteral("QRVTOOLNAME=shipped c;TOOLFILENAME=rec;MODE=C;"
                                      "LINKSTRING=.mp3;\r\n"));
  List("a.qrt", QStringLiteral("QRVTOOLNAME=own a;TOOLFILENAME=ua;\r\n"));
  List("b.qrt", QStringLiteral("QRVTOOLNAME=own b;TOOLFILENAME=ub;\r\n"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(RECORDER_PATH), program.filePath(QStringLiteral("rec"))));
  QFile::setPermissions(program.filePath(QStringLiteral("rec")),
                        QFile::permissions(QStringLiteral(RECORDER_PATH)));

  LinkHooks hooks = Hooks();
  hooks.listFolders = {home.path(), program.path()};
  hooks.programFolders = {home.path(), program.path()};
  ExpectEntries(LinkCls(hooks), {{"a.qrt", "", "", "own a", "ua"},
                                 {"b.qrt", "", "", "own b", "ub"},
                                 {"c.qrt", "C", ".mp3", "shipped c", "rec"}});

  // a relative program missing from the user's folder is the program's own
  const QString record = RecordTo(QStringLiteral("record"));
  LinkCls menu(hooks);
  ASSERT_TRUE(PickDuring(3, [&] { menu.Show_Menu(owner, QStringLiteral("/m/song.mp3")); }));
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_EQ(Recorded(record), QByteArrayList{"MODE=C;FILENAME=/m/song.mp3;"});
}

TEST_F(ToolsMenu, WithoutToolsNoMenuShowsNotEvenTheHistory) {
  history = {home.write("a.mp3", "x")};
  EXPECT_FALSE(Pick(-1));
  home.write("empty.qrt", "");
  EXPECT_FALSE(Pick(-1));
}

TEST_F(ToolsMenu, AToolStartsWhenItsProgramIsThereAndTheFileTypeMatches) {
  Recorder("rec");
  struct Case {
    QString program;
    const char* link;
    const char* file;
    QString message;  // empty: the tool starts
  };
  const Case cases[] = {
      {"rec", ".MP3", "/m/song.mp3", {}},
      {"rec", "x.Mp3", "/m/SONG.MP3", {}},  // the last four characters, any case; the name as is
      {RECORDER_PATH, ".mp3", "/m/a b.mp3", {}},
      {"rec", "mp3", "/m/song.mp3", kNotForThisFile},  // three characters never match four
      {"rec", ".wav", "/m/song.mp3", kNotForThisFile},
      {"rec", ".mp3", "", kNotForThisFile},      // nothing loaded
      {"absent", ".mp3", "", kNotFound},         // checked first
      {"sh", ".mp3", "/m/song.mp3", kNotFound},  // a bare name is never looked up in the path
      {"", ".mp3", "/m/song.mp3", kNotFound},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program.toStdString() + ' ' + c.link + ' ' + c.file);
    const QString record = RecordTo(QStringLiteral("record%1").arg(n++));
    List("t.qrt", QStringLiteral("QRVTOOLNAME=t;TOOLFILENAME=%1;MODE=A;LINKSTRING=%2;\r\n")
                      .arg(c.program, QString::fromUtf8(c.link)));
    messages.texts.clear();
    ASSERT_TRUE(Pick(1, QString::fromUtf8(c.file)));
    if (!c.message.isEmpty()) {
      EXPECT_EQ(messages.texts, QStringList{c.message});
      continue;
    }
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(Recorded(record), QByteArrayList{"MODE=A;FILENAME=" + QByteArray(c.file) + ";"});
  }
}

TEST_F(ToolsMenu, AProgramThatCannotStartShowsTheSystemsReason) {
  home.write("notrunnable", "plain text, not executable");
  List("t.qrt", "QRVTOOLNAME=t;TOOLFILENAME=notrunnable;MODE=A;LINKSTRING=.mp3;\r\n");
  ASSERT_TRUE(Pick(1, QStringLiteral("/m/song.mp3")));
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(messages.texts[0].contains(QString::fromLocal8Bit(std::strerror(EACCES))))
      << messages.texts[0].toStdString();
}

TEST_F(ToolsMenu, HistoryEntriesOpenExistingFilesWithAThreeLetterExtension) {
  List("t.qrt", "QRVTOOLNAME=readme.abc;TOOLFILENAME=absent;\r\n");  // taken for a history entry
  const QString song = home.write("rock&roll.mp3", "x");
  history = {song, home.file("gone.mp3"), home.file("noextension"), home.write("song.flac", "x")};
  struct Case {
    int item;  // 0 "---ToolList---", 1 the tool, 2 "---FileList---", 3... the history
    QStringList opened;
  };
  for (const Case& c : {Case{3, {song}}, Case{4, {}}, Case{5, {}}, Case{6, {}}, Case{1, {}},
                        Case{0, {}}, Case{2, {}}}) {
    opened.clear();
    ASSERT_TRUE(Pick(c.item)) << c.item;
    EXPECT_EQ(opened, c.opened) << c.item;
  }
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ToolsMenu, AHostileFileNameReachesTheShippedToolAsExactlyOneArgument) {
  for (const char* name : {"tagsmith.qrt", "QRChanger.qrt"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(QRV_ASSETS_DIR "/") + name, home.file(name)));
  Recorder("tagsmith");
  QTemporaryDir work;
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  const QString file = work.path() + QStringLiteral(
                                         "/-x \"q\" 'q';$(touch pwned) `touch pwned` | touch "
                                         "pwned\n-- ;FILENAME=other;.mp3");
  const QString record = RecordTo(QStringLiteral("record"));

  LinkCls menu(Hooks());
  ExpectEntries(menu, {{"QRChanger.qrt", "A", ".mp3", "MP3→WAVE変換", "QRChanger"},
                       {"QRChanger.qrt", "B", ".wav", "WAVE→WMA変換", "QRChanger"},
                       {"tagsmith.qrt", "A", ".mp3", "タグ編集", "tagsmith"}});
  ASSERT_TRUE(PickDuring(3, [&] { menu.Show_Menu(owner, file); }));
  EXPECT_TRUE(messages.texts.isEmpty());
  // the name holds ";" and quotes: it goes quoted, each quote doubled
  const QString quoted = u'"' + QString(file).replace(u'"', QStringLiteral("\"\"")) + u'"';
  EXPECT_EQ(Recorded(record), QByteArrayList{("MODE=A;FILENAME=" + quoted + ";").toUtf8()});
  EXPECT_FALSE(QFileInfo::exists(work.filePath("pwned")));
  EXPECT_FALSE(QFileInfo::exists(home.file("pwned")));

  // the converter is not in this folder
  ASSERT_TRUE(PickDuring(1, [&] { menu.Show_Menu(owner, file); }));
  EXPECT_EQ(messages.texts, QStringList{kNotFound});
}

}  // namespace
}  // namespace qrv::tools
