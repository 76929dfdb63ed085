// The play-list editor in the hand: the window keeps its size whatever texts it shows, the folder
// tree stays put under a click and the file list follows keyboard moves, the list dialogs start
// in the user's folders, and a search starts from any folder the user picks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include "player/windows/editor/filelist.h"
#include "support/EventWait.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

// Empty files at the given paths below `root`, folders made as needed.
void Touch(const QString& root, const QStringList& names) {
  for (const QString& name : names) {
    const QString path = root + u'/' + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  }
}

class EditorHandling : public ::testing::Test {
 protected:
  player::filelist& Editor() { return *p.context->listEditor; }

  // The editor shown and laid out.
  void Show() {
    Editor().show();
    ASSERT_TRUE(Within(5000, [&] { return Editor().isVisible(); }));
    QCoreApplication::processEvents();
  }
  // The browser rooted at `folder`, its folders listed and sorted by name (the model sorts a
  // moment after it lists).
  void BrowseFrom(const QString& folder, int folders) {
    QComboBox& drives = Editor().MainDrv();
    drives.addItem(folder, folder);
    drives.setCurrentIndex(drives.count() - 1);
    QTreeView& tree = Editor().MainDir();
    const auto sorted = [&] {
      QStringList names;
      for (int row = 0; row < tree.model()->rowCount(tree.rootIndex()); ++row)
        names << tree.model()->index(row, 0, tree.rootIndex()).data().toString();
      QStringList inOrder = names;
      inOrder.sort();
      return names.size() == folders && names == inOrder;
    };
    ASSERT_TRUE(Within(10000, sorted));
    QCoreApplication::processEvents();
  }
  void Key(QWidget& to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&to, &press);
  }
  // A click as a hand makes it: pressed, moved a pixel while held a moment, released.
  void Click(QWidget& on, QPoint at) {
    const auto send = [&](QEvent::Type type, QPoint where, Qt::MouseButtons held) {
      QMouseEvent event(type, QPointF(where), on.mapToGlobal(QPointF(where)),
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                        Qt::NoModifier);
      QApplication::sendEvent(&on, &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseMove, at + QPoint(1, 0), Qt::LeftButton);
    Within(300, [] { return false; });
    send(QEvent::MouseButtonRelease, at + QPoint(1, 0), Qt::NoButton);
  }
  // The file names the file list shows, once it shows `count` of them.
  QStringList FilesShown(int count) {
    QListView& list = Editor().MainFile();
    EXPECT_TRUE(Within(10000, [&] { return list.model()->rowCount(list.rootIndex()) == count; }));
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row)
      names << list.model()->index(row, 0, list.rootIndex()).data().toString();
    names.sort();
    return names;
  }
  void SearchAndWait() {
    Editor().SearchStart();
    ASSERT_TRUE(Within(10000, [&] { return !Editor().Searching(); }));
  }

  RealPlayer p{QStringLiteral("[QRVMAIN]\r\nMP3KASI=0\r\n")};
};

// Long mount points, a long chosen folder, found files with long names, their path shown in the
// information frame and a long progress line: none of them widens the window or its minimum.
TEST_F(EditorHandling, TheWindowKeepsItsSizeWhateverTextsItShows) {
  Show();
  const QSize size = Editor().size();
  const QSize minimum = Editor().minimumSizeHint();
  QTemporaryDir drive;
  const QString longName = QString(80, u'長') + QStringLiteral(".mp3");
  const QString deep = QString(120, u'f') + u'/' + QString(120, u'g');
  Touch(drive.path(), {deep + u'/' + longName, deep + QStringLiteral("/b.mid")});
  Editor().Drv_seek().addItem(QString(300, u'm'), QStringLiteral("/"));
  Editor().MainDrv().addItem(QString(300, u'd'), QStringLiteral("/"));
  p.dialogs.answer = drive.filePath(deep);
  Editor().SearchFolderChoose();
  SearchAndWait();
  emit Editor().cmb_xml().activated(3);
  ASSERT_EQ(1, Editor().list_xml_file().count());
  const QString found = Editor().list_xml_file().item(0)->text();
  Editor().FileShow(found);
  auto* progress = Editor().findChild<QLabel*>(QStringLiteral("SearchProgress"));
  ASSERT_NE(nullptr, progress);
  progress->setText(QString(400, u'進'));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(size, Editor().size());
  EXPECT_EQ(minimum, Editor().minimumSizeHint());
  EXPECT_EQ(found, Editor().lbl_file(0).text()) << "the label keeps the whole path";
  EXPECT_EQ(found, Editor().lbl_file(0).toolTip());
}

// The folder tree has room for several folders; keys move through it and the file list follows,
// while a click on a half-shown folder leaves the tree where it was.
TEST_F(EditorHandling, TheFileListFollowsTheTreeAndAClickDoesNotScrollIt) {
  Show();
  QTreeView& tree = Editor().MainDir();
  EXPECT_GE(tree.height(), tree.fontMetrics().height() * 8);
  QTemporaryDir root;
  QStringList files;
  for (int i = 0; i < 40; ++i)
    files << QStringLiteral("dir%1/song%1.mp3").arg(i, 2, 10, QLatin1Char('0'));
  Touch(root.path(), files);
  BrowseFrom(root.path(), 40);
  tree.setFocus();
  tree.setCurrentIndex(tree.model()->index(0, 0, tree.rootIndex()));
  EXPECT_EQ(QStringList{QStringLiteral("song00.mp3")}, FilesShown(1));
  Key(tree, Qt::Key_Down);
  EXPECT_EQ(QStringList{QStringLiteral("song01.mp3")}, FilesShown(1));
  Key(tree, Qt::Key_End);
  EXPECT_EQ(QStringList{QStringLiteral("song39.mp3")}, FilesShown(1));
  EXPECT_TRUE(tree.viewport()->rect().contains(tree.visualRect(tree.currentIndex())))
      << "keys keep the current folder in view";

  // the first folder cut by the bottom edge, clicked at its visible part
  Key(tree, Qt::Key_Home);
  ASSERT_EQ(0, tree.verticalScrollBar()->value());
  const QRect view = tree.viewport()->rect();
  const QPoint atEdge(view.left() + 20, view.bottom());
  const QPersistentModelIndex cut(tree.indexAt(atEdge));
  ASSERT_TRUE(cut.isValid());
  ASSERT_GT(tree.visualRect(cut).bottom(), view.bottom()) << "a folder shown in part";
  Click(*tree.viewport(), atEdge);
  EXPECT_EQ(QModelIndex(cut), tree.currentIndex());
  EXPECT_EQ(0, tree.verticalScrollBar()->value()) << "the folders stay under the pointer";
  EXPECT_EQ(
      QStringList{cut.data().toString().replace(QStringLiteral("dir"), QStringLiteral("song")) +
                  QStringLiteral(".mp3")},
      FilesShown(1));

  // a key in the file list shows that file's information
  QListView& list = Editor().MainFile();
  list.setCurrentIndex(list.model()->index(0, 0, list.rootIndex()));
  EXPECT_TRUE(Editor().lbl_file(0).text().endsWith(QStringLiteral(".mp3")));
}

// The file list of the browser shows the endings it offers in any spelling; the other media
// endings, list files and a name without a dot stay out.
TEST_F(EditorHandling, TheFileListShowsItsEndingsInAnySpelling) {
  Show();
  QTemporaryDir root;
  QStringList files;
  QStringList shown;
  const auto spellings = [](const QString& lower) {
    return QStringList{lower, lower.toUpper(), lower.left(1).toUpper() + lower.mid(1)};
  };
  for (const char* ending : {"mp3", "mid", "wav", "avi", "mpg", "asf", "wma"}) {
    for (const QString& e : spellings(QString::fromLatin1(ending))) {
      files << QStringLiteral("d/a.") + e;
      shown << QStringLiteral("a.") + e;
    }
  }
  for (const char* ending : {"mp1", "mp2", "rmp", "rmi", "mov", "qrv", "m3u", "m3u8", "txt"}) {
    for (const QString& e : spellings(QString::fromLatin1(ending)))
      files << QStringLiteral("d/a.") + e;
  }
  files << QStringLiteral("d/songmp3");
  Touch(root.path(), files);
  BrowseFrom(root.path(), 1);
  QTreeView& tree = Editor().MainDir();
  tree.setCurrentIndex(tree.model()->index(0, 0, tree.rootIndex()));
  shown.sort();
  EXPECT_EQ(shown, FilesShown(static_cast<int>(shown.size())));
}

// "ファイルを作成" and "ファイルを開く" start in the folder of the last list file saved or read,
// else in the music folder (the home folder without one), never in the program folder.
TEST_F(EditorHandling, ListDialogsStartInTheLastListFolderElseTheMusicFolder) {
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  const QString first = QFileInfo(music).isDir() ? music : QDir::homePath();
  Editor().RowsAppend({p.Wave(QStringLiteral("a.wav"))});
  p.dialogs.answer.clear();  // cancelled: nothing remembered
  Editor().ListFileCreate();
  QTemporaryDir lists;
  p.dialogs.answer = lists.filePath(QStringLiteral("mine.qrv"));
  Editor().ListFileCreate();
  p.dialogs.answer.clear();
  Editor().ListFileOpen();
  ASSERT_EQ(3U, p.dialogs.requests.size());
  EXPECT_EQ(first, p.dialogs.requests[0].folder);
  EXPECT_TRUE(p.dialogs.requests[0].save);
  EXPECT_EQ(first, p.dialogs.requests[1].folder);
  EXPECT_EQ(lists.path(), p.dialogs.requests[2].folder) << "the folder of the list saved";
  EXPECT_FALSE(p.dialogs.requests[2].save);
  EXPECT_EQ(lists.path(), p.Key("ListFolder", "Open"));
  for (const auto& request : p.dialogs.requests)
    EXPECT_NE(QDir(p.home.path()), QDir(request.folder)) << request.folder.toStdString();

  // a remembered folder that is gone: the music folder again
  const QString gone = lists.path();
  lists.remove();
  Editor().ListFileCreate();
  EXPECT_EQ(first, p.dialogs.requests.back().folder);
  EXPECT_EQ(gone, p.Key("ListFolder", "Open")) << "a cancelled dialog keeps the key";
}

// "参照..." adds the chosen folder to the search places once; the search then walks only below
// it, and the next dialog starts there.
TEST_F(EditorHandling, ASearchFromAChosenFolderFindsOnlyFilesBelowIt) {
  QTemporaryDir drive;
  Touch(drive.path(), {QStringLiteral("pick/one.mp3"), QStringLiteral("pick/sub/two.mp3"),
                       QStringLiteral("other/three.mp3"), QStringLiteral("pickle/four.mp3")});
  const QString pick = drive.filePath(QStringLiteral("pick"));
  QComboBox& places = Editor().Drv_seek();
  const int mounts = places.count();
  p.dialogs.answer = pick + u'/';
  Editor().SearchFolderChoose();
  ASSERT_EQ(1U, p.dialogs.requests.size());
  EXPECT_TRUE(p.dialogs.requests[0].folderOnly);
  EXPECT_EQ(mounts + 1, places.count());
  EXPECT_EQ(pick, places.currentData().toString());
  EXPECT_EQ(pick, places.currentText());

  SearchAndWait();
  emit Editor().cmb_xml().activated(3);
  QStringList found;
  for (int i = 0; i < Editor().list_xml_file().count(); ++i)
    found << Editor().list_xml_file().item(i)->text();
  found.sort();
  EXPECT_EQ((QStringList{pick + QStringLiteral("/one.mp3"), pick + QStringLiteral("/sub/two.mp3")}),
            found);

  // chosen again: no second row, the dialog starting in it; cancelled: the choice stays
  places.setCurrentIndex(0);
  places.setCurrentIndex(mounts);
  Editor().SearchFolderChoose();
  EXPECT_EQ(pick, p.dialogs.requests[1].folder);
  EXPECT_EQ(mounts + 1, places.count());
  p.dialogs.answer.clear();
  Editor().SearchFolderChoose();
  EXPECT_EQ(pick, places.currentData().toString());
}

}  // namespace
}  // namespace qrv::test
