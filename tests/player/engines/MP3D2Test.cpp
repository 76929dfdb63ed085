// The MP3 engine: through the real libvbmp3.so on the committed fixtures (length, information
// lines, SSTP, lyrics, the messages of a missing library and a corrupt file), and through a
// scripted library for the step and pause rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "RecordingSstp.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/text/CodePage.h"
#include "player/PlayerContext.h"
#include "player/engines/MP3D2.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/startup/SettingsRecord.h"
#include "support/ScriptedMessages.h"
#include "support/SstpTestServer.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/player/RecordingFace.h"
#include "support/player/ScriptedVbmp3.h"

namespace qrv::player {
namespace {

// The trailing slash matters: file names such as libqsocket.so are appended straight onto this
// path.
const QString kStage = QStringLiteral(QRV_STAGE_DIR "/");

QString Fixture(const char* name) { return QStringLiteral(QRV_TEST_DATA "/mp3/") + name; }

// Each test gets the real libvbmp3.so and the helper library, both loaded from the stage folder,
// and a fresh temporary home.
class Mp3Engine : public ::testing::Test {
 protected:
  // A failed load aborts the test, so no test body runs against an unloaded library.
  void SetUp() override {
    ASSERT_TRUE(helper.Load(kStage));
    ASSERT_TRUE(MP3D2::Mp3Init(library, kStage));
  }
  // The engine is stopped before it is closed, even when the test never started playback.
  void TearDown() override {
    engine.Mp3Stop();
    engine.Mp3Close();
  }
  // The copy gets a new name inside the temporary home, so the SSTP events carry that name and a
  // lyrics file can be written beside it.
  QString Copy(const char* fixture, const QString& name) {
    const QString path = home.file(name);
    EXPECT_TRUE(QFile::copy(Fixture(fixture), path));
    return path;
  }
  std::int32_t Open(const QString& file) { return engine.Mp3Open(file, minutes, seconds); }

  test::TempHome home;
  test::ScriptedMessages messages;
  test::RecordingFace face;
  PlaybackGlobals playback;
  SettingsRecord settings;
  test::RecordingSstp sstp;
  Vbmp3Library library;
  QrvdLibrary helper;
  // C++ initialises members in declaration order, so the engine is built after the library,
  // helper, face and settings it refers to.
  MP3D2 engine{library, EngineLinks{face, playback, settings, sstp.Notify(), &helper}};
  QString minutes, seconds;
};

// Open returns the length in whole seconds, and the seek-bar scale is 253 divided by it, here 253
// / 3.
TEST_F(Mp3Engine, OpensAndPlaysATaggedFile) {
  const QString file = Copy("tone_tags.mp3", "tone tags.mp3");
  EXPECT_EQ(Open(file), 3);
  EXPECT_EQ(minutes + ":" + seconds, "0:3");
  EXPECT_DOUBLE_EQ(playback.seekBarScale, 253.0 / 3);
  engine.Mp3Play(file);
  EXPECT_EQ(sstp.events, QStringList{"_MP_1|tone tags.mp3|Tone Title"});
  EXPECT_EQ(face.lines, (std::array<QString, 4>{"[" + file + "]", "Tone Title", "", ""}));

  // With play state 1, pausing sets play state 3 and the library reports state 2. With repeat on,
  // resuming sets play state 4 and the library reports state 1.
  playback.playState = 1;
  engine.Mp3PauseToggle();
  EXPECT_EQ(playback.playState, 3);
  std::int32_t position = -1;
  EXPECT_EQ(library.vbmp3_getState(position), 2);
  settings.repeatOn = 1;
  engine.Mp3PauseToggle();
  EXPECT_EQ(playback.playState, 4);
  EXPECT_EQ(library.vbmp3_getState(position), 1);
  // Mp3PosGet returns the same seconds it stores in playback.trackPosition, and the minutes text
  // is "0" for this 3-second track.
  EXPECT_EQ(engine.Mp3PosGet(minutes, seconds), playback.trackPosition);
  EXPECT_EQ(minutes, "0");
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Mp3Engine, AnUntaggedFileAnnouncesWithoutTitle) {
  const QString file = Fixture("vbr_plain.mp3");
  EXPECT_EQ(Open(file), 4);
  face.lines[1] = "old";
  engine.Mp3Play(file);
  EXPECT_EQ(sstp.events, QStringList{"_MP_2|vbr_plain.mp3|"});
  EXPECT_EQ(face.lines[1], "");
}

// Each of these three contents opens with length 0 and one file-error message. A missing file also
// returns 0, and the seek-bar scale keeps its earlier 7.0.
TEST_F(Mp3Engine, FilesWithoutLengthAreReported) {
  playback.seekBarScale = 7.0;
  for (const QByteArray& bytes : {QByteArray(), QByteArray(4000, 'x'), QByteArray("ID3\x03")}) {
    messages.texts.clear();
    EXPECT_EQ(Open(home.write("bad.mp3", bytes)), 0);
    EXPECT_EQ(messages.texts, QStringList{"ファイルに異常があります。"});
  }
  EXPECT_EQ(Open(home.file("missing.mp3")), 0);
  EXPECT_EQ(playback.seekBarScale, 7.0);
}

// Rate 1 with channel 1 is accepted silently. Rate 9 is refused with the single message "error",
// yet Open still returns the 3-second length.
TEST_F(Mp3Engine, RefusedDecodeOptionsSayErrorAndTheOpenGoesOn) {
  settings.mp3Rate = 1;
  settings.mp3Channel = 1;
  EXPECT_EQ(Open(Fixture("tone_tags.mp3")), 3);
  EXPECT_TRUE(messages.texts.isEmpty());
  settings.mp3Rate = 9;
  EXPECT_EQ(Open(Fixture("tone_tags.mp3")), 3);
  EXPECT_EQ(messages.texts, QStringList{"error"});
}

// Lyrics are found through a .txt file with the track's base name. With no such file the flag
// stays 0; with the file and lyricsAuto set, the flag is 1 and the window is shown once.
TEST_F(Mp3Engine, LyricsBesideTheTrackAreTakenAndShown) {
  const QString file = Copy("tone_tags.mp3", "song.mp3");
  Open(file);
  engine.Mp3LyricsSet(file);
  EXPECT_EQ(playback.lyricsAvailable, 0);
  home.write("song.txt", "[00:01]one\r\n[00:02]two\r\n");
  settings.lyricsAuto = 1;
  engine.Mp3LyricsSet(file);
  EXPECT_EQ(playback.lyricsAvailable, 1);
  EXPECT_EQ(face.calls.filter("LyricsWindowShow"), QStringList{"LyricsWindowShow"});
}

// The real SSTP sender is used here. The current directory is saved and restored around the
// announcement so later tests start from the same place.
TEST_F(Mp3Engine, AnnouncesOverSstp) {
  ASSERT_TRUE(QFile::copy(kStage + "libqsocket.so", home.file("libqsocket.so")));
  const QString previous = QDir::currentPath();
  test::SstpTestServer server;
  profile::IniWrite("QRVMAIN", "SSTP_SET", "1");
  profile::IniWrite("QRVMAIN", "SSTP_PORT", QString::number(server.port()));
  // The message file is written in CP932. Its template "%MT (%MF)" becomes "Tone Title (tone.mp3)"
  // in the request the server receives.
  home.write("qrvmsg.ini", *text::ToCp932(QStringLiteral("[QRVMSG]\r\nID_MP_1=%MT (%MF)\r\n")));
  MP3D2 announcing(library, EngineLinks{face, playback, settings, qrvsstp::SstpSend, &helper});
  const QString file = Copy("tone_tags.mp3", "tone.mp3");
  announcing.Mp3Open(file, minutes, seconds);
  announcing.Mp3Play(file);
  // The request is read only after Finish.
  server.Finish();
  QDir::setCurrent(previous);
  EXPECT_NE(server.request().find("Script: Tone Title (tone.mp3)\r\n"), std::string::npos)
      << server.request();
}

// The version text is read from the library file in the program folder named by
// QRVPLAY_PROGRAM_DIR.
TEST_F(Mp3Engine, VersionTexts) {
  qputenv("QRVPLAY_PROGRAM_DIR", QFile::encodeName(kStage));
  EXPECT_EQ(MP3D2::Mp3VersionText(library), "1.64");
  qputenv("QRVPLAY_PROGRAM_DIR", QFile::encodeName(home.path()));
  EXPECT_EQ(MP3D2::Mp3VersionText(library), "");  // loaded, but its file is not in the folder
  EXPECT_EQ(engine.HelperVersionText(), "1.2");
  // NulCut keeps only what precedes the first NUL, so "ab\0cd" becomes "ab".
  EXPECT_EQ(MP3D2::NulCut(QString::fromLatin1("ab\0cd", 5)), "ab");
}

// Start-up fails in two ways. An empty library folder gives engineInitialised false and the
// DLL-load message. A file that exists but is not a library gives "MP3Err" and leaves the library
// unloaded.
TEST(Mp3EngineInit, StartUpStartsTheLibraryFromTheLibraryFolder) {
  test::ScriptedMessages messages;
  PlayerContext context;
  context.startup.libraryFolder = kStage;
  Mp3EngineInit(context.startup, context.mp3LibraryStart);
  EXPECT_TRUE(context.startup.engineInitialised);
  EXPECT_TRUE(context.mp3Library.Loaded());
  EXPECT_TRUE(messages.texts.isEmpty());

  test::TempHome empty;
  PlayerContext missing;
  missing.startup.libraryFolder = empty.path();
  Mp3EngineInit(missing.startup, missing.mp3LibraryStart);
  EXPECT_FALSE(missing.startup.engineInitialised);
  EXPECT_EQ(messages.texts, QStringList{"DLLの読み込みに失敗しました。"});

  // Files that are there but cannot be loaded.
  messages.texts.clear();
  empty.write("libvbmp3.so", "not a library");
  Vbmp3Library broken;
  EXPECT_FALSE(MP3D2::Mp3Init(broken, empty.path()));
  EXPECT_FALSE(broken.Loaded());
  EXPECT_EQ(messages.texts, QStringList{"MP3Err"});
}

// The scripted library records each call as text. The engine has no helper library and an empty
// notifier, so no SSTP is sent.
class Mp3Rules : public ::testing::Test {
 protected:
  test::ScriptedMessages messages;
  test::RecordingFace face;
  PlaybackGlobals playback;
  SettingsRecord settings;
  test::ScriptedVbmp3 library;
  MP3D2 engine{library, EngineLinks{face, playback, settings, {}}};
};

// With length 200: stepping back 5 from 5 reaches 0 and is refused, while back 4 reaches 1 and
// seeks. Forward 5 from 196 gives 201 and is refused, while from 194 it gives 199 and seeks. Kind
// 3 seeks to the absolute second, and kind 4 never seeks.
TEST_F(Mp3Rules, StepsStayInsideTheTrack) {
  playback.trackLength = 200;
  struct Case {
    std::int32_t position;
    std::int16_t how;
    std::int32_t seconds;
    const char* seek;  // empty: no seek
  };
  for (const Case& c :
       {Case{5, 2, 5, ""}, Case{5, 2, 4, "seek(1)"}, Case{196, 1, 5, ""},
        Case{194, 1, 5, "seek(199)"}, Case{50, 3, 120, "seek(120)"}, Case{50, 4, 1, ""}}) {
    library.calls.clear();
    library.position = c.position;
    engine.Mp3Step(c.how, c.seconds);
    // An empty seek text means that no library call at all is expected.
    EXPECT_EQ(library.calls, *c.seek ? QStringList{c.seek} : QStringList{})
        << c.position << " " << c.how << " " << c.seconds;
  }
}

// When the library reports state 0, the toggle makes no library call and leaves the play state as
// it was.
TEST_F(Mp3Rules, PauseWhileStoppedChangesNothing) {
  library.state = 0;
  playback.playState = 2;
  engine.Mp3PauseToggle();
  EXPECT_TRUE(library.calls.isEmpty());
  EXPECT_EQ(playback.playState, 2);
}

// 0x10000 has its low 16 bits at zero, so lyrics count as unavailable. Cutting four characters
// from "/m/song.mpeg" leaves "/m/song.", hence the double dot.
TEST_F(Mp3Rules, LyricsNameDropsTheLastFourCharacters) {
  library.lyricsAnswer = 0x10000;  // only the low 16 bits count
  engine.Mp3LyricsSet("/m/song.mp3");
  engine.Mp3LyricsSet("/m/song.mpeg");
  EXPECT_EQ(library.calls,
            (QStringList{"setLyricsFile(/m/song.txt)", "setLyricsFile(/m/song..txt)"}));
  EXPECT_EQ(playback.lyricsAvailable, 0);
}

// The decode option is set before the file is opened. Each pitch call passes the step given, then
// 5, and Mp3Free is recorded last.
TEST_F(Mp3Rules, OptionsPitchAndFree) {
  settings.mp3Rate = 2;
  settings.mp3Channel = 1;
  library.totalSeconds = 10;
  QString minutes, seconds;
  engine.Mp3Open("/m/a.mp3", minutes, seconds);
  engine.Mp3StepPitchSet(4);
  engine.Mp3StepPitchSet(1);
  MP3D2::Mp3Free(library);
  EXPECT_EQ(library.calls, (QStringList{"setDecodeOption(2,1,24000)", "open(/m/a.mp3)",
                                        "setStepPitch(4,5)", "setStepPitch(1,5)", "free"}));
}

}  // namespace
}  // namespace qrv::player
