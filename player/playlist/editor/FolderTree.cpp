// Automatic scrolling is off: it brought a half-shown folder into view on a click and scrolled
// while the pressed pointer rested near an edge. Keys scroll to the folder they move to.
#include "player/playlist/editor/FolderTree.h"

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
