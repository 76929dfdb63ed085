// The real controller on the real engines (silent dummy audio driver) with a recording face, and
// the short media files the tests play, made here.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <functional>

#include "player/control/EngineSet.h"
#include "player/control/FileDialogs.h"
#include "player/control/botan.h"
#include "player/engines/QRVCL128.h"
#include "player/engines/QrvdLibrary.h"
#include "player/engines/Vbmp3Library.h"
#include "player/lyrics/mediakm.h"
#include "player/playlist/clsFileCL.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/TickLoop.h"
#include "support/media/MediaFixtures.h"
#include "support/player/RecordingFace.h"

namespace qrv::test {

inline void NoSstp(const QString&, const QString&, const QString&) {}

// Members are public so that a table row can make its media through them.
class RealEnginesTest : public ::testing::Test {
 public:
  RealEnginesTest() {
    settings.record.wmpPresent = true;
    startup.wmpVersionText = QStringLiteral("6,4,09,1130");
    helper.Load(QStringLiteral(QRV_STAGE_DIR "/"));
    library.Load(QStringLiteral(QRV_STAGE_DIR "/"));
    library.vbmp3_init();
    control.Connect(face, engines, dialogs);
    control.globals.playState = 2;
  }
  ~RealEnginesTest() override {
    control.PlayStop();
    control.MediaClose();
    engines.CdClose();
    library.vbmp3_free();
  }

  QString Wave(const QString& name, double seconds) {
    mci::test::WaveSpec spec;
    spec.seconds = seconds;
    return home.write(name, mci::test::MakeWave(spec));
  }
  // One note, 0.6 s in all.
  QString Midi(const QString& name) { return Midi(name, 0.6); }
  // One note over `seconds` at 120 beats a minute.
  QString Midi(const QString& name, double seconds) {
    constexpr int kTicksPerSecond = 960;
    const auto end = static_cast<quint32>(seconds * kTicksPerSecond);
    mci::test::MidiBuilder midi(0, 480);
    const int track = midi.AddTrack();
    midi.Tempo(track, 0, 500000);
    midi.Note(track, 0, 60, 0, std::max<quint32>(end * 5 / 6, 1));
    midi.EndAt(track, end);
    return home.write(name, midi.Build());
  }
  QString Mp3(const QString& name) {
    QFile source(QStringLiteral(QRV_TEST_DATA "/mp3/silence.mp3"));  // 2 s
    return source.open(QIODevice::ReadOnly) ? home.write(name, source.readAll()) : QString();
  }
  // A tone of `seconds` in an MP3 (or, with `muxer` "asf", a Windows Media file); `streamed`
  // leaves the length out of the file's header.
  QString Tone(const QString& name, double seconds, const char* muxer = "mp3",
               bool streamed = false) {
    mci::test::ToneSpec spec;
    spec.muxer = muxer;
    spec.encoder = QByteArray(muxer) == "mp3" ? "libmp3lame" : "wmav2";
    spec.seconds = seconds;
    spec.streamed = streamed;
    return mci::test::WriteTone(home.file(name), spec) ? home.file(name) : QString();
  }
  // A tone of `seconds` written by any muxer and sound encoder pair ("flac" and "flac").
  QString Encoded(const QString& name, double seconds, const char* muxer, const char* encoder,
                  int rate = 44100) {
    mci::test::ToneSpec spec;
    spec.muxer = muxer;
    spec.encoder = encoder;
    spec.seconds = seconds;
    spec.rate = rate;
    return mci::test::WriteTone(home.file(name), spec) ? home.file(name) : QString();
  }
  // A silent video of `seconds` at 10 pictures a second.
  QString Avi(const QString& name, double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds * 10 + 0.5));
    return mci::test::WriteAvi(home.file(name), frames, false) ? home.file(name) : QString();
  }

  // Runs the status tick while its timer is on, letting window events run, until `done`.
  bool TickUntil(const std::function<bool()>& done, int ms = 8000) {
    return test::TickUntil(
        done, [this] { return face.TimerEnabled(player::FaceTimer::Tclock); },
        [this] {
          control.StatusTick();
          positions.push_back(g.trackPosition);
        },
        ms);
  }
  // Ticks for `ms` whatever happens.
  void TickFor(int ms) {
    TickUntil([] { return false; }, ms);
  }
  QStringList Badges() const { return face.calls.filter(QStringLiteral("BadgeDraw")); }

  TempHome home;
  ScriptedMessages messages;
  player::StrtMO settings;
  player::SkinLayout skin;
  player::StartupState startup;
  mediakm::LyricsText lyrics;
  playlist::clsFileCL fileList{{home.file(QStringLiteral("QRVPlay.ini")), {}, [this](qint16 mode) {
                                  control.globals.playMode = mode;
                                }}};
  player::botan control{{settings, skin, startup, fileList, lyrics, NoSstp}};
  player::PlaybackGlobals& g = control.globals;
  RecordingFace face;
  player::QrvdLibrary helper;
  player::Vbmp3Library library;
  player::EngineSet engines{
      library, player::EngineLinks{face, control.globals, settings.record, NoSstp, &helper}};
  player::QtFileDialogs dialogs;
  std::vector<std::int32_t> positions;  // the track position after each tick
};

}  // namespace qrv::test
