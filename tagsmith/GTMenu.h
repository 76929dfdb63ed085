// The genre window: the 256 numbered genres, one of which the user picks for the tag.
#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

namespace qrv::tagsmith {

class GTMenu final : public QWidget {
  Q_OBJECT

 public:
  explicit GTMenu(QWidget* parent = nullptr);

  // Fills the list with the rows "n = name" and selects row `genre` (none when out of range).
  void LOADTAG(int genre);

 signals:
  // The user chose the row `genre` whose text is `row`.
  void Chosen(int genre, const QString& row);

 private:
  void Command1_Click();
  void Command2_Click();

  QListWidget* lst_Tag;
  QPushButton* Command1;
  QPushButton* Command2;
};

}  // namespace qrv::tagsmith
