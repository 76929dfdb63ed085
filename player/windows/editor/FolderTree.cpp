// Automatic scrolling is off: it scrolled the tree while a pressed pointer rested near an edge,
// so a click chose the folder that slid under it. Keys scroll to the folder they move to.
#include "player/windows/editor/FolderTree.h"

#include <QKeyEvent>

namespace qrv::player {

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent) {
  setAutoScroll(false);
  setHeaderHidden(true);
  setUniformRowHeights(true);
}

void FolderTree::keyPressEvent(QKeyEvent* event) {
  QTreeView::keyPressEvent(event);
  if (currentIndex().isValid()) scrollTo(currentIndex());
}

}  // namespace qrv::player
