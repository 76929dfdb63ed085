// A real player for tests: the staged libraries in a program folder of its own, started by the
// entry routine with a given settings file, its controller on scripted dialogs and messages.
#pragma once

#include <QAction>
#include <QFile>
#include <memory>

#include "platform/profile/QRVINIREJ.h"
#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/mainwindow/QRVMain.h"
#include "player/mainwindow/mmumenu.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/media/MediaFixtures.h"
#include "support/player/ScriptedDialogs.h"

namespace qrv::test {

// The player started in a program folder of its own with `settings` as its settings file.
class RealPlayer {
 public:
  explicit RealPlayer(const QString& settings, const QStringList& args = {}) {
    for (const char* name : {"libvbmp3.so", "libqrvd.so", "qrvp152.dat"}) {
      QFile source(QStringLiteral(QRV_STAGE_DIR "/") + QString::fromLatin1(name));
      EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << name;
      home.write(QString::fromLatin1(name), source.readAll());
    }
    if (!settings.isNull()) home.write(QStringLiteral("QRVPlay.ini"), settings.toUtf8());
    Start(args);
  }
  ~RealPlayer() { Stop(); }

  void Start(const QStringList& args = {}) {
    context = std::make_unique<player::PlayerContext>();
    player::Kidou::Main(*context, args);
    context->control.Connect(*context->mainWindow, *context->engines, dialogs);
  }
  void Stop() {
    if (context && context->mainWindow) context->mainWindow->close();
    context.reset();
  }

  // A pop-up menu item by its name; its command runs with Click.
  QAction& Item(const char* name) {
    QAction* action = context->popupMenu->Item(QString::fromLatin1(name));
    EXPECT_NE(nullptr, action) << name;
    static QAction none;
    return action ? *action : none;
  }
  void Click(const char* name) { Item(name).trigger(); }
  // Check mark and enable after the refresh that runs before a pop-up.
  bool Checked(const char* name) {
    context->popupMenu->Refresh();
    return Item(name).isChecked();
  }
  bool Enabled(const char* name) {
    context->popupMenu->Refresh();
    return Item(name).isEnabled();
  }
  QString Key(const char* key, const char* section = "QRVMAIN") {
    return profile::IniTextRead(QString::fromLatin1(section), QString::fromLatin1(key),
                                QStringLiteral("(none)"), home.file(QStringLiteral("QRVPlay.ini")));
  }
  QString Wave(const QString& name, double seconds = 3.0) {
    mci::test::WaveSpec spec;
    spec.seconds = seconds;
    return home.write(name, mci::test::MakeWave(spec));
  }
  player::SettingsRecord& record() { return context->settings.record; }
  player::PlaybackGlobals& g() { return context->playback; }
  player::QRVMain& window() { return *context->mainWindow; }

  TempHome home;
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  std::unique_ptr<player::PlayerContext> context;
};

}  // namespace qrv::test
