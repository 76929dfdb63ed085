// Start-up sequence of the player, step by step in its fixed order.
#include "player/Kidou.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <cstdio>
#include <exception>

#include "platform/forms/ColorRef.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/ScreenFit.h"
#include "platform/handover/HandOverMessage.h"
#include "platform/handover/HandOverSend.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/profile/Registry.h"
#include "platform/system/ProgramFolder.h"
#include "player/Messages.h"
#include "player/PlayerContext.h"
#include "player/mainwindow/QRVMain.h"
#include "player/skin/SkinRead.h"
#include "player/startup/CommandLine.h"
#include "player/startup/MediaPlayerProbe.h"
#include "player/startup/OsVersionText.h"

namespace qrv::player::Kidou {
namespace {

const char kNoRuntimeFolderLine[] =
    "qrvplay: 自分だけが使える実行時フォルダを用意できませんでした。ほかの起動からファイルを"
    "受け取らずに起動します（XDG_RUNTIME_DIR にモード 0700 "
    "の自分のフォルダを指定してください）。\n";

// Step 6: the media player control is part of the program, so it is always present.
void MediaPlayerCheck(PlayerContext& ctx) {
  MediaPlayerProbe(ctx.settings.record, OsVersionText().isNT);
}

// Step 8: the built-in look for this run; the settings file is left as it is.
void SkinSwitchOff(PlayerContext& ctx) {
  ctx.settings.flags[flag::CGxx] = 0;
  ctx.settings.record.skinOn = 0;
}

// Step 9.
void FixedDefaultsSet(PlayerContext& ctx) {
  SkinLayout& skin = ctx.skin;
  skin.seekMarkAColor = forms::Rgb(200, 255, 255);
  skin.seekMarkBColor = forms::Rgb(200, 255, 255);
  skin.statusGlyphColor = forms::Rgb(128, 128, 255);
  skin.seekPositionColor = forms::Rgb(0, 200, 255);
  skin.seekBaseLineColor = forms::Rgb(128, 128, 255);
  if (ctx.settings.record.analyzerKind == 0) ctx.settings.record.analyzerKind = 35;
  skin.seekMarkStyle = 1;
  ctx.playback.analyzerRunFlag = -1;
}

// Step 10: the skin mode, 2 when the chosen skin file exists and carries the right version;
// otherwise the skin is switched off for the run without a message.
int SkinCheck(PlayerContext& ctx) {
  SettingsRecord& record = ctx.settings.record;
  if (record.skinOn != 1) return 0;
  // a relative name counts from the settings folder, else from the program's own skins
  if (!record.skinFile.isEmpty() && !QFileInfo(record.skinFile).isFile())
    record.skinFile = sys::UserFileFind(record.skinFile);
  if (!QFileInfo(record.skinFile).isFile()) {
    record.skinOn = 0;
    return 0;
  }
  const QString version =
      profile::IniTextRead(QStringLiteral("SKN"), QStringLiteral("VER"), {}, record.skinFile);
  if (version != QString::fromUtf16(kSkinVersion)) {
    record.skinOn = 0;
    return 0;
  }
  record.skinImageFile = SkinRead(record.skinFile, ctx.skin, record);
  return 2;
}

// Step 14: back to the position stored for this arrangement of screens, else the one stored
// when the screen is as wide as now. A stored position that would put part of the window off
// the screens (a larger face from a new skin, a screen taken away or made smaller) is pulled
// back onto them; one on a screen that is gone comes back on the primary screen.
void PlacementRestore(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  if (const auto place =
          StrtMO::WindowPlaceRead(forms::ScreenLayoutName(), screen->geometry().width()))
    window.move(*place);
  forms::OnScreenKeep(window);
}

// Relative folder variables count from the start folder: made absolute, they name the same
// folders after step 4 has changed the current folder.
void FolderVariablesFix() {
  for (const char* name : {"QRVPLAY_HOME", "QRVPLAY_PROGRAM_DIR"}) {
    const QString folder = qEnvironmentVariable(name);
    if (!folder.isEmpty() && QDir::isRelativePath(folder))
      qputenv(name, QFile::encodeName(QDir(folder).absolutePath()));
  }
}

// Step 4: the program's folders. The settings folder becomes the current folder, so that every
// relative path the user gives (the dialogs' start, files named in settings) counts from it
// wherever the player was started.
void ProgramFolderEnter(PlayerContext& ctx) {
  ctx.startup.programFolder = sys::ProgramFolder();
  ctx.startup.libraryFolder = sys::LibraryFolder();
  ctx.startup.settingsFolder = sys::SettingsFolder();
  QDir::setCurrent(ctx.startup.settingsFolder);
}

// A second start with files gives them, absolute, to the instance that holds `lock`; true when
// the running instance took them.
bool HandOverToRunning(const sys::InstanceLock& lock, const QStringList& args,
                       const QString& startFolder) {
  OpenTarget target = CommandLineRead(args).target;
  target.startFolder = startFolder;
  QStringList names = CommandLineNames(target);
  // the running instance takes only names from the root; Qt counts ":name" as absolute too
  for (QString& name : names) {
    if (!name.startsWith(u'/')) name = QDir::cleanPath(startFolder + u'/' + name);
  }
  return !names.isEmpty() && handover::HandOverSend(handover::SocketPath(lock.Stem()), names);
}

bool Sequence(PlayerContext& ctx, const QStringList& args) {
  const QString startFolder = QDir::currentPath();  // relative file arguments count from here
  FolderVariablesFix();
  auto lock = std::make_unique<sys::InstanceLock>(QStringLiteral("qrvplay"), sys::SettingsFolder());
  if (!lock->Placed()) {
    std::fputs(kNoRuntimeFolderLine, stderr);  // runs alone, without lock and hand-over
  } else if (!lock->TryLock()) {
    if (!HandOverToRunning(*lock, args, startFolder)) forms::MsgBox(Messages::AlreadyRunning());
    return false;
  } else {
    ctx.instanceLock = std::move(lock);
  }
  ctx.startup.wmpVersionText =
      profile::RegTextRead(profile::RegRoot::LocalMachine,
                           QStringLiteral("Software\\Microsoft\\MediaPlayer\\PlayerUpgrade"),
                           QStringLiteral("PlayerVersion"));
  ProgramFolderEnter(ctx);
  ctx.helperLibrary.Load(ctx.startup.libraryFolder);  // its absence is told with the MP3 library's
  Mp3EngineInit(ctx.startup, ctx.mp3LibraryStart);
  MediaPlayerCheck(ctx);
  ctx.settings.SettingsLoad();
  const CommandLine line = CommandLineRead(args);
  if (line.noSkin) SkinSwitchOff(ctx);
  FixedDefaultsSet(ctx);
  const int skinMode = SkinCheck(ctx);
  ctx.startup.openTarget = line.target;
  ctx.startup.openTarget.startFolder = startFolder;
  ctx.skin.skinMode = skinMode;

  ctx.startup.buildPermitted = true;
  ctx.mainWindow = std::make_unique<QRVMain>(ctx.WindowOwners());
  ctx.PlaybackConnect();  // the command-line target opens through the controller
  if (const auto error = ctx.mainWindow->Form_Loads()) {
    forms::MsgBox(*error);
    return false;
  }
  // placed before it is mapped: a Wayland compositor's XWayland takes the place only then
  PlacementRestore(*ctx.mainWindow);
  ctx.mainWindow->show();
  ctx.mainWindow->CompanionsJoin();
  ctx.startup.startupComplete = true;
  ctx.DesktopConnect();  // a later start's files and the desktop's media controls reach it now
  return true;
}

}  // namespace

bool Main(PlayerContext& context, const QStringList& args) {
  try {
    return Sequence(context, args);
  } catch (const std::exception& e) {
    forms::MsgBox(QString::fromLocal8Bit(e.what()));
    return false;
  }
}

}  // namespace qrv::player::Kidou
