// `filelist`: the window's frames and controls, and the commands of its list box.
#include "player/windows/editor/filelist.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/text/NulTrim.h"
#include "player/control/FileDialogs.h"
#include "player/control/botan.h"
#include "player/display/Face.h"
#include "player/mediainfo/MP3ID.h"
#include "player/mediainfo/TrackTags.h"
#include "player/playlist/ListFile.h"
#include "player/playlist/ListSave.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileCL.h"
#include "player/windows/editor/ElidedLabel.h"
#include "player/windows/editor/FolderTree.h"

namespace qrv::player {
namespace {

// Where a row keeps the title the list file it came from gave it.
constexpr int kListedTitleRole = Qt::UserRole + 1;

// 9480 x 6795 twips.
constexpr QSize kWindowSize(632, 453);

// The object name is what Connect looks each button up by, so it must match the name used there.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// Every mounted file system, shown by its mount point and name; the data is the mount point.
// The box is as wide as a short name whatever the names, so a long one never widens the window.
void VolumesFill(QComboBox& box) {
  // With twelve characters as the minimum, the box stays narrow even for long mount points.
  box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box.setMinimumContentsLength(12);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Volumes that are invalid or not ready are skipped, so the box can be empty.
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString name = volume.displayName();
    const QString root = volume.rootPath();
    // Root "/media/usb" with name "DISK" shows "/media/usb  [DISK]"; when the name equals the
    // root, only the root is shown. The item data is always the root.
    box.addItem(name == root ? root : root + QStringLiteral("  [") + name + u']', root);
  }
}

// "*.mp3", ...: the endings the file browser shows.
QStringList BrowsedPatterns() {
  QStringList patterns;
  // Only endings flagged as browsed become patterns.
  for (const playlist::Ending& ending : playlist::Endings())
    if (ending.browsed) patterns << QStringLiteral("*.") + ending.letters.toString();
  return patterns;
}

}  // namespace

// The editor is its own top-level dialog. The left column stacks four frames over both grid rows,
// and the right column holds the list frame above the button row. Connect has to run after every
// frame is built, because it finds the buttons by name and uses the widget pointers the frames
// set.
filelist::filelist(playlist::clsFileCL& fileList, botan& control, Face& face)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      fileList_(fileList),
      control_(control),
      face_(face) {
  setObjectName(QStringLiteral("filelist"));
  setWindowTitle(QStringLiteral("再生リスト編集"));
  setAcceptDrops(false);  // only the list box takes drops
  auto* grid = new QGridLayout(this);
  auto* left = new QVBoxLayout;
  // The browser takes twice the height of the search results; the info and search frames keep
  // their natural height.
  left->addWidget(BrowserFrame(), 2);
  left->addWidget(ResultFrame(), 1);
  left->addWidget(InfoFrame());
  left->addWidget(SearchFrame());
  grid->addLayout(left, 0, 0, 2, 1);
  grid->addWidget(ListFrame(), 0, 1);
  auto* setRow = new QHBoxLayout;
  setRow->addWidget(Button("cmb_set_0", QStringLiteral("適用"), this));
  setRow->addWidget(Button("cmb_set_1", QStringLiteral("ファイルを作成"), this));
  setRow->addWidget(Button("cmb_set_2", QStringLiteral("閉じる"), this));
  grid->addLayout(setRow, 1, 1);
  grid->setColumnStretch(0, 3);
  // The left column gets three parts of the width and the right column two.
  grid->setColumnStretch(1, 2);
  Connect();
  // the designed size, or larger where the texts need it
  resize(kWindowSize.expandedTo(minimumSizeHint()));
}

filelist::~filelist() {
  // The running search is asked to stop and is then joined; destroying a still-joinable
  // std::thread would call std::terminate.
  SearchCancel();
  if (searchThread_.joinable()) searchThread_.join();
}

QGroupBox* filelist::BrowserFrame() {
  auto* frame = new QGroupBox(QStringLiteral("ファイル選択"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  mainDrv_ = new QComboBox(frame);
  mainDrv_->setObjectName(QStringLiteral("MainDrv"));
  VolumesFill(*mainDrv_);
  dirModel_ = new QFileSystemModel(frame);
  // The folder model lists only directories (without "." and "..") and the file model only files.
  dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  fileModel_ = new QFileSystemModel(frame);
  fileModel_->setFilter(QDir::Files);
  fileModel_->setNameFilters(BrowsedPatterns());  // the model matches them in any case
  // Files that do not match are hidden rather than shown disabled.
  fileModel_->setNameFilterDisables(false);
  mainDir_ = new FolderTree(frame);
  mainDir_->setObjectName(QStringLiteral("MainDir"));
  mainDir_->setModel(dirModel_);
  // room for about ten folders
  mainDir_->setMinimumHeight(mainDir_->fontMetrics().height() * 10);
  // Only the name column of the tree stays visible.
  for (int column = 1; column < dirModel_->columnCount(); ++column) mainDir_->hideColumn(column);
  mainFile_ = new QListView(frame);
  mainFile_->setObjectName(QStringLiteral("MainFile"));
  mainFile_->setModel(fileModel_);
  auto* layout = new QGridLayout(frame);
  layout->addWidget(mainDrv_, 0, 0);
  layout->addWidget(mainDir_, 1, 0);
  // The file list spans both rows to the right of the volume box and the tree.
  layout->addWidget(mainFile_, 0, 1, 2, 1);
  return frame;
}

QGroupBox* filelist::ResultFrame() {
  auto* frame = new QGroupBox(QStringLiteral("検索結果"), this);
  frame->setObjectName(QStringLiteral("Frame2"));
  cmbXml_ = new QComboBox(frame);
  cmbXml_->setObjectName(QStringLiteral("cmb_xml"));
  cmbXml_->setFont(QFont(QStringLiteral("monospace"), 9));  // the rows line up
  cmbXml_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Its width is kept at 32 characters whatever its rows hold.
  cmbXml_->setMinimumContentsLength(32);
  listXmlFile_ = new QListWidget(frame);
  listXmlFile_->setObjectName(QStringLiteral("list_xml_file"));
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(cmbXml_);
  layout->addWidget(listXmlFile_);
  return frame;
}

QGroupBox* filelist::InfoFrame() {
  auto* frame = new QGroupBox(QStringLiteral("選択ファイル情報"), this);
  frame->setObjectName(QStringLiteral("Frame4"));
  auto* layout = new QGridLayout(frame);
  for (int i = 0; i < 2; ++i) {
    // Row 0 holds the path, shortened in the middle so both ends stay visible; row 1 holds the
    // title information, shortened at the end.
    auto* label = new ElidedLabel(i == 0 ? Qt::ElideMiddle : Qt::ElideRight, frame);
    label->setObjectName(QStringLiteral("lbl_file_%1").arg(i));
    lblFile_[static_cast<size_t>(i)] = label;
    layout->addWidget(
        new QLabel(i == 0 ? QStringLiteral("ファイル名") : QStringLiteral("情報"), frame), i, 0);
    layout->addWidget(label, i, 1);
  }
  layout->setColumnStretch(1, 1);
  return frame;
}

QGroupBox* filelist::SearchFrame() {
  frmSeek_ = new QGroupBox(QStringLiteral("ファイル検索"), this);
  frmSeek_->setObjectName(QStringLiteral("frm_seek"));
  drvSeek_ = new QComboBox(frmSeek_);
  drvSeek_->setObjectName(QStringLiteral("Drv_seek"));
  VolumesFill(*drvSeek_);
  auto* whole = new QRadioButton(QStringLiteral("選択ドライブを検索"), frmSeek_);
  whole->setChecked(true);
  auto* genre = new QRadioButton(QStringLiteral("ＭＰ３ジャンル検索"), frmSeek_);
  // The genre option and its two inputs stay disabled and are not kept as members; only the
  // whole-drive option is usable.
  genre->setEnabled(false);
  auto* combo1 = new QComboBox(frmSeek_);
  combo1->setEnabled(false);
  auto* text1 = new QLineEdit(frmSeek_);
  text1->setEnabled(false);
  // Starts with "qrv_seek"; XmlBase returns whatever this box holds.
  txtSeek_ = new QLineEdit(QStringLiteral("qrv_seek"), frmSeek_);
  txtSeek_->setObjectName(QStringLiteral("txt_seek"));
  progress_ = new ElidedLabel(Qt::ElideRight, frmSeek_);
  progress_->setObjectName(QStringLiteral("SearchProgress"));
  cancel_ = Button("SearchCancel", QStringLiteral("中止"), this);
  cancel_->setEnabled(false);
  auto* layout = new QGridLayout(frmSeek_);
  layout->addWidget(new QLabel(QStringLiteral("検索ドライブ"), frmSeek_), 0, 0);
  auto* place = new QHBoxLayout;
  place->addWidget(drvSeek_, 1);
  place->addWidget(Button("cmd_seek_folder", QStringLiteral("参照..."), frmSeek_));
  layout->addLayout(place, 0, 1, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("検索オプション"), frmSeek_), 1, 0);
  layout->addWidget(whole, 1, 1, 1, 3);
  layout->addWidget(genre, 2, 1);
  layout->addWidget(combo1, 2, 2);
  auto* orRow = new QHBoxLayout;
  orRow->addWidget(new QLabel(QStringLiteral("Or"), frmSeek_));
  orRow->addWidget(text1);
  layout->addLayout(orRow, 2, 3);
  layout->addWidget(new QLabel(QStringLiteral("検索結果ファイル名"), frmSeek_), 3, 0);
  layout->addWidget(txtSeek_, 3, 1, 1, 3);
  // the progress line has a row of its own, so its counts are seldom shortened
  layout->addWidget(progress_, 4, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button("cmd_seek_start_0", QStringLiteral("検索"), frmSeek_));
  buttons->addWidget(Button("cmd_seek_start_1", QStringLiteral("開く"), frmSeek_));
  buttons->addWidget(cancel_);
  layout->addLayout(buttons, 5, 0, 1, 4);
  layout->setColumnStretch(1, 1);
  // Columns 1 and 3 share the spare width.
  layout->setColumnStretch(3, 1);
  return frmSeek_;
}

QGroupBox* filelist::ListFrame() {
  auto* frame = new QGroupBox(QStringLiteral("再生リスト"), this);
  frame->setObjectName(QStringLiteral("Frame3"));
  lstFilelist_ = new QListWidget(frame);
  lstFilelist_->setObjectName(QStringLiteral("lst_filelist"));
  lstFilelist_->setDragEnabled(true);                          // rows can be dragged out
  lstFilelist_->setDragDropMode(QAbstractItemView::DragOnly);  // files come in by the filter
  // Drops reach the viewport, where eventFilter decides what is added.
  lstFilelist_->viewport()->setAcceptDrops(true);
  lstFilelist_->viewport()->installEventFilter(this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button("cmd_list_select_0", QStringLiteral("↑"), frame));
  buttons->addWidget(Button("cmd_list_select_1", QStringLiteral("↓"), frame));
  buttons->addWidget(Button("cmd_list_select_2", QStringLiteral("削除"), frame));
  auto* files = new QHBoxLayout;
  files->addWidget(Button("cmd_list_file_0", QStringLiteral("ファイルを開く"), frame));
  files->addWidget(Button("cmd_list_file_1", QStringLiteral("現在の設定"), frame));
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(lstFilelist_);
  layout->addLayout(buttons);
  layout->addLayout(files);
  return frame;
}

void filelist::Connect() {
  // Each button is found by object name anywhere below the window, so the names here must match
  // those given in the frames.
  const auto on = [this](const char* name, auto command) {
    connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
            command);
  };
  on("cmd_list_select_0", [this] { RowMove(-1); });
  on("cmd_list_select_1", [this] { RowMove(1); });
  on("cmd_list_select_2", [this] { RowDelete(); });
  on("cmd_list_file_0", [this] { ListFileOpen(); });
  on("cmd_list_file_1", [this] { CurrentLoad(); });
  on("cmb_set_0", [this] { Apply(); });
  on("cmb_set_1", [this] { ListFileCreate(); });
  on("cmb_set_2", [this] { hide(); });
  on("cmd_seek_start_0", [this] { SearchStart(); });
  on("cmd_seek_start_1", [this] { SearchRead(); });
  on("SearchCancel", [this] { SearchCancel(); });
  on("cmd_seek_folder", [this] { SearchFolderChoose(); });
  // A new volume becomes the root of both models and both views.
  connect(mainDrv_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const QString root = mainDrv_->itemData(index).toString();
    mainDir_->setRootIndex(dirModel_->setRootPath(root));
    mainFile_->setRootIndex(fileModel_->setRootPath(root));
  });
  // the lists follow the current folder and file, whether a click or a key moved it
  connect(mainDir_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { FolderShow(index); });
  connect(mainFile_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            // Only a valid current index is shown.
            if (index.isValid()) FileShow(fileModel_->filePath(index));
          });
  // a click on the current file shows it again after another list showed its own
  connect(mainFile_, &QListView::clicked, this,
          [this](const QModelIndex& index) { FileShow(fileModel_->filePath(index)); });
  connect(mainFile_, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { RowsAppend({fileModel_->filePath(index)}); });
  connect(listXmlFile_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { FileShow(item->text()); });
  connect(listXmlFile_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { RowsAppend({item->text()}); });
  connect(lstFilelist_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { FileShow(item->text()); });
  // a place shortened in the box is named whole by its tip
  connect(drvSeek_, &QComboBox::currentIndexChanged, this,
          [this] { drvSeek_->setToolTip(drvSeek_->currentData().toString()); });
  // Picking a result category shows it through CategoryShow.
  connect(cmbXml_, &QComboBox::activated, this, [this](int index) { CategoryShow(index); });
  // Adding the first volume already made index 0 current before the connection existed; passing
  // through -1 and back to 0 emits the change again, so the views get their first root.
  mainDrv_->setCurrentIndex(-1);
  if (mainDrv_->count() > 0) mainDrv_->setCurrentIndex(0);
}

void filelist::FolderShow(const QModelIndex& index) {
  // An invalid index, such as the one when the current folder is cleared, leaves the file list as
  // it is.
  if (!index.isValid()) return;
  mainFile_->setRootIndex(fileModel_->setRootPath(dirModel_->filePath(index)));
}

// i is 0 for the path label and 1 for the info label.
QLabel& filelist::lbl_file(int i) { return *lblFile_[static_cast<size_t>(i)]; }
QTreeView& filelist::MainDir() { return *mainDir_; }

void filelist::showEvent(QShowEvent* event) {
  // The play list is copied in only on the first show; later shows keep the rows as they were
  // edited.
  if (!loaded_) {
    loaded_ = true;
    CurrentLoad();
  }
  QWidget::showEvent(event);
}

QStringList filelist::Rows() const {
  QStringList rows;
  // The rows are returned in list order, as plain path texts.
  for (int i = 0; i < lstFilelist_->count(); ++i) rows << lstFilelist_->item(i)->text();
  return rows;
}

void filelist::RowsAppend(const QStringList& paths) { lstFilelist_->addItems(paths); }

void filelist::FileShow(const QString& path) {
  lblFile_[0]->setText(path);
  lblFile_[0]->setToolTip(path);  // the whole path where the label shortens it
  QString info;
  const playlist::SearchGroup group = playlist::SearchGroupOf(path);
  // MIDI files show the title from their MIDI data; other known media show their track title;
  // files of no search group leave the info empty.
  if (group == playlist::SearchGroup::Midi) {
    MP3ID::MidiInfo midi;
    MP3ID::MidiRead(path, midi);
    info = midi.title;
  } else if (group != playlist::SearchGroup::None) {
    info = MP3ID::TrackTitle(path);
  }
  lblFile_[1]->setText(info);
}

void filelist::RowMove(int direction) {
  const int row = lstFilelist_->currentRow();
  const int other = row + direction;
  // A move needs a current row that is also selected and a target inside the list; row 0 moving up
  // gives -1, so nothing happens.
  if (row < 0 || !lstFilelist_->currentItem()->isSelected() || other < 0 ||
      other >= lstFilelist_->count())
    return;
  QListWidgetItem* item = lstFilelist_->takeItem(row);
  lstFilelist_->insertItem(other, item);
  // The moved row stays current, so repeated clicks keep moving it.
  lstFilelist_->setCurrentRow(other);
}

void filelist::RowDelete() {
  const int row = lstFilelist_->currentRow();
  if (row < 0 || !lstFilelist_->currentItem()->isSelected()) return;
  // takeItem hands over the row, so it is deleted here.
  delete lstFilelist_->takeItem(row);
  lstFilelist_->setCurrentRow(-1);
  // With no current or selected row left, the next move or delete does nothing until a row is
  // picked again.
  lstFilelist_->clearSelection();
}

// The list file's entries are added as the play list would take them: relative lines and
// "file:" URLs as full paths, each row keeping the title the list gives it.
void filelist::ListFileOpen() {
  const QString chosen = FileDialogAsk(control_.Dialogs(), false, 3, this);
  // An empty answer adds nothing.
  if (chosen.isEmpty()) return;
  for (const playlist::ListEntry& entry : playlist::ListFileAccepted(chosen)) {
    auto* row = new QListWidgetItem(entry.path, lstFilelist_);
    // The list file's title is stored in a role of its own, so RowEntries can save it again later.
    if (!entry.title.isEmpty()) row->setData(kListedTitleRole, entry.title);
  }
}

void filelist::CurrentLoad() {
  // The rows are replaced, not merged, with the play list's entries 1..FileCount, losing any
  // unapplied edits.
  lstFilelist_->clear();
  for (int n = 1; n <= fileList_.FileCount(); ++n)
    lstFilelist_->addItem(fileList_.FileGet(1, static_cast<qint16>(n)));
}

// What plays stops, and the rows the play list model takes become the play list, played from its
// first entry.
void filelist::Apply() {
  const QStringList rows = Rows();
  // Without a connection or with no rows, the play list is left untouched.
  if (!control_.Connected() || rows.isEmpty()) return;
  control_.PlayStop();
  // Playback is stopped and the CD left before the list is replaced, so nothing plays from entries
  // that are about to go.
  control_.CdLeave();
  fileList_.FileDel(99, 0);
  for (const QString& row : rows) fileList_.FileSet(1, row, 0);
  control_.globals.entryNumber = 1;
  control_.globals.playMode = 1;
  // the counters as the editor shows them: padded on the right
  face_.TrackNoDraw(QStringLiteral("1").leftJustified(3),
                    QString::number(fileList_.FileCount()).leftJustified(3));
}

void filelist::ListFileCreate() {
  // An empty list saves nothing and asks for no file.
  if (lstFilelist_->count() == 0) return;
  const QString chosen = FileDialogAsk(control_.Dialogs(), true, 2, this);
  if (chosen.isEmpty()) return;
  playlist::ListSave(chosen, RowEntries());
}

// The rows as list entries, each with the title a list file gave it: the one opened here, else
// the play list's own.
QList<playlist::ListEntry> filelist::RowEntries() const {
  QHash<QString, QString> listed;
  // Maps the play list's paths to their listed titles; when a path occurs twice, QHash::insert
  // keeps the later title.
  for (qint32 n = 1; n <= fileList_.FileCount(); ++n)
    if (const QString title = fileList_.ListedTitle(1, n); !title.isEmpty())
      listed.insert(fileList_.FileGet(1, n), title);
  QList<playlist::ListEntry> entries;
  for (int i = 0; i < lstFilelist_->count(); ++i) {
    const QListWidgetItem& row = *lstFilelist_->item(i);
    const QString opened = row.data(kListedTitleRole).toString();
    // A title from a list file opened here wins; otherwise the play list's title for the same path
    // is used, and a row with neither is saved without a title.
    entries.append({row.text(), opened.isEmpty() ? listed.value(row.text()) : opened});
  }
  return entries;
}

// The window itself refuses all drags and drops, so only the list box's viewport, through
// eventFilter, takes files.
void filelist::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
void filelist::dropEvent(QDropEvent* event) { event->ignore(); }

// Drops on the list box: only dropped files count, each kept when the search would collect its
// name.
bool filelist::eventFilter(QObject* watched, QEvent* event) {
  // Events of any other watched object get the default handling.
  if (watched != lstFilelist_->viewport()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    // A drag without URLs is not taken here and goes on to the viewport's own handling.
    if (drag->mimeData()->hasUrls()) {
      drag->acceptProposedAction();
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls()) return false;
    for (const QUrl& url : drop->mimeData()->urls()) {
      // Non-local URLs give an empty path and are skipped, as are files of no search group.
      const QString file = url.toLocalFile();
      if (!file.isEmpty() && playlist::SearchGroupOf(file) != playlist::SearchGroup::None)
        lstFilelist_->addItem(file);
    }
    // The drop is accepted even when none of its files were added.
    drop->acceptProposedAction();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The text of the result file name box, "qrv_seek" until it is edited.
QString filelist::XmlBase() const { return txtSeek_->text(); }

}  // namespace qrv::player
