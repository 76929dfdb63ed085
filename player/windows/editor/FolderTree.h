// The folder tree of the editor's file browser: a click never scrolls it, so the folder under
// the pointer stays there for the next click; keyboard moves keep the current folder in view.
#pragma once

#include <QTreeView>

namespace qrv::player {

class FolderTree final : public QTreeView {
  Q_OBJECT

 public:
  explicit FolderTree(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qrv::player
