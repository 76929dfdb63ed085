// Audio CD through the whole player: "/cd" with auto play starts the player on the disc image the
// "CD-ROM" setting names, and its controller plays the disc on the real engines (silent dummy
// audio driver): start, pause, end of a track, end of the disc, repeat, the skip buttons and the
// times the panel draws.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/forms/PictureBox.h"
#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/desktop/MprisState.h"
#include "player/mainwindow/QRVMain.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/TickLoop.h"
#include "support/media/MediaFixtures.h"

namespace qrv::test {
namespace {

using mci::test::DiscTrack;

constexpr int kSecond = 75;                  // sectors
constexpr DiscTrack kAudio{5 * kSecond, 0};  // five seconds of silence
constexpr DiscTrack kData{2 * kSecond, -1};

// The player started with "/cd" in a program folder of its own, on a disc of `tracks`.
class CdPlayer {
 public:
  CdPlayer(const std::vector<DiscTrack>& tracks, bool repeat) {
    Start(mci::test::WriteDiscImage(home.path(), tracks), repeat);
  }
  // On the sheet `sheet` with the files `files` (name, bytes) beside it.
  CdPlayer(const QByteArray& sheet, const std::vector<std::pair<QString, QByteArray>>& files) {
    for (const auto& [name, bytes] : files) home.write(name, bytes);
    Start(home.write(QStringLiteral("disc.cue"), sheet), false);
  }
  void Start(const QString& sheet, bool repeat) {
    for (const char* name : {"libvbmp3.so", "libqrvd.so", "qrvp152.dat"}) {
      QFile source(QStringLiteral(QRV_STAGE_DIR "/") + QString::fromLatin1(name));
      EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << name;
      home.write(QString::fromLatin1(name), source.readAll());
    }
    cue = sheet;
    home.write(QStringLiteral("QRVPlay.ini"),
               QStringLiteral("[QRVMAIN]\r\nMIDIxx=1\r\nMP3KASI=0\r\nMIDIRUP=%1\r\nCD-ROM=%2\r\n")
                   .arg(repeat ? 1 : 0)
                   .arg(cue)
                   .toUtf8());
    started = player::Kidou::Main(context, {QStringLiteral("/cd")});
  }
  ~CdPlayer() {
    if (context.mainWindow) context.mainWindow->close();
  }

  player::botan& control() { return context.control; }
  player::PlaybackGlobals& g() { return context.playback; }
  player::EngineSet& engines() { return *context.engines; }
  bool DrivePlays() { return engines().CdMode() == QLatin1String("playing"); }
  bool TclockOn() const {
    const auto* tclock = context.mainWindow->findChild<QTimer*>(QStringLiteral("TCLOCK"));
    return tclock != nullptr && tclock->isActive();
  }
  // Runs the status tick while its timer is on, letting window events run, until `done`.
  bool TickUntil(const std::function<bool()>& done, int ms = 6000) {
    return test::TickUntil(
        done, [this] { return TclockOn(); }, [this] { control().StatusTick(); }, ms);
  }
  // The picture of a panel box.
  QImage Box(player::Control box) const { return context.panel.Boxes()[box]->Image().copy(); }

  TempHome home;
  QString cue;
  player::PlayerContext context;
  bool started = false;
};

// What is done after "/cd", and where the player stands afterwards.
struct Row {
  const char* name;
  std::vector<DiscTrack> disc;
  bool repeat;
  std::function<bool(CdPlayer&)> act;  // false when it could not be done
  std::int16_t track;                  // the current CD track afterwards
  std::int16_t playState;
  bool drivePlays;
  bool tclock;
};

bool Nothing(CdPlayer&) { return true; }
bool Pause(CdPlayer& p) {
  p.control().PauseToggle();
  return true;
}
bool PauseAndResume(CdPlayer& p) {
  p.control().PauseToggle();
  QThread::msleep(200);
  p.control().PauseToggle();
  return true;
}
bool Next(CdPlayer& p) {
  for (int i = 0; i < 4; ++i) p.control().TrackSkip(1);
  return true;
}
bool Previous(CdPlayer& p) {
  p.control().TrackSkip(2);
  return true;
}
// Plays the last second of the current track.
bool NearTheEnd(CdPlayer& p) {
  p.engines().CdSeek(4, 0);
  return p.TickUntil([&] { return p.g().trackPosition >= 4; });
}
bool TrackEnds(CdPlayer& p) {
  const std::int16_t first = p.g().currentCdTrack;
  return NearTheEnd(p) && p.TickUntil([&] { return p.g().currentCdTrack != first; });
}
bool DiscEnds(CdPlayer& p) {
  return Next(p) && NearTheEnd(p) && p.TickUntil([&] { return p.g().playState == 2; });
}
// With repeat on: the track reaches its end and starts again from 0.
bool PlaysAgain(CdPlayer& p) {
  return NearTheEnd(p) && p.TickUntil([&] { return p.g().trackPosition == 0 && p.DrivePlays(); });
}

TEST(CdFromStartUp, PlaysTheDiscThroughItsAudioTracks) {
  ScriptedMessages messages;
  const std::vector<DiscTrack> audio3{kAudio, kAudio, kAudio};
  const std::vector<DiscTrack> dataFirst{kData, kAudio, kAudio};
  const std::vector<DiscTrack> dataLast{kAudio, kAudio, kData};
  const Row rows[] = {
      {"start", audio3, false, Nothing, 1, 1, true, true},
      {"start with repeat", audio3, true, Nothing, 1, 4, true, true},
      {"pause", audio3, false, Pause, 1, 3, false, true},
      {"pause and resume", audio3, true, PauseAndResume, 1, 4, true, true},
      {"end of a track", audio3, false, TrackEnds, 2, 1, true, true},
      {"end of the disc", audio3, false, DiscEnds, 3, 2, false, false},
      {"repeat", audio3, true, PlaysAgain, 1, 4, true, true},
      {"previous on the first track", audio3, false, Previous, 1, 1, true, true},
      {"next on the last track", audio3, false, Next, 3, 1, true, true},
      {"start on a disc that begins with data", dataFirst, false, Nothing, 2, 1, true, true},
      {"previous on the first audio track", dataFirst, false, Previous, 2, 1, true, true},
      {"next on a disc that ends with data", dataLast, false, Next, 2, 1, true, true},
      {"end of a disc that ends with data", dataLast, false, DiscEnds, 2, 2, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CdPlayer player(row.disc, row.repeat);
    ASSERT_TRUE(player.started);
    EXPECT_EQ(player.g().playMode, 2);
    ASSERT_TRUE(row.act(player));
    EXPECT_EQ(player.g().currentCdTrack, row.track);
    EXPECT_EQ(player.g().playState, row.playState);
    EXPECT_EQ(player.DrivePlays(), row.drivePlays);
    EXPECT_EQ(player.TclockOn(), row.tclock);
    if (row.drivePlays) {
      EXPECT_EQ(player.engines().CdTrackQuery(), row.track);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
  }
}

// The panel draws the CD's times like every other track's: " 0:05" of " 0:12", never with the
// drive's two-digit fields padded once more.
TEST(CdFromStartUp, TimesAreDrawnInTheTimeFormat) {
  ScriptedMessages messages;
  CdPlayer player({{12 * kSecond, 0}, {3 * kSecond, 0}}, false);
  ASSERT_TRUE(player.started);
  player.engines().CdSeek(5, 0);
  player.control().PauseToggle();  // holds the drive at 5 s
  player.control().StatusTick();
  ASSERT_EQ(player.g().trackPosition, 5);
  EXPECT_EQ(player.g().totalMinutesText + ":" + player.g().totalSecondsText, " 0:12");

  using player::Control;
  const QImage elapsed = player.Box(Control::Ptime);
  const QImage total = player.Box(Control::PAllselect);
  display::ANIMESYON& panel = player.context.panel;
  panel.TimeShow(display::GradMember::ElapsedTime, QStringLiteral(" 0:05"));
  EXPECT_EQ(player.Box(Control::Ptime), elapsed);
  panel.TimeShow(display::GradMember::TotalTime, QStringLiteral(" 0:12"));
  EXPECT_EQ(player.Box(Control::PAllselect), total);
  panel.TimeShow(display::GradMember::ElapsedTime, QStringLiteral(" 00:005"));
  EXPECT_NE(player.Box(Control::Ptime), elapsed) << "the comparison sees the text";

  // a skip while paused selects the next track: its total is drawn in the same form
  player.control().TrackSkip(1);
  player.control().StatusTick();
  EXPECT_EQ(player.g().totalMinutesText + ":" + player.g().totalSecondsText, " 0:03");
  const QImage next = player.Box(Control::PAllselect);
  panel.TimeShow(display::GradMember::TotalTime, QStringLiteral(" 0:03"));
  EXPECT_EQ(player.Box(Control::PAllselect), next);
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
}

// A disc image kept as one WAVE file per track, its sheet in CP932 with titles: the tracks play
// one after the other to the end of the disc, and the title line, the list window's lines and
// the desktop's media controls name each track as the sheet does.
TEST(CdFromStartUp, PlaysAWaveImageAndShowsTheSheetsTitles) {
  ScriptedMessages messages;
  mci::test::WaveSpec spec;
  spec.seconds = 2.0;
  const QByteArray sheet =
      "PERFORMER \"\x89\xcc\x8e\xe8\"\r\n"  // 歌手 in CP932
      "FILE \"01.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    TITLE \"\x88\xea\x8b\xc8\x96\xda\"\r\n"  // 一曲目
      "    INDEX 01 00:00:00\r\nFILE \"02.wav\" WAVE\r\n  TRACK 02 AUDIO\r\n"
      "    TITLE \"Second\"\r\n    PERFORMER \"Other\"\r\n    INDEX 00 00:00:00\r\n"
      "    INDEX 01 00:00:30\r\n";
  CdPlayer player(sheet, {{QStringLiteral("01.wav"), mci::test::MakeWave(spec)},
                          {QStringLiteral("02.wav"), mci::test::MakeWave(spec)}});
  ASSERT_TRUE(player.started);
  EXPECT_TRUE(player.DrivePlays());
  EXPECT_EQ(player.engines().CdTrackCount(), 2);
  EXPECT_EQ(player.context.panel.InfoLine(2), QStringLiteral("一曲目 / 歌手"));
  ASSERT_EQ(player.g().cdTrackTable, (std::vector<std::int32_t>{2, 1}));  // after the pregap
  player.control().TrackSkip(1);
  EXPECT_EQ(player.g().currentCdTrack, 2);
  EXPECT_EQ(player.engines().CdTrackQuery(), 2);
  EXPECT_EQ(player.context.panel.InfoLine(2), QStringLiteral("Second / Other"));
  const QVariantMap metadata =
      player::MprisState(player.control(), player.context.fileList).Metadata();
  EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Second"));
  EXPECT_EQ(metadata.value(QStringLiteral("xesam:artist")).toStringList(),
            QStringList{QStringLiteral("Other")});
  EXPECT_TRUE(player.TickUntil([&] { return player.g().playState == 2; }));
  EXPECT_FALSE(player.DrivePlays());
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
}

}  // namespace
}  // namespace qrv::test
