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

  // Beside the window frame `owner` (right of it, else left of it where the right side has no
  // room), no higher than `area` (the screen's available area, frame included; the list
  // scrolls) and wholly on the screens.
  void PlaceBeside(const QRect& owner, const QRect& area);

 signals:
  // The user chose the row `genre` whose text is `row`.
  void Chosen(int genre, const QString& row);

 private:
  void Command1_Click();
  void Command2_Click();

  // Height of the window's frame above and below its client area, estimated from the style
  // before the window system has framed it.
  int FrameHeight() const;

  QListWidget* lst_Tag;
  QPushButton* Command1;
  QPushButton* Command2;
};

}  // namespace qrv::tagsmith
