// `filelist`: the play-list editor. A list is assembled from a file browser, the results of a
// drive search and dropped files, ordered, saved as a list file and applied to the player.
#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <thread>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QTreeView;

namespace qrv::playlist {
class clsFileCL;
struct ListEntry;
}  // namespace qrv::playlist

namespace qrv::player {

class botan;
class ElidedLabel;
class Face;
class FolderTree;

class filelist final : public QWidget {
  Q_OBJECT

 public:
  // The play list model, playback control and the main window's face outlive the window.
  filelist(playlist::clsFileCL& fileList, botan& control, Face& face);
  ~filelist() override;

  // Fills the five category collections from found paths and lists their counts in `cmb_xml`.
  void listdateset(const QStringList& found);

  // The rows of the list being edited, top to bottom.
  QStringList Rows() const;
  // The rows with the titles the play list's list file gave them, for saving.
  QList<playlist::ListEntry> RowEntries() const;
  // Appends rows as a double click or a drop does (no filtering here).
  void RowsAppend(const QStringList& paths);
  // The file shown in the information frame: its path and its information text.
  void FileShow(const QString& path);

  // Commands of the buttons.
  void RowMove(int direction);  // -1 "↑", 1 "↓"
  void RowDelete();             // "削除"
  void ListFileOpen();          // "ファイルを開く"
  void CurrentLoad();           // "現在の設定" and the first showing
  void Apply();                 // "適用"
  void ListFileCreate();        // "ファイルを作成"
  void SearchStart();           // "検索": the drive search on a worker thread
  void SearchCancel();          // "中止"
  void SearchRead();            // "開く" in the search frame: the last XML list read back
  // "参照...": a folder chosen in a dialog joins the search places and becomes the chosen one.
  void SearchFolderChoose();
  bool Searching() const { return searchThread_.joinable(); }

  // The widgets by their names (tests and the layout).
  QListWidget& lst_filelist() { return *lstFilelist_; }
  QComboBox& cmb_xml() { return *cmbXml_; }
  QListWidget& list_xml_file() { return *listXmlFile_; }
  QLabel& lbl_file(int i);
  QComboBox& Drv_seek() { return *drvSeek_; }
  QComboBox& MainDrv() { return *mainDrv_; }
  QTreeView& MainDir();
  QListView& MainFile() { return *mainFile_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Construction (filelist.cpp).
  QGroupBox* BrowserFrame();
  QGroupBox* ResultFrame();
  QGroupBox* InfoFrame();
  QGroupBox* SearchFrame();
  QGroupBox* ListFrame();
  void Connect();
  void FolderShow(const QModelIndex& index);
  QString XmlBase() const;

  // The search (filelistSearch.cpp).
  void SearchFinished(const QStringList& found, const QString& drive);
  void SearchControlsEnable(bool on);
  void CategoryShow(int index);

  playlist::clsFileCL& fileList_;
  botan& control_;
  Face& face_;  // where "適用" shows the new list's counters
  bool loaded_ = false;

  QComboBox* mainDrv_ = nullptr;
  QFileSystemModel* dirModel_ = nullptr;
  QFileSystemModel* fileModel_ = nullptr;
  FolderTree* mainDir_ = nullptr;
  QListView* mainFile_ = nullptr;
  QComboBox* cmbXml_ = nullptr;
  QListWidget* listXmlFile_ = nullptr;
  std::array<ElidedLabel*, 2> lblFile_{};
  QGroupBox* frmSeek_ = nullptr;
  QComboBox* drvSeek_ = nullptr;
  QLineEdit* txtSeek_ = nullptr;
  ElidedLabel* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QListWidget* lstFilelist_ = nullptr;

  std::array<QStringList, 6> categories_;  // MIDI, WAVE, AVI, MP3, WMA, AUDIO
  std::thread searchThread_;
  std::atomic<bool> searchCancel_{false};
};

}  // namespace qrv::player
