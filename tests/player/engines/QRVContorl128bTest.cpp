// The command wrappers: the exact strings, their order, how replies are read, and the messages.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "RecordingMci.h"
#include "platform/forms/PictureBox.h"
#include "platform/mci/MciParser.h"
#include "platform/mci/WindowHandles.h"
#include "player/engines/QRVContorl128b.h"
#include "support/ScriptedMessages.h"
#include "support/player/RecordingFace.h"

namespace qrv::player {
namespace {

using Op = std::function<void(QRVContorl128b&)>;

// Fixture with just the command wrapper over the recording transport; Run returns only the
// commands one op sent.
class Commands : public ::testing::Test {
 protected:
  QStringList Run(const Op& op) {
    mci.sent.clear();
    op(commands);
    return mci.sent;
  }

  test::RecordingFace face;
  test::RecordingMci mci;
  test::ScriptedMessages messages;
  QRVContorl128b commands{face, &mci};
};

TEST_F(Commands, SimpleCommandsSendTheirExactTexts) {
  struct Case {
    const char* name;
    Op op;
    QStringList sent;
  };
  // Traced from the rows: MIDI and wave stops end with a blank and their restarts send an
  // upper-case STOP before play; an empty MIDI name sends nothing; WaveSeek rounds half to even
  // (1500.5 to 1500, 2501.5 to 2502); AviFrameStep seeks for TOP and END, steps in reverse by the
  // size of a negative count, seeks to start before a positive step and sends nothing for 0 or for
  // text with words; CdResume sends play; CdDoor acts only for 1 and 2.
  const Case cases[] = {
      {"MidiOpen",
       [](auto& c) { c.MidiOpen("/m/a b.mid"); },
       {"stop midifile ", "close midifile", R"(open "/m/a b.mid" type sequencer alias midifile)"}},
      {"MidiOpen empty", [](auto& c) { c.MidiOpen(""); }, {}},
      {"MidiRestart", [](auto& c) { c.MidiRestart(); }, {"STOP MIDIFILE ", "play midifile"}},
      {"MidiStop", [](auto& c) { c.MidiStop(); }, {"stop midifile "}},
      {"MidiClose", [](auto& c) { c.MidiClose(); }, {"close midifile"}},
      {"MidiPause", [](auto& c) { c.MidiPause(); }, {"pause midifile "}},
      {"MidiResume", [](auto& c) { c.MidiResume(); }, {"resume midifile "}},
      {"MidiSeek", [](auto& c) { c.MidiSeek("12000"); }, {"seek midifile to 12000"}},
      {"WaveOpen",
       [](auto& c) { c.WaveOpen("/w/x.wav"); },
       {"stop wavfile ", "close wavfile", R"(open "/w/x.wav" type waveaudio alias wavfile)"}},
      {"WaveRestart", [](auto& c) { c.WaveRestart(); }, {"STOP wavfile ", "play wavfile"}},
      {"WaveStop", [](auto& c) { c.WaveStop(); }, {"stop wavfile "}},
      {"WaveClose", [](auto& c) { c.WaveClose(); }, {"close wavfile"}},
      {"WavePause", [](auto& c) { c.WavePause(); }, {"pause wavfile "}},
      {"WaveResume", [](auto& c) { c.WaveResume(); }, {"resume wavfile "}},
      {"WaveSeek half to even", [](auto& c) { c.WaveSeek("1500.5"); }, {"seek wavfile to 1500"}},
      {"WaveSeek rounds", [](auto& c) { c.WaveSeek("2501.5"); }, {"seek wavfile to 2502"}},
      {"AviPlay", [](auto& c) { c.AviPlay(); }, {"play Animation"}},
      {"AviStop", [](auto& c) { c.AviStop(); }, {"stop Animation"}},
      {"AviClose", [](auto& c) { c.AviClose(); }, {"close Animation"}},
      {"AviSeek", [](auto& c) { c.AviSeek("999.6"); }, {"seek Animation to 1000"}},
      {"AviFrameStep TOP", [](auto& c) { c.AviFrameStep("TOP"); }, {"seek Animation to start"}},
      {"AviFrameStep END", [](auto& c) { c.AviFrameStep("END"); }, {"seek Animation to end"}},
      {"AviFrameStep -3", [](auto& c) { c.AviFrameStep("-3"); }, {"step Animation by 3 reverse"}},
      {"AviFrameStep 0", [](auto& c) { c.AviFrameStep("0"); }, {}},
      {"AviFrameStep 2",
       [](auto& c) { c.AviFrameStep("2"); },
       {"seek Animation to start", "step Animation by 2"}},
      {"AviFrameStep with words", [](auto& c) { c.AviFrameStep("1 reverse"); }, {}},
      {"CdOpen",
       [](auto& c) { c.CdOpen("/dev/sr0"); },
       {R"(open cdaudio!"/dev/sr0" alias cdaudio)"}},
      {"CdClose", [](auto& c) { c.CdClose(); }, {"stop cdaudio", "close cdaudio"}},
      {"CdStop", [](auto& c) { c.CdStop(); }, {"stop cdaudio"}},
      {"CdPause", [](auto& c) { c.CdPause(); }, {"pause cdaudio"}},
      {"CdResume", [](auto& c) { c.CdResume(); }, {"play cdaudio"}},
      {"CdDoor 1", [](auto& c) { c.CdDoor(1); }, {"set cdaudio door open"}},
      {"CdDoor 2", [](auto& c) { c.CdDoor(2); }, {"set cdaudio door closed"}},
      {"CdDoor 3", [](auto& c) { c.CdDoor(3); }, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.op), c.sent) << c.name;
}

TEST_F(Commands, MillisecondRepliesBecomeRoundedSecondsAndCutTexts) {
  struct Case {
    const char* reply;
    std::int32_t seconds;
    const char* minutes;
    const char* secondsText;
  };
  // The length rounds half to even (2500 to 2, 3500 to 4) while the texts come from whole seconds
  // cut (3500 gives 0 and 3); 60499 gives 60 s and 1:0; empty or non-numeric replies give 0; a
  // number followed by a word keeps the number.
  for (const Case& c :
       {Case{"125700", 126, "2", "5"}, Case{"2500", 2, "0", "2"}, Case{"3500", 4, "0", "3"},
        Case{"60499", 60, "1", "0"}, Case{"", 0, "0", "0"}, Case{"abc", 0, "0", "0"},
        Case{"7000 ms", 7, "0", "7"}}) {
    mci.Reply("status midifile length", c.reply);
    QStringList sent = Run([&](auto& cmds) {
      const TrackTime t = cmds.MidiLength();
      EXPECT_EQ(t.seconds, c.seconds) << c.reply;
      EXPECT_EQ(t.minutes, c.minutes) << c.reply;
      EXPECT_EQ(t.secondsInMinute, c.secondsText) << c.reply;
    });
    // Every ms query first sets the time format.
    EXPECT_EQ(sent, (QStringList{"set midifile time format ms", "status midifile length"}));
  }
  mci.Reply("status wavfile position", "61000");
  EXPECT_EQ(Run([](auto& c) { EXPECT_EQ(c.WavePosition().seconds, 61); }),
            (QStringList{"set wavfile time format ms", "status wavfile position"}));
  mci.Reply("status Animation length", "1000");
  EXPECT_EQ(Run([](auto& c) { EXPECT_EQ(c.AviLength().seconds, 1); }),
            (QStringList{"set Animation time format ms", "status Animation length"}));
}

TEST_F(Commands, ModesAreReadAsEachKindReadsThem) {
  mci.Reply("status midifile mode", "playing");
  // MIDI and wave modes come back upper-cased, the CD mode as replied.
  EXPECT_EQ(commands.MidiMode(), "PLAYING");
  mci.Reply("status wavfile mode", "paused");
  EXPECT_EQ(commands.WaveMode(), "PAUSED");
  mci.Reply("status cdaudio mode", "stopped");
  EXPECT_EQ(commands.CdMode(), "stopped");
  struct Case {
    const char* reply;
    int result;
    int mode;
  };
  for (const Case& c :
       {Case{"playing", 0, 1}, Case{"stopped", 0, 0}, Case{"paused", 0, 0}, Case{"", 263, 263}}) {
    mci.Reply("status Animation mode", c.reply, c.result);
    EXPECT_EQ(commands.AviMode(), c.mode) << c.reply;
  }
}

TEST_F(Commands, MediaPresentOnlyForExactlyTrue) {
  // Only the exact lowercase "true" counts; case and a trailing blank both make it false.
  for (const char* reply : {"true", "TRUE", "true ", "", "false"}) {
    mci.Reply("status cdaudio media present", reply);
    EXPECT_EQ(commands.CdMediaPresent(), QString(reply) == "true") << reply;
  }
}

TEST_F(Commands, CdPlayTrackPlaysExactlyOneTrack) {
  // With 7 tracks, track 7 is the last and plays with no end; with 9 it plays to 8.
  for (const auto& [count, last] :
       {std::pair{"7", "play cdaudio from 7"}, std::pair{"9", "play cdaudio from 7 to 8"}}) {
    mci.Reply("status cdaudio number of tracks", count);
    EXPECT_EQ(
        Run([](auto& c) { c.CdPlayTrack(7); }),
        (QStringList{"set cdaudio time format tmsf", "status cdaudio number of tracks", last}));
  }
}

TEST_F(Commands, CdSeekPlaysInsideTheCurrentTrackToItsEnd) {
  // Track 3 at 0 min 10 s; with 9 tracks the play ends at track 4.
  mci.Reply("status cdaudio position", "03:00:10:00");
  mci.Reply("status cdaudio number of tracks", "9");
  // With how 0 the amount is the new place in the track: 60 s becomes 03:1:0, the track field kept
  // as replied while minutes and seconds are unpadded.
  EXPECT_EQ(Run([](auto& c) { c.CdSeek(60, 0); }),
            (QStringList{"set cdaudio time format tmsf", "status cdaudio position", "stop cdaudio",
                         "set cdaudio time format tmsf", "status cdaudio number of tracks",
                         "play cdaudio from 03:1:0 to 4"}));
  struct Case {
    std::int32_t amount;
    std::int16_t how;
    const char* play;  // empty: nothing is played
  };
  // With how 1 the amount is added to the 10 s position (5 gives 0:15, 55 gives 1:5) and with how
  // 2 subtracted (4 gives 0:6, 10 gives 0:0); going below 0, as 11 does, sends no stop and plays
  // nothing.
  for (const Case& c :
       {Case{75, 0, "play cdaudio from 03:1:15 to 4"}, Case{5, 1, "play cdaudio from 03:0:15 to 4"},
        Case{55, 1, "play cdaudio from 03:1:5 to 4"}, Case{4, 2, "play cdaudio from 03:0:6 to 4"},
        Case{10, 2, "play cdaudio from 03:0:0 to 4"}, Case{11, 2, ""},
        Case{30, 7, "play cdaudio from 03:0:0 to 4"}}) {
    const QStringList sent = Run([&](auto& cmds) { cmds.CdSeek(c.amount, c.how); });
    if (*c.play == '\0') {
      EXPECT_FALSE(sent.contains("stop cdaudio")) << c.amount;
    } else {
      EXPECT_EQ(sent.last(), c.play) << c.amount << " " << c.how;
    }
  }
  mci.Reply("status cdaudio number of tracks", "3");
  // At the last of 3 tracks the play has no end.
  EXPECT_EQ(Run([](auto& c) { c.CdSeek(1, 0); }).last(), "play cdaudio from 03:0:1");
  EXPECT_TRUE(messages.texts.isEmpty());
  mci.Reply("status cdaudio position", "");
  // An unreadable position sends no stop and shows a message.
  EXPECT_FALSE(Run([](auto& c) { c.CdSeek(1, 0); }).contains("stop cdaudio"));
  EXPECT_EQ(messages.texts, QStringList{"予期せぬエラーが発生しました。"});
}

TEST_F(Commands, CdLengthsAndPositionsReadTheirFields) {
  mci.Reply("status cdaudio length track 2", "04:05:30");
  QStringList sent = Run([](auto& c) {
    const TrackTime t = c.CdTrackLength(2);
    // "04:05:30" is mm:ss:ff: 4×60 + 5 = 245 s, frames dropped.
    EXPECT_EQ(t.seconds, 245);
    EXPECT_EQ(t.minutes, "4");
    EXPECT_EQ(t.secondsInMinute, "5");
  });
  EXPECT_EQ(sent, (QStringList{"set cdaudio time format tmsf", "status cdaudio length track 2"}));

  mci.Reply("status cdaudio current track", "5");
  mci.Reply("status cdaudio length track 5", "10:00:00");
  // The current track's number is read first, then that track's length.
  sent = Run([](auto& c) { EXPECT_EQ(c.CdCurrentLength().seconds, 600); });
  EXPECT_EQ(sent, (QStringList{"set cdaudio time format tmsf", "status cdaudio current track",
                               "status cdaudio length track 5"}));

  mci.Reply("status cdaudio position", "03:02:07:11");
  const TrackTime at = commands.CdPosition();
  // In tmsf the track 03 and frames 11 are dropped: 2×60 + 7 = 127 s.
  EXPECT_EQ(at.seconds, 127);
  EXPECT_EQ(at.minutes, "2");
  EXPECT_EQ(at.secondsInMinute, "7");
  mci.Reply("status cdaudio position", "");
  // Unlike CdSeek, an unreadable position gives 0 and no message.
  EXPECT_EQ(commands.CdPosition().seconds, 0);
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Commands, UnreadableCdLengthsStopTheTimerAndCloseTheCd) {
  // The clock timer starts enabled so that switching it off can be checked.
  face.timers[FaceTimer::Tclock] = true;
  mci.Reply("status cdaudio length track 2", "");
  QStringList sent = Run([](auto& c) { EXPECT_EQ(c.CdTrackLength(2).seconds, 0); });
  EXPECT_EQ(messages.texts,
            QStringList{"エラーが発生しました。\r\nトラックの長さを読み取れませんでした。"});
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  // After the format and length queries the CD is stopped and closed.
  EXPECT_EQ(sent.mid(2), (QStringList{"stop cdaudio", "close cdaudio"}));

  // A failing length query of the current track shows the device's text first.
  messages.texts.clear();
  mci.Reply("status cdaudio current track", "5");
  // A non-zero result makes the message show the transport's ErrorText first, then a shorter
  // general message.
  mci.Reply("status cdaudio length track 5", "", 276);
  EXPECT_EQ(commands.CdCurrentLength().seconds, 0);
  EXPECT_EQ(messages.texts, (QStringList{"デバイスエラー 276", "エラーが発生しました。"}));
}

TEST_F(Commands, ErrorShowIsSilentForSuccess) {
  // A result of 0 shows nothing; any other code shows the transport's ErrorText.
  commands.MciErrorShow(0);
  EXPECT_TRUE(messages.texts.isEmpty());
  commands.MciErrorShow(275);
  EXPECT_EQ(messages.texts, QStringList{"デバイスエラー 275"});
}

// Names with blanks and double quotes read back unchanged in every open form and add no words.
TEST_F(Commands, FileNamesCannotAddWordsToACommand) {
  forms::PictureBox box;
  // The registered handle is the one that must follow parent in the child open below.
  const qint64 handle = mci::WindowHandles::Instance().Register(&box);
  // A name with blanks, double quotes and open keywords; parsing each open back must give this
  // exact name and the right alias, so nothing in the name becomes a keyword.
  const QString name = QStringLiteral(R"(/t/a b" alias other type cdaudio "c.mid)");
  struct Case {
    Op op;
    const char* alias;
  };
  const Case cases[] = {
      {[&](auto& c) { c.MidiOpen(name); }, "midifile"},
      {[&](auto& c) { c.WaveOpen(name); }, "wavfile"},
      {[&](auto& c) { c.AviOpen(box, name, true); }, "Animation"},
      {[&](auto& c) { c.AviOpen(box, name, false); }, "Animation"},
      {[&](auto& c) { c.CdOpen(name); }, "cdaudio"},
  };
  for (const Case& c : cases) {
    const QString open = Run(c.op).last();
    mci::MciCommand parsed;
    ASSERT_EQ(mci::ParseCommand(open, &parsed), 0) << open.toStdString();
    EXPECT_EQ(parsed.open.element, name);
    EXPECT_EQ(parsed.open.alias, c.alias);
  }
  // With false the video opens as a child of the registered box, using its handle.
  const QString child = Run([&](auto& c) { c.AviOpen(box, "/v/a.avi", false); }).last();
  EXPECT_EQ(child, QStringLiteral(R"(open "/v/a.avi" type AVIVideo alias Animation parent %1 )"
                                  "style 1073741824 wait")
                       .arg(handle));
  // With true the open is plain, with no type and no parent.
  EXPECT_EQ(
      Run([&](auto& c) { c.AviOpen(box, "/v/a.avi", true); }),
      (QStringList{"stop Animation", "close Animation", R"(open "/v/a.avi" alias Animation )"}));
  // AviOpen leaves the picture box in pixel scale.
  EXPECT_EQ(box.ScaleMode(), forms::PictureBox::Scale::Pixel);
  // Unregistering keeps the shared registry from holding the handle of a box that goes out of
  // scope.
  mci::WindowHandles::Instance().Unregister(handle);
}

TEST(ReplySplit, SplitsAtEverySeparatorIgnoringCase) {
  QStringList parts;
  // Returns the last index of parts, one less than their count; the separator matches ignoring
  // case.
  EXPECT_EQ(QRVContorl128b::ReplySplit("03:02:07:11", parts, ":"), 3);
  EXPECT_EQ(parts, (QStringList{"03", "02", "07", "11"}));
  EXPECT_EQ(QRVContorl128b::ReplySplit("aXbxc", parts, "x"), 2);
  EXPECT_EQ(parts, (QStringList{"a", "b", "c"}));
  // No separator gives 0.
  EXPECT_EQ(QRVContorl128b::ReplySplit("abc", parts, ":"), 0);
  // An empty reply gives -1 and an empty list.
  EXPECT_EQ(QRVContorl128b::ReplySplit("", parts, ":"), -1);
  EXPECT_TRUE(parts.isEmpty());
}

TEST(AviSizeRead, ReadsTheMainHeaderFrameSize) {
  QTemporaryDir dir;
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  QByteArray header(72, '\0');
  const auto put = [&](int at, quint32 v) { qToLittleEndian(v, header.data() + at); };
  // Width 320 at byte 64 and height 240 at byte 68, little-endian.
  put(64, 320);
  put(68, 240);
  EXPECT_EQ(QRVContorl128b::AviSizeRead(write("a.avi", header)), QSize(320, 240));
  // A width this large reads as 0 while the height still reads.
  put(64, 0xFFFFFFF0u);  // a corrupt header makes no giant window
  EXPECT_EQ(QRVContorl128b::AviSizeRead(write("b.avi", header)), QSize(0, 240));
  // Files shorter than 72 bytes, or missing, give 0×0.
  EXPECT_EQ(QRVContorl128b::AviSizeRead(write("short.avi", QByteArray(70, 'x'))), QSize(0, 0));
  EXPECT_EQ(QRVContorl128b::AviSizeRead(dir.filePath("missing.avi")), QSize(0, 0));
}

TEST(ScreenSizeGet, GivesTheScreenInPixels) {
  // Only positive sides are checked, since the screen depends on the machine.
  const QSize size = QRVContorl128b::ScreenSizeGet();
  EXPECT_GT(size.width(), 0);
  EXPECT_GT(size.height(), 0);
}

}  // namespace
}  // namespace qrv::player
