// `mmumenu`: the main window's pop-up menu with every command, refreshed before each pop-up.
#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <functional>

#include "player/mainwindow/WindowHooks.h"

namespace qrv::player {

class Engines;
class QRVMain;
class StrtMO;
class botan;
struct StartupState;

class mmumenu final : public QObject, public PopupMenu {
  Q_OBJECT

 public:
  // What the commands work on; all outlive the menu.
  struct Links {
    QRVMain& window;                         // the main window and its companions
    StrtMO& settings;                        // the live settings and their keys
    botan& control;                          // playback control
    Engines& engines;                        // the CD device of the CD commands
    const StartupState& startup;             // the program folder
    std::function<QString()> helperVersion;  // `HelperVersionText`
    std::function<QString()> mp3Version;     // `Mp3VersionText`
  };

  explicit mmumenu(Links links);

  // PopupMenu
  void Refresh() override;
  void Popup(const QPoint& globalPos) override;
  void ItemEnable(FaceMenuItem item, bool on) override;
  void CommandRun(MenuCommand command) override;

  // An item by its name ("mmu_Open", "mmu_Rup", ...); null for an unknown name.
  QAction* Item(const QString& name) const;
  QMenu& Menu() { return menu_; }

 private:
  QAction* Add(QMenu& menu, const char* name, const QString& caption,
               std::function<void()> command = {});
  QMenu* Submenu(QMenu& menu, const char* name, const QString& caption);
  void Build();
  void BuildOptions(QMenu& options);
  void Check(const char* name, bool on);
  void Enable(const char* name, bool on);

  // Commands (mmumenuCommands.cpp).
  void FlagToggle(int slot);
  void HighSpeedToggle();
  void TopMostCommand();
  void BottomMostCommand();
  void CompanionShow(int which, bool allowed);
  void VolumeCommand();
  void ManualCommand();
  void DermixCommand();
  void VersionCommand();
  QString ProgramFolder() const;

  // The audio CD commands (mmumenuCd.cpp).
  void CdDaCommand();      // "CD-DA"
  void CdTrayCommand();    // "出し入れ"
  void CdRereadCommand();  // "再読み込み"
  void CdCountersShow();

  Links links_;
  QMenu menu_;
};

}  // namespace qrv::player
