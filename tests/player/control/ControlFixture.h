// A controller with a recording face, recording engines, scripted messages and file dialogs,
// over a real play list model in a temporary program folder.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "RecordingEngines.h"
#include "player/control/botan.h"
#include "player/lyrics/mediakm.h"
#include "player/playlist/clsFileCL.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/player/RecordingFace.h"
#include "support/player/ScriptedDialogs.h"

namespace qrv::test {

class ControlTest : public ::testing::Test {
 protected:
  ControlTest() {
    settings.record.wmpPresent = true;
    startup.wmpVersionText = QStringLiteral("6,4,09,1130");
    control.Connect(face, engines, dialogs);
    g.playState = 2;  // as after start-up
  }

  // A play list of `names` (play mode 1, entry 1).
  void ListLoad(const QStringList& names) {
    g.playMode = 1;
    g.entryNumber = 1;
    for (const QString& name : names) fileList.FileSet(1, name, 0);
  }
  // One file in single-file mode.
  void SingleLoad(const QString& name) {
    g.playMode = 0;
    fileList.FileSet(0, name, 0);
  }
  // Forget what was recorded so far.
  void Clear() {
    face.calls.clear();
    engines.calls.clear();
    sstp.clear();
  }
  // One status tick at `seconds` into the track.
  void TickAt(std::int32_t seconds) {
    engines.position =
        player::TrackTime{seconds, QString::number(seconds / 60), QString::number(seconds % 60)};
    control.StatusTick();
  }
  QStringList Badges() const { return FaceCalls(QStringLiteral("BadgeDraw")); }
  QStringList FaceCalls(const QString& prefix) const {
    QStringList found;
    for (const QString& c : face.calls)
      if (c.startsWith(prefix)) found << c;
    return found;
  }

  TempHome home;
  ScriptedMessages messages;
  player::StrtMO settings;
  player::SkinLayout skin;
  player::StartupState startup;
  mediakm::LyricsText lyrics;
  QStringList sstp;  // SSTP events sent
  playlist::clsFileCL fileList{
      {home.file(QStringLiteral("QRVPlay.ini")),
       [this] {
         const player::SettingsRecord& r = settings.record;
         return playlist::KindSwitches{r.waveAsMp3 == 1, r.notMci, r.wmpPresent};
       },
       [this](qint16 mode) { control.globals.playMode = mode; }}};
  player::botan control{
      {settings, skin, startup, fileList, lyrics,
       [this](const QString& id, const QString&, const QString&) { sstp << id; }}};
  player::PlaybackGlobals& g = control.globals;
  RecordingFace face;
  RecordingEngines engines{control.globals, settings.record};
  ScriptedDialogs dialogs;
};

}  // namespace qrv::test
