// Lays out the genre window and hands the chosen row to the main window.
#include "tagsmith/GTMenu.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "tagsmith/MP3ID.h"

namespace qrv::tagsmith {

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
  resize(280, 380);

  connect(Command1, &QPushButton::clicked, this, &GTMenu::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &GTMenu::Command2_Click);
  connect(lst_Tag, &QListWidget::itemActivated, this, &GTMenu::Command1_Click);
}

void GTMenu::LOADTAG(int genre) {
  lst_Tag->clear();
  for (int n = 0; n < MP3ID::kGenreCount; ++n)
    lst_Tag->addItem(QString::number(n) + QStringLiteral(" = ") + MP3ID::GenreListName(n));
  lst_Tag->setCurrentRow(genre >= 0 && genre < MP3ID::kGenreCount ? genre : -1);
  if (lst_Tag->currentItem()) lst_Tag->scrollToItem(lst_Tag->currentItem());
}

void GTMenu::Command1_Click() {
  const int row =
      lst_Tag->currentItem() && lst_Tag->currentItem()->isSelected() ? lst_Tag->currentRow() : -1;
  emit Chosen(row, row >= 0 ? lst_Tag->item(row)->text() : QString());
  close();
}

void GTMenu::Command2_Click() { close(); }

}  // namespace qrv::tagsmith
