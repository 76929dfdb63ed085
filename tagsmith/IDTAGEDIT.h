// The tag editor's main window: the file's tag fields, the genre button and the write button.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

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

  QString file_;         // the MP3 file being edited
  int genre_ = 0;        // the genre to write; -1 when the genre window had no row selected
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
