// `mmumenu`: the commands of the settings toggles, window placement, and the programs the menu
// starts (mixer, manual, skin editor) with the version box.
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "platform/system/DocumentOpen.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/ProgramStart.h"
#include "player/Messages.h"
#include "player/control/botan.h"
#include "player/mainwindow/DesktopAttach.h"
#include "player/mainwindow/QRVMain.h"
#include "player/mainwindow/mmumenu.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

// The windows that follow the main window into and out of the top-most layer.
constexpr Companion kTopMostCompanions[] = {Companion::PlayList, Companion::Lyrics, Companion::Avi,
                                            Companion::MediaPlayer};
// The windows attached to the desktop with the main window.
constexpr Companion kDesktopCompanions[] = {Companion::PlayList, Companion::Lyrics};

}  // namespace

void mmumenu::FlagToggle(int slot) {
  links_.settings.FlagToggle(static_cast<flag::Slot>(slot));
  links_.window.AnalyzerTimerCheck();  // switching the analyzer on starts its timer at once
}

// Switching the high-speed mode on lets the analyzer loop run; switching it off ends a running one.
void mmumenu::HighSpeedToggle() {
  links_.settings.FlagToggle(flag::MP3LIMIT);
  links_.control.globals.analyzerRunFlag =
      links_.settings.record.highSpeedMode == 1 ? std::int16_t{0} : std::int16_t{-1};
  links_.window.AnalyzerTimerCheck();
}

void mmumenu::TopMostCommand() {
  StrtMO& settings = links_.settings;
  const SettingsRecord& r = settings.record;
  if (r.bottomMost != 0) {
    settings.TopMostSet(r.topMost);  // only written again
    return;
  }
  const bool on = r.topMost != 1;
  settings.TopMostSet(on ? 1 : 0);
  TopMostSet(links_.window, on);
  for (const Companion which : kTopMostCompanions) {
    QWidget* window = links_.window.CompanionGet(which);
    if (window && window->isVisible()) TopMostSet(*window, on);
  }
}

// Switching it off lifts the windows at once: the window manager can raise them again.
void mmumenu::BottomMostCommand() {
  StrtMO& settings = links_.settings;
  const SettingsRecord& r = settings.record;
  if (r.topMost != 0) {
    settings.BottomMostSet(r.bottomMost);  // only written again
    return;
  }
  const bool on = r.bottomMost != 1;
  const auto apply = [on](QWidget& window) {
    if (on)
      DesktopAttach(window);
    else
      DesktopDetach(window);
  };
  apply(links_.window);
  for (const Companion which : kDesktopCompanions)
    if (QWidget* window = links_.window.CompanionGet(which)) apply(*window);
  settings.BottomMostSet(on ? 1 : 0);
}

void mmumenu::CompanionShow(int which, bool allowed) {
  QWidget* window = links_.window.CompanionGet(static_cast<Companion>(which));
  if (!allowed || !window) return;
  window->show();
  window->raise();
}

// The desktop's mixer when one is installed; otherwise which packages would give one, and how
// the player's own volume is changed.
void mmumenu::VolumeCommand() {
  const auto mixer = sys::MixerFind();
  if (!mixer) {
    forms::MsgBox(Messages::MixerMissing());
    return;
  }
  if (const auto error = sys::ProgramStart(mixer->program, mixer->arguments)) forms::MsgBox(*error);
}

// The manual opens in the desktop's browser; without one the user learns where the file is.
void mmumenu::ManualCommand() {
  const QString manual = ProgramFolder() + QStringLiteral("qrvhelp.html");
  if (!QFileInfo::exists(manual)) {
    forms::MsgBox(Messages::ManualMissing(manual));
    return;
  }
  sys::DocumentOpen(manual, links_.window,
                    [manual] { forms::MsgBox(Messages::NoBrowser(manual)); });
}

void mmumenu::DermixCommand() {
  const SettingsRecord& r = links_.settings.record;
  const QString skin = r.skinOn == 1 ? r.skinFile : QString();
  const QString argument = QStringLiteral("FileName=") + skin + QLatin1Char(';');
  if (const auto error =
          sys::ProgramStart(sys::UserProgramFind(QStringLiteral("DERMIX")), {argument}))
    forms::MsgBox(*error);
}

void mmumenu::VersionCommand() {
  const QString helper = links_.helperVersion ? links_.helperVersion() : QString();
  const QString mp3 = links_.mp3Version ? links_.mp3Version() : QString();
  forms::MsgBox(Messages::VersionText(helper, mp3), forms::MsgButtons::Ok,
                Messages::VersionTitle());
}

}  // namespace qrv::player
