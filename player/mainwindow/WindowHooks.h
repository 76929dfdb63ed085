// Hooks of the main window for parts built elsewhere: the menus, the analyzer and the
// companion windows.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

#include "player/display/AnalyzerHook.h"
#include "player/display/Face.h"

class QWidget;

namespace qrv::player {

// Menu commands that keys reach as well.
enum class MenuCommand { Open, PlayList, Manual };

// The pop-up menu `mmumenu` with its commands.
class PopupMenu {
 public:
  virtual ~PopupMenu() = default;
  // Check marks and enables from the settings and the play state, before every pop-up.
  virtual void Refresh() = 0;
  // Shows the menu at a screen position and runs the chosen command.
  virtual void Popup(const QPoint& globalPos) = 0;
  virtual void ItemEnable(FaceMenuItem item, bool on) = 0;
  // Runs a command as its menu item does (nothing while the item is disabled).
  virtual void CommandRun(MenuCommand command) = 0;
};

// The tools menu: a new `LinkCls` for each showing.
class ToolsMenu {
 public:
  virtual ~ToolsMenu() = default;
  virtual void Show_Menu(QWidget& owner, const QString& currentFile) = 0;
};

// The other windows of the player, in the order the main window's unload closes them. The play
// list and the lyrics windows are the docked ones.
enum class Companion { Options, MediaPlayer, Avi, Lyrics, PlayList, Editor };
inline constexpr int kCompanionCount = 6;

}  // namespace qrv::player
