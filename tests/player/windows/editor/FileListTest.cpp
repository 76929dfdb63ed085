// The play-list editor on a real player: the list box commands, drops, apply, the list files,
// the categories of a search result and a whole search on the worker thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "player/windows/editor/filelist.h"
#include "support/FailingFileCalls.h"
#include "support/id3/Id3v1Bytes.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

const QString kSettings = QStringLiteral("[QRVMAIN]\r\nMP3KASI=0\r\n");

// Lets window events run until `done` holds; false after `ms`.
bool EventsUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

class FileListTest : public ::testing::Test {
 protected:
  player::filelist& Editor() { return *p.context->listEditor; }
  QStringList Rows() { return Editor().Rows(); }
  void Select(int row) { Editor().lst_filelist().setCurrentRow(row); }
  void Drop(const QStringList& files) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& f : files) urls << QUrl::fromLocalFile(f);
    mime->setUrls(urls);
    Editor().show();
    QWidget* viewport = Editor().lst_filelist().viewport();
    // a drop goes where the drag entered
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    delete mime;
  }

  RealPlayer p{kSettings};
};

TEST_F(FileListTest, RowsMoveAndGoOnlyWhereTheyCan) {
  Editor().RowsAppend(
      {QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3"), QStringLiteral("/a.mp3")});
  EXPECT_EQ(3, Rows().size()) << "duplicates stay";
  Editor().RowMove(-1);  // nothing selected
  Select(0);
  Editor().RowMove(-1);  // the first row cannot go up
  Select(2);
  Editor().RowMove(1);  // the last row cannot go down
  EXPECT_EQ(
      (QStringList{QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3"), QStringLiteral("/a.mp3")}),
      Rows());
  Select(0);
  Editor().RowMove(1);
  EXPECT_EQ(QStringLiteral("/b.mp3"), Rows()[0]);
  EXPECT_EQ(1, Editor().lst_filelist().currentRow()) << "the selection moves with it";
  Editor().RowDelete();
  EXPECT_EQ((QStringList{QStringLiteral("/b.mp3"), QStringLiteral("/a.mp3")}), Rows());
  EXPECT_TRUE(Editor().lst_filelist().selectedItems().isEmpty());
  Editor().RowDelete();  // no row selected: nothing
  EXPECT_EQ(2, Rows().size());
}

// The endings the search collects, in any case; the player's "rmi" and "mov" and other files
// are left out.
TEST_F(FileListTest, DropsTakeTheSearchedEndingsInAnyCase) {
  Drop({QStringLiteral("/m/one.mp3"), QStringLiteral("/m/TWO.MP3"), QStringLiteral("/m/three.rmp"),
        QStringLiteral("/m/Four.Mid"), QStringLiteral("/m/notes.txt"), QStringLiteral("/m/a.rmi"),
        QStringLiteral("/m/b.MOV"), QStringLiteral("/m/five.WMA")});
  EXPECT_EQ((QStringList{QStringLiteral("/m/one.mp3"), QStringLiteral("/m/TWO.MP3"),
                         QStringLiteral("/m/three.rmp"), QStringLiteral("/m/Four.Mid"),
                         QStringLiteral("/m/five.WMA")}),
            Rows());
}

TEST_F(FileListTest, ApplyReplacesThePlayListAndCurrentLoadsItBack) {
  const QString a = p.Wave(QStringLiteral("a.wav"));
  const QString b = p.Wave(QStringLiteral("b.wav"));
  Editor().show();
  EXPECT_TRUE(Rows().isEmpty());
  Editor().RowsAppend({b, QStringLiteral("/no/such.txt"), a});
  Editor().Apply();
  EXPECT_EQ(1, p.g().playMode);
  EXPECT_EQ(1, p.g().entryNumber);
  EXPECT_EQ((QStringList{b, a}),
            (QStringList{p.context->fileList.FileGet(1, 1), p.context->fileList.FileGet(1, 2)}));
  EXPECT_EQ(2, p.context->fileList.FileCount());

  // hidden and shown again, the list box keeps its rows; "現在の設定" follows the model
  Editor().hide();
  Editor().show();
  EXPECT_EQ(3, Rows().size());
  Editor().CurrentLoad();
  EXPECT_EQ((QStringList{b, a}), Rows());
}

TEST_F(FileListTest, ApplyingOnlyRefusedFilesLeavesAnEmptyListInListMode) {
  Editor().RowsAppend({QStringLiteral("/no/such.txt")});
  Editor().Apply();
  EXPECT_EQ(1, p.g().playMode);
  EXPECT_EQ(0, p.context->fileList.FileCount());
}

// A disc that plays stops for the applied list, which then plays from its first entry.
TEST(EditorApply, ADiscThatPlaysMakesWayForTheList) {
  TempHome disc;
  const QString cue = mci::test::WriteDiscImage(disc.path());
  RealPlayer p(kSettings + QStringLiteral("CD-ROM=") + cue + QStringLiteral("\r\n"));
  p.Click("mmu_CDDA");
  p.context->control.PlayStart();
  ASSERT_EQ(QStringLiteral("playing"), p.context->engines->CdMode());
  const QString song = p.Wave(QStringLiteral("song.wav"));
  player::filelist& editor = *p.context->listEditor;
  editor.RowsAppend({song});
  editor.Apply();
  EXPECT_NE(QStringLiteral("playing"), p.context->engines->CdMode());
  EXPECT_EQ(1, p.g().playMode);
  EXPECT_EQ(1, p.g().entryNumber);
  EXPECT_EQ(song, p.context->control.CurrentFile());
  p.context->control.PlayStart();
  EXPECT_EQ(1, p.g().playState);
  EXPECT_EQ(QStringLiteral("playing"), p.context->engines->WaveMode().toLower());
}

TEST_F(FileListTest, ListFilesAreWrittenAndReadBackIntoTheListBox) {
  const QString a = p.Wave(QStringLiteral("a.wav"));
  Editor().RowsAppend({a, QStringLiteral("  "), QStringLiteral("/gone.mp3")});
  p.dialogs.answer = p.home.file(QStringLiteral("mine"));
  Editor().ListFileCreate();
  EXPECT_EQ(a + QStringLiteral("\r\n/gone.mp3\r\n"),
            QString::fromUtf8(p.home.read(QStringLiteral("mine.qrv"))));
  Editor().CurrentLoad();
  p.dialogs.answer = p.home.file(QStringLiteral("mine.qrv"));
  Editor().ListFileOpen();
  EXPECT_EQ(QStringList{a}, Rows()) << "lines naming no file are left out";
}

// A relative line counts from the list file's folder and enters the list box as the full path
// it names there, so applying the list plays that file from any current folder.
TEST_F(FileListTest, RelativeLinesOfAListFileEnterAsTheFilesTheyName) {
  const QString near = p.Wave(QStringLiteral("lists/near.wav"));
  const QString deeper = p.Wave(QStringLiteral("lists/sub/deeper.wav"));
  const QString above = p.Wave(QStringLiteral("above.wav"));
  p.Wave(QStringLiteral("only-here.wav"));  // in the current folder, not beside the list
  const QString list = p.home.write(
      QStringLiteral("lists/mine.qrv"),
      "near.wav\r\nsub/deeper.wav\r\n./sub/../near.wav\r\n../above.wav\r\nonly-here.wav\r\n" +
          above.toUtf8() + "\r\nnotes.txt\r\n");
  p.home.write(QStringLiteral("lists/notes.txt"), "not media");  // taken as the play list would
  ASSERT_TRUE(QDir::setCurrent(p.home.path()));
  p.dialogs.answer = list;
  Editor().ListFileOpen();
  EXPECT_EQ((QStringList{near, deeper, near, above, above}), Rows());
  ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
  Editor().Apply();
  EXPECT_EQ(5, p.context->fileList.FileCount());
  EXPECT_EQ(deeper, p.context->fileList.FileGet(1, 2));
}

TEST_F(FileListTest, ShowingAFileReadsItsTitle) {
  const QString song = p.home.write(QStringLiteral("song.mp3"),
                                    QByteArray(1000, '\0') + id3v1::Record({.title = "Title   "}));
  Editor().FileShow(song);
  EXPECT_EQ(song, Editor().lbl_file(0).text());
  EXPECT_EQ(QStringLiteral("Title"), Editor().lbl_file(1).text());
  Editor().FileShow(p.Wave(QStringLiteral("w.wav")));
  EXPECT_TRUE(Editor().lbl_file(1).text().isEmpty());
}

// Endings in any case go to their category, as the XML list sorts them; "mp1", "mp2" and "rmp"
// into none, a sound format's letters without their dot neither.
TEST_F(FileListTest, SearchResultsAreSortedIntoSixCategories) {
  QStringList found;
  for (int i = 0; i < 11; ++i) found << QStringLiteral("/m/%1.mid").arg(i);
  found << QStringLiteral("/m/Song.Mid") << QStringLiteral("/m/a.mp3") << QStringLiteral("/m/b.mp3")
        << QStringLiteral("/m/c.mp2") << QStringLiteral("/m/UPPER.MP3")
        << QStringLiteral("/m/e.wma") << QStringLiteral("/m/F.MPG") << QStringLiteral("/m/g.Wav")
        << QStringLiteral("/m/h.RMP") << QStringLiteral("/m/i.flac") << QStringLiteral("/m/j.OPUS")
        << QStringLiteral("/m/k.m4a") << QStringLiteral("/m/landscape");
  Editor().listdateset(found);
  QComboBox& combo = Editor().cmb_xml();
  ASSERT_EQ(6, combo.count());
  EXPECT_EQ(QStringLiteral("MIDI 12個のファイルがあります。"), combo.itemText(0));
  EXPECT_EQ(QStringLiteral("WAVE 1個のファイルがあります。"), combo.itemText(1));
  EXPECT_EQ(QStringLiteral("AVI  0個のファイルがあります。"), combo.itemText(2));
  EXPECT_EQ(QStringLiteral("MP3  3個のファイルがあります。"), combo.itemText(3));
  EXPECT_EQ(QStringLiteral("WMA  2個のファイルがあります。"), combo.itemText(4));
  EXPECT_EQ(QStringLiteral("AUDIO 3個のファイルがあります。"), combo.itemText(5));
  EXPECT_EQ(-1, combo.currentIndex());
  emit combo.activated(3);
  QListWidget& files = Editor().list_xml_file();
  ASSERT_EQ(3, files.count());
  EXPECT_EQ(QStringLiteral("/m/UPPER.MP3"), files.item(0)->text()) << "last found first";
  EXPECT_EQ(QStringLiteral("/m/a.mp3"), files.item(2)->text());
}

// The search runs on a worker thread; its result comes back to the window and is written.
TEST_F(FileListTest, ASearchRunsOnAWorkerAndWritesItsList) {
  QTemporaryDir drive;
  for (const char* name : {"x/one.mp3", "x/UPPER.MP3", "y/Song.Mid"}) {
    QDir().mkpath(drive.filePath(QString::fromLatin1(name)).section(u'/', 0, -2));
    QFile f(drive.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  Editor().Drv_seek().addItem(drive.path(), drive.path());
  Editor().Drv_seek().setCurrentIndex(Editor().Drv_seek().count() - 1);
  Editor().SearchStart();
  EXPECT_TRUE(Editor().Searching());
  EXPECT_TRUE(EventsUntil([&] { return !Editor().Searching(); }, 10000));
  EXPECT_EQ(QStringLiteral("MIDI 1個のファイルがあります。"), Editor().cmb_xml().itemText(0));
  EXPECT_EQ(QStringLiteral("MP3  2個のファイルがあります。"), Editor().cmb_xml().itemText(3));
  EXPECT_TRUE(QFile::exists(p.home.file(QStringLiteral("qrv_seek.xml"))));
  // read back through "開く"
  Editor().listdateset({});
  Editor().SearchRead();
  EXPECT_EQ(QStringLiteral("MIDI 1個のファイルがあります。"), Editor().cmb_xml().itemText(0));
  EXPECT_EQ(QStringLiteral("MP3  2個のファイルがあります。"), Editor().cmb_xml().itemText(3));
}

// A search whose list cannot be written (a full disk) still shows what it found, keeps the last
// list and says so.
TEST_F(FileListTest, ASearchWhoseListCannotBeWrittenSaysSo) {
  QTemporaryDir drive;
  QDir().mkpath(drive.filePath(QStringLiteral("x")));
  QFile song(drive.filePath(QStringLiteral("x/one.mp3")));
  ASSERT_TRUE(song.open(QIODevice::WriteOnly));
  const QString last = p.home.write(QStringLiteral("qrv_seek.xml"), "the last search");
  Editor().Drv_seek().addItem(drive.path(), drive.path());
  Editor().Drv_seek().setCurrentIndex(Editor().Drv_seek().count() - 1);
  {
    FailingFileCalls full({FailingFileCalls::Fail::Sync}, ENOSPC);
    Editor().SearchStart();
    ASSERT_TRUE(EventsUntil([&] { return !Editor().Searching(); }, 10000));
  }
  const auto* progress = Editor().findChild<QLabel*>(QStringLiteral("SearchProgress"));
  ASSERT_NE(nullptr, progress);
  EXPECT_EQ(
      QStringLiteral("1 個のファイルが見つかりました。検索結果ファイルを作成できませんでした。"),
      progress->text());
  EXPECT_EQ(QStringLiteral("MP3  1個のファイルがあります。"), Editor().cmb_xml().itemText(3));
  EXPECT_EQ(QByteArray("the last search"), p.home.read(QStringLiteral("qrv_seek.xml")));
  EXPECT_TRUE(p.messages.texts.contains(QStringLiteral("ファイルを作成できませんでした。\r\n") +
                                        last + QStringLiteral("\r\n") + qt_error_string(ENOSPC)))
      << p.messages.texts.join(u'|').toStdString();
}

}  // namespace
}  // namespace qrv::test
