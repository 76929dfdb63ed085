// Lays out the genre window and hands the chosen row to the main window.
#include "tagsmith/GTMenu.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/forms/ScreenFit.h"
#include "tagsmith/MP3ID.h"

namespace qrv::tagsmith {
namespace {

// The starting size, and also the greatest height PlaceBeside gives the window.
constexpr QSize kDesignSize(280, 380);
constexpr int kGap = 8;  // between the editor and the genre window

}  // namespace

// Qt::Window makes this a window of its own even when it has a parent.
GTMenu::GTMenu(QWidget* parent)
    : QWidget(parent, Qt::Window),
      lst_Tag(new QListWidget(this)),
      Command1(new QPushButton(QStringLiteral("選択"), this)),
      Command2(new QPushButton(QStringLiteral("キャンセル"), this)) {
  setWindowTitle(QStringLiteral("ジャンル選択"));
  lst_Tag->setObjectName(QStringLiteral("lst_Tag"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2->setObjectName(QStringLiteral("Command2"));
  lst_Tag->setSelectionMode(QAbstractItemView::SingleSelection);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lst_Tag);
  layout->addLayout(buttons);
  setTabOrder(lst_Tag, Command1);
  setTabOrder(Command1, Command2);
  resize(kDesignSize);

  connect(Command1, &QPushButton::clicked, this, &GTMenu::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &GTMenu::Command2_Click);
  // Activating a row, such as by double-click or Enter, does the same as the "選択" button.
  connect(lst_Tag, &QListWidget::itemActivated, this, &GTMenu::Command1_Click);
}

void GTMenu::LOADTAG(int genre) {
  lst_Tag->clear();
  for (int n = 0; n < MP3ID::kGenreCount; ++n)
    lst_Tag->addItem(QString::number(n) + QStringLiteral(" = ") + MP3ID::GenreListName(n));
  // An out-of-range genre such as -1 leaves no current row, so nothing is scrolled to.
  lst_Tag->setCurrentRow(genre >= 0 && genre < MP3ID::kGenreCount ? genre : -1);
  if (lst_Tag->currentItem()) lst_Tag->scrollToItem(lst_Tag->currentItem());
}

int GTMenu::FrameHeight() const {
  const int known = frameGeometry().height() - height();
  // Once the window manager has framed the window the real difference is used. Before that, the
  // style's title bar plus two frame widths stands in.
  if (known > 0) return known;
  return style()->pixelMetric(QStyle::PM_TitleBarHeight) +
         2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void GTMenu::PlaceBeside(const QRect& owner, const QRect& area) {
  // Without a screen area the window only goes just right of the owner, unsized.
  if (area.isEmpty()) {
    move(owner.topRight() + QPoint(1 + kGap, 0));
    return;
  }
  // At least the layout's minimum height, even on a screen too low for it. At most 380 through the
  // following resize.
  const int room = std::max(minimumSizeHint().height(), area.height() - FrameHeight());
  setMaximumHeight(room);
  resize(width(), std::min(kDesignSize.height(), room));
  const QSize frame(frameGeometry().width(), height() + FrameHeight());
  // topRight's x is the owner's last pixel column, so +1 starts past it, and kGap more leaves the
  // gap.
  const QRect right(owner.topRight() + QPoint(1 + kGap, 0), frame);
  const QRect left(owner.topLeft() - QPoint(kGap + frame.width(), 0), frame);
  // the side by the width alone; the height is pulled in afterwards
  const bool rightFits = right.right() <= area.right();
  const bool leftFits = left.left() >= area.left();
  // The left side is used only when the right overflows and the left does not. Otherwise the right
  // side is kept and OnScreenPlace pulls it onto the area.
  const QRect chosen = forms::OnScreenPlace(!rightFits && leftFits ? left : right, {area});
  move(chosen.topLeft());
}

void GTMenu::Command1_Click() {
  // A current row that is not selected counts as no choice: -1 with an empty text.
  const int row =
      lst_Tag->currentItem() && lst_Tag->currentItem()->isSelected() ? lst_Tag->currentRow() : -1;
  emit Chosen(row, row >= 0 ? lst_Tag->item(row)->text() : QString());
  close();
}

// Closes without emitting Chosen, so the editor's genre stays as it was.
void GTMenu::Command2_Click() { close(); }

}  // namespace qrv::tagsmith
