// The main window's tools menu: a new `LinkCls` for each showing, over the recent-file history
// and the opening path of dropped files.
#pragma once

#include <QString>

#include "player/mainwindow/WindowHooks.h"

namespace qrv::playlist {
class clsFileCL;
}

namespace qrv::player {

class Transport;

class LinkMenu final : public ToolsMenu {
 public:
  // All outlive the menu.
  LinkMenu(const QString& programFolder, const playlist::clsFileCL& fileList, Transport& transport);

  void Show_Menu(QWidget& owner, const QString& currentFile) override;

 private:
  QString programFolder_;
  const playlist::clsFileCL& fileList_;
  Transport& transport_;
};

}  // namespace qrv::player
