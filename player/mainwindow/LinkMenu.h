// The main window's tools menu: a new `LinkCls` for each showing, over the recent-file history
// and the opening path of dropped files.
#pragma once

#include "player/mainwindow/WindowHooks.h"

namespace qrv::playlist {
class clsFileCL;
}

namespace qrv::player {

class Transport;
struct StartupState;

class LinkMenu final : public ToolsMenu {
 public:
  // All outlive the menu.
  LinkMenu(const StartupState& startup, const playlist::clsFileCL& fileList, Transport& transport);

  void Show_Menu(QWidget& owner, const QString& currentFile) override;

 private:
  const StartupState& startup_;  // the folders of the tool lists and programs
  const playlist::clsFileCL& fileList_;
  Transport& transport_;
};

}  // namespace qrv::player
