// `filelist`: the drive search on a worker thread with its progress line and "中止", reading
// the last XML list back, and the five categories of the result.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include "player/Messages.h"
#include "player/control/FileDialogs.h"
#include "player/control/botan.h"
#include "player/playlist/FileSearch.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileSeek.h"
#include "player/windows/editor/ElidedLabel.h"
#include "player/windows/editor/filelist.h"

namespace qrv::player {
namespace {

// The category of a found path by its ending in any case, as the XML list groups it; -1 for
// none.
int CategoryOf(const QString& path) {
  switch (playlist::SearchGroupOf(path)) {
    case playlist::SearchGroup::Midi:
      return 0;
    case playlist::SearchGroup::Wave:
      return 1;
    case playlist::SearchGroup::Avi:
      return 2;
    case playlist::SearchGroup::Mp3:
      return 3;
    case playlist::SearchGroup::WindowsMedia:
      return 4;
    case playlist::SearchGroup::Audio:
      return 5;
    case playlist::SearchGroup::OtherMpeg:
    case playlist::SearchGroup::None:
      break;
  }
  return -1;
}

// The three files of a search or read-back, named after the result file name.
void FilesName(playlist::clsFileSeek& seek, const QString& base) {
  seek.setXMLFile(base + QStringLiteral(".xml"));
  seek.setXSLFile(base + QStringLiteral(".xsl"));
  seek.setDTDFile(base + QStringLiteral(".dtd"));
}

}  // namespace

void filelist::listdateset(const QStringList& found) {
  for (QStringList& category : categories_) category.clear();
  for (const QString& path : found)
    if (const int c = CategoryOf(path); c >= 0) categories_[static_cast<size_t>(c)] << path;
  listXmlFile_->clear();
  cmbXml_->clear();
  const char* const names[] = {"MIDI ", "WAVE ", "AVI  ", "MP3  ", "WMA  ", "AUDIO "};
  for (size_t i = 0; i < categories_.size(); ++i) {
    cmbXml_->addItem(QString::fromLatin1(names[i]) + QString::number(categories_[i].size()) +
                     Messages::KindCount());
  }
  cmbXml_->setCurrentIndex(-1);
}

// The chosen category, last found first.
void filelist::CategoryShow(int index) {
  listXmlFile_->clear();
  if (index < 0 || index >= static_cast<int>(categories_.size())) return;
  const QStringList& paths = categories_[static_cast<size_t>(index)];
  for (qsizetype i = paths.size() - 1; i >= 0; --i) listXmlFile_->addItem(paths[i]);
}

void filelist::SearchControlsEnable(bool on) {
  for (QWidget* child : frmSeek_->findChildren<QWidget*>()) {
    if (child == progress_ || child == cancel_) continue;
    if (child->objectName() == u"Drv_seek" || child->objectName() == u"txt_seek" ||
        child->objectName().startsWith(u"cmd_seek_"))
      child->setEnabled(on);
  }
  cancel_->setEnabled(!on);
}

// The tree is walked on a worker thread; progress and the result come back to this window.
void filelist::SearchStart() {
  if (Searching() || drvSeek_->currentIndex() < 0) return;
  SearchControlsEnable(false);
  searchCancel_ = false;
  const QString drive = drvSeek_->currentData().toString();
  progress_->setText(QStringLiteral("検索中です…"));
  searchThread_ = std::thread([this, drive] {
    const QStringList found =
        playlist::SearchTree(drive, searchCancel_, [this](int folders, int files) {
          QMetaObject::invokeMethod(
              this,
              [this, folders, files] {
                progress_->setText(Messages::SearchProgress(folders, files));
              },
              Qt::QueuedConnection);
        });
    QMetaObject::invokeMethod(
        this, [this, found, drive] { SearchFinished(found, drive); }, Qt::QueuedConnection);
  });
}

// The dialog starts in the place chosen now when it is a folder of the user's, else in the
// music folder.
void filelist::SearchFolderChoose() {
  if (Searching()) return;
  const QString current = drvSeek_->currentData().toString();
  const bool mountPoint = current.isEmpty() || QStorageInfo(current).rootPath() == current;
  const QString chosen =
      FolderDialogAsk(control_.Dialogs(), mountPoint ? QString() : current, this);
  if (chosen.isEmpty()) return;
  const QString folder = QDir(chosen).absolutePath();
  int index = drvSeek_->findData(folder);
  if (index < 0) {
    drvSeek_->addItem(folder, folder);
    index = drvSeek_->count() - 1;
    drvSeek_->setItemData(index, folder, Qt::ToolTipRole);
  }
  drvSeek_->setCurrentIndex(index);
}

void filelist::SearchCancel() { searchCancel_ = true; }

void filelist::SearchFinished(const QStringList& found, const QString& drive) {
  if (searchThread_.joinable()) searchThread_.join();
  const bool cancelled = searchCancel_;
  progress_->setText(cancelled ? Messages::SearchCancelled() : Messages::SearchFound(found.size()));
  if (!cancelled) {
    playlist::clsFileSeek seek;
    seek.Drive = drive;
    FilesName(seek, XmlBase());
    seek.FoundSet(found);
    // a failed write was told by the writer; the line says the result was not kept, while the
    // found files are still shown
    if (seek.W_HTTP(1) == playlist::clsFileSeek::Export::Failed)
      progress_->setText(progress_->text() + Messages::SearchNotKept());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    listdateset(seek.filelist());
    QApplication::restoreOverrideCursor();
  }
  SearchControlsEnable(true);
}

void filelist::SearchRead() {
  if (Searching()) return;
  SearchControlsEnable(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  playlist::clsFileSeek seek;
  FilesName(seek, XmlBase());
  seek.L_HTTP(QStringLiteral("ALL"));
  listdateset(seek.filelist());
  QApplication::restoreOverrideCursor();
  SearchControlsEnable(true);
}

}  // namespace qrv::player
