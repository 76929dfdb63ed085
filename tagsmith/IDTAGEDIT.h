// The tag editor's main window: the file's tag fields, the genre button and the write button.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "tagsmith/FileStamp.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qrv::tagsmith {

class GTMenu;

class IDTAGEDIT final : public QWidget {
  Q_OBJECT

 public:
  // Shows the tag of `file`, a path the start checks accepted.
  explicit IDTAGEDIT(const QString& file, QWidget* parent = nullptr);
  ~IDTAGEDIT() override;

  // The genre window while it exists (shown by the "..." button).
  GTMenu* genreWindow() const { return gtmenu_.get(); }

 private:
  void BuildForm();
  void TagLoad();
  void Command1_Click();
  void GenreChosen(int genre, const QString& row);
  void cok_Click();

  // The genre byte to write: the one chosen, else the tag's, else MP3ID::kNoGenre.
  quint8 GenreToWrite() const;

  QString file_;  // the MP3 file being edited
  // The genre chosen or read; -1 when the genre window had no row selected; none while the file
  // had no tag and nobody chose one.
  std::optional<int> genre_;
  QByteArray base_;      // the tag as it was read or last written; empty when the file had none
  FileStamp readStamp_;  // the file as it was read or last written, to notice other writers

  QLabel* Label2;
  QLineEdit* txt_FileName;
  std::array<QLabel*, 6> Label1{};
  std::array<QLineEdit*, 6> Text1{};
  QPushButton* Command1;
  QPushButton* cok;
  QPushButton* Command2;
  std::unique_ptr<GTMenu> gtmenu_;  // a window of its own: the program ends when both are closed
};

}  // namespace qrv::tagsmith
