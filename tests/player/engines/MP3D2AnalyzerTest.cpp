// The spectrum analyzer: pixels of every kind of style from fixed wave and spectrum blocks of a
// scripted feed (with the staged helper library's QRVCLT), the falling bars and peaks, the
// high-speed frames and their end, the frame counter of the real player playing an MP3, and
// what it draws while a WAVE or a MIDI file plays.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/display/ANIMESYON.h"
#include "player/engines/AnalyzerFeed.h"
#include "player/engines/MP3D2Analyzer.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QrvdLibrary.h"
#include "player/mainwindow/QRVMain.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/SettingsRecord.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/media/MediaFixtures.h"
#include "support/player/RealPlayer.h"
#include "support/player/ScriptedFeed.h"

namespace qrv::player {
namespace {

const QString kStage = QStringLiteral(QRV_STAGE_DIR "/");
constexpr QRgb kFace = qRgb(1, 2, 3);  // the clean face image behind the box
constexpr int kTableBlue = 200;        // table entry e is red e, green 0, blue 200

// Lets events run until `done` or `ms` milliseconds have passed.
bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

class AnalyzerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(helper.Load(kStage));
    panel.Tensou().p2.SizeSet(QSize(400, 200));
    panel.Tensou().p2.Image().fill(kFace);
    for (int e = 0; e < 256; ++e)
      panel.analyzerTable[static_cast<std::size_t>(e)] = forms::Rgb(e, 0, kTableBlue);
    pm = new forms::PictureBox(&window);  // owned by the window
    display::FaceBoxes boxes;
    boxes[Control::PM] = pm;
    panel.BoxesSet(boxes);
    settings.analyzerPeriod = 15;
    settings.highSpeedMode = 1;
  }

  void Box(int w, int h) {
    pm->Place(QRect(16, 26, w, h));
    pm->Image().fill(qRgb(90, 90, 90));  // anything but the face: the frame must copy it
  }
  // A wave block whose QRVCLT level is `level`.
  static test::ScriptedFeed::Block LevelBlock(int level) {
    test::ScriptedFeed::Block block{};
    block[7] = -250 * level;  // QRVCLT counts absolute values
    return block;
  }
  // The table entry of a pixel, or -1 where the face shows.
  int Entry(int x, int y) const {
    const QRgb p = pm->Image().pixel(x, y);
    if ((p & 0xFFFFFFu) == (kFace & 0xFFFFFFu)) return -1;
    EXPECT_TRUE(qGreen(p) == 0 && qBlue(p) == kTableBlue) << x << "," << y;
    return qRed(p);
  }
  // Every drawn pixel as "x,y=e", row by row, separated by blanks.
  std::string Drawn() const {
    QStringList drawn;
    for (int y = 0; y < pm->height(); ++y) {
      for (int x = 0; x < pm->width(); ++x) {
        const int e = Entry(x, y);
        if (e >= 0) drawn << QStringLiteral("%1,%2=%3").arg(x).arg(y).arg(e);
      }
    }
    return drawn.join(u' ').toStdString();
  }
  // Column x from the top: '.' face, 'o' entry 0, '^' entry 255, '#' any other entry.
  std::string Column(int x) const {
    std::string column;
    for (int y = 0; y < pm->height(); ++y) {
      const int e = Entry(x, y);
      column += e < 0 ? '.' : e == 0 ? 'o' : e == 255 ? '^' : '#';
    }
    return column;
  }
  static std::string Run(int dots, const char* middle, int hashes) {
    return std::string(dots, '.') + middle + std::string(hashes, '#');
  }

  QWidget window;
  SettingsRecord settings;
  SkinLayout skin;
  display::ANIMESYON panel{settings, skin};
  PlaybackGlobals playback;
  test::ScriptedFeed library;
  QrvdLibrary helper;
  forms::PictureBox* pm = nullptr;
  MP3D2Analyzer analyzer{{library, helper, panel, playback, settings}};
};

TEST_F(AnalyzerTest, WaveStylesDrawTheLevelsOfBothChannels) {
  const struct {
    int style;
    QSize box;
    int first, second;  // levels of the first and second channel
    QStringList drawn;
  } cases[] = {
      // levels 0: one pixel in each row pair at x = 0
      {9, {70, 5}, 0, 0, {"0,0=0", "0,1=0", "0,3=0", "0,4=0"}},
      // colour c x k with c = 255 / 70 rounded = 4
      {10, {70, 3}, 1, 2, {"0,0=0", "1,0=4", "2,0=8", "0,2=0", "1,2=4"}},
      // from the right edge in colour 2k + 55
      {12, {70, 5}, 0, 1, {"68,0=57", "69,0=55", "68,1=57", "69,1=55", "69,3=55", "69,4=55"}},
      // the second channel only
      {13, {70, 2}, 5, 1, {"0,0=55", "1,0=57", "0,1=55", "1,1=57"}},
      // every third column stays empty; three rows per channel
      {21,
       {70, 8},
       2,
       4,
       {"1,0=4", "2,0=8", "4,0=16", "1,1=4", "2,1=8", "4,1=16", "1,2=4", "2,2=8", "4,2=16", "1,4=4",
        "2,4=8", "1,5=4", "2,5=8", "1,6=4", "2,6=8"}},
      // upright from the bottom, four columns per channel
      {26,
       {10, 70},
       1,
       2,
       {"0,68=8", "1,68=8", "2,68=8", "3,68=8", "0,69=4", "1,69=4", "2,69=4", "3,69=4", "6,69=4",
        "7,69=4", "8,69=4", "9,69=4"}},
      // a style without a drawing shows the background only
      {15, {255, 50}, 3, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    Box(c.box.width(), c.box.height());
    library.wave = {LevelBlock(c.first), LevelBlock(c.second)};
    playback.frameCounter = 0;
    analyzer.AnalyzerDraw(static_cast<std::int16_t>(c.style));
    EXPECT_EQ(c.drawn.join(u' ').toStdString(), Drawn());
    EXPECT_EQ(1, playback.frameCounter);
  }
  EXPECT_EQ(6, library.waveCalls);
  EXPECT_EQ(0, library.spectrumCalls);
}

TEST_F(AnalyzerTest, UprightStyle14StopsAt70RowsPerChannel) {
  Box(5, 100);
  library.wave = {LevelBlock(1000), LevelBlock(2)};
  analyzer.AnalyzerDraw(14);
  // rows H - j for j up to 70, colour 3j (255 / 100 rounded); j = 0 falls below the box
  EXPECT_EQ(Run(30, "", 70), Column(0));
  EXPECT_EQ(Column(0), Column(1));
  EXPECT_EQ(210, Entry(0, 30));
  EXPECT_EQ(3, Entry(0, 99));
  EXPECT_EQ(Run(98, "", 2), Column(3));
  EXPECT_EQ(Column(3), Column(4));
  EXPECT_EQ(Run(100, "", 0), Column(2));
}

TEST_F(AnalyzerTest, ScopeDrawsTheMeanOfBothChannels) {
  Box(100, 37);
  auto& [first, second] = library.wave;
  first.fill(60);
  second.fill(-20);  // mean 20: y = 37 x 120 / 200 rounded = 22
  first[100] = -200;
  second[100] = 0;     // mean -100: y = 0 at x = 100 x 100 / 256 rounded = 39
  first[101] = 30000;  // odd entries are not points
  analyzer.AnalyzerDraw(28);
  QStringList expected{"39,0=39", "40,0=39"};
  for (int x = 1; x <= 99; ++x) {
    // the second pixel of a point lies under the next point unless two points share an x
    const int e = x == 39 ? 38 : x;
    expected << QStringLiteral("%1,22=%2").arg(x).arg(e);
  }
  EXPECT_EQ(expected.join(u' ').toStdString(), Drawn());
}

TEST_F(AnalyzerTest, BarsFall100AndPeaks30TwipsAFrameAcrossTracks) {
  Box(100, 37);
  auto& [first, second] = library.spectrum;
  first[0] = 100;  // the larger channel counts: 555 / 70 x 60 rounded = 476 twips
  second[0] = 60;
  analyzer.AnalyzerDraw(30);
  EXPECT_EQ(Run(5, "o", 31), Column(0));
  EXPECT_EQ(Column(0), Column(1));

  first[0] = 40;  // 40 or less: no new height, the levels only fall
  second[0] = -5;
  analyzer.AnalyzerDraw(30);
  EXPECT_EQ(Run(7, "o...", 26), Column(0));  // bar 376 twips, peak 446

  // a new track: the levels go on falling from where they were
  playback.analyzerRunFlag = -1;
  playback.analyzerRunFlag = 0;
  first[0] = 0;
  settings.analyzerKind = 30;
  analyzer.AnalyzerLoop();
  ASSERT_TRUE(RunUntil([&] { return playback.frameCounter == 3; }));
  playback.analyzerRunFlag = -1;
  EXPECT_EQ(Run(9, "o........", 19), Column(0));  // bar 276 twips, peak 416
  EXPECT_EQ(Column(0), Column(1));
}

TEST_F(AnalyzerTest, SpectrumStylesByStepWidthAndStripes) {
  Box(260, 37);
  library.spectrum[0].fill(100);  // every bar 476 twips high: rows 5 to 36, the peak on row 5
  const struct {
    int style;
    int barPixels;   // on the odd row 21
    int lastColumn;  // of the bars on row 21
    int evenPixels;  // on the even row 20
    int peakPixels;  // on row 5, all in the peak's entry
    int peakEntry;
  } cases[] = {
      {29, 256, 255, 256, 256, 0}, {30, 128, 127, 128, 128, 0}, {31, 58, 85, 58, 58, 0},
      {32, 32, 61, 32, 32, 0},     {33, 0, -1, 0, 128, 0},      {34, 257, 256, 0, 257, 255},
      {35, 128, 127, 0, 128, 255}, {36, 58, 85, 0, 58, 255},    {37, 32, 61, 0, 32, 255},
      {38, 0, -1, 0, 257, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    analyzer.AnalyzerDraw(static_cast<std::int16_t>(c.style));
    int bars = 0;
    int last = -1;
    int even = 0;
    int peaks = 0;
    int above = 0;
    for (int x = 0; x < 260; ++x) {
      if (Entry(x, 21) >= 0) {
        ++bars;
        last = x;
      }
      if (Entry(x, 20) >= 0) ++even;
      if (Entry(x, 5) == c.peakEntry) ++peaks;
      if (Entry(x, 4) >= 0) ++above;
    }
    EXPECT_EQ(c.barPixels, bars);
    EXPECT_EQ(c.lastColumn, last);
    EXPECT_EQ(c.evenPixels, even);
    EXPECT_EQ(c.peakPixels, peaks);
    EXPECT_EQ(0, above);
  }
}

TEST_F(AnalyzerTest, HighSpeedFramesRunUntilTheirEnd) {
  Box(100, 37);
  const struct {
    const char* end;
    std::function<void(PlaybackGlobals&, SettingsRecord&)> apply;
  } cases[] = {
      {"run flag -1", [](PlaybackGlobals& g, SettingsRecord&) { g.analyzerRunFlag = -1; }},
      {"analyzer off", [](PlaybackGlobals&, SettingsRecord& r) { r.analyzerOff = 1; }},
      {"high-speed mode off", [](PlaybackGlobals&, SettingsRecord& r) { r.highSpeedMode = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    playback.analyzerRunFlag = 0;
    playback.frameCounter = 0;
    settings.analyzerOff = 0;
    settings.highSpeedMode = 1;
    settings.analyzerPeriod = 40;
    analyzer.AnalyzerLoop();
    ASSERT_TRUE(analyzer.LoopRunning());
    // `PMT` ticks in between leave the frames' pace alone
    QTimer pmt;
    pmt.callOnTimeout([this] { analyzer.AnalyzerLoop(); });
    pmt.start(25);
    EXPECT_TRUE(RunUntil([&] { return playback.frameCounter >= 3; }));
    c.apply(playback, settings);
    EXPECT_TRUE(RunUntil([&] { return !analyzer.LoopRunning(); }));
    const std::int32_t frames = playback.frameCounter;
    pmt.stop();
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(frames, playback.frameCounter);
  }
  playback.analyzerRunFlag = -1;
  analyzer.AnalyzerLoop();
  EXPECT_FALSE(analyzer.LoopRunning());
}

// ---- the real player ----

void Stage(const test::TempHome& home, const char* name) {
  QFile source(kStage + QString::fromLatin1(name));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
  home.write(QString::fromLatin1(name), source.readAll());
}

TEST(AnalyzerOnThePlayer, AnMp3CountsFramesUnlessTheAnalyzerIsOff) {
  QFile mp3(QStringLiteral(QRV_TEST_DATA "/mp3/tone_tags.mp3"));
  ASSERT_TRUE(mp3.open(QIODevice::ReadOnly));
  const QByteArray bytes = mp3.readAll();
  const struct {
    int highSpeed;  // "MP3LIMIT"
    int off;        // "CGBITBLT"
  } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "MP3LIMIT=" << c.highSpeed << " CGBITBLT=" << c.off);
    test::TempHome home;
    test::ScriptedMessages messages;
    for (const char* name : {"libvbmp3.so", "libqrvd.so", "qrvp152.dat"}) Stage(home, name);
    home.write(
        QStringLiteral("QRVPlay.ini"),
        QStringLiteral("[QRVMAIN]\r\nMIDIxx=1\r\nSP_SPEC=20\r\nMP3LIMIT=%1\r\nCGBITBLT=%2\r\n")
            .arg(c.highSpeed)
            .arg(c.off)
            .toUtf8());
    const QString file = home.write(QStringLiteral("tone.mp3"), bytes);
    PlayerContext context;
    ASSERT_TRUE(Kidou::Main(context, {file}));
    ASSERT_EQ(1, context.playback.playState);
    QRVMain& window = *context.mainWindow;
    window.findChild<QTimer*>(QStringLiteral("TCLOCK"))->stop();  // the counter is not taken
    const forms::PictureBox& pm = *window.Controls()[Control::PM];
    const QImage badge = pm.Image().copy();  // the clean face with the "MP3" badge

    RunUntil([&] { return context.playback.frameCounter >= 5; }, c.off ? 600 : 3000);
    EXPECT_EQ(c.off == 0, context.playback.frameCounter >= 5);
    EXPECT_EQ(c.off == 0, pm.Image() != badge);

    context.control.PlayStop();
    RunUntil([&] { return !context.analyzer->LoopRunning(); });
    const std::int32_t frames = context.playback.frameCounter;
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(frames, context.playback.frameCounter);
    EXPECT_EQ(badge, pm.Image());  // the stop cleaned the box before the badge
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
    window.close();
  }
}

// Every kind plays through the shared output, and the analyzer draws what is heard: a WAVE's
// tone in its own band, a MIDI note of the synthesizer above silence.
TEST(AnalyzerOnThePlayer, WaveAndMidiDrawWhatIsHeard) {
  const auto wave = [] {
    mci::test::WaveSpec spec;  // 44100 Hz, the device's rate
    spec.seconds = 4.0;
    spec.hertz = 12 * 44100.0 / 512;  // the middle of band 12, at half of full scale
    return mci::test::MakeWave(spec);
  };
  const auto midi = [] {
    mci::test::MidiBuilder builder(0, 480);
    const int track = builder.AddTrack();
    builder.Tempo(track, 0, 500000);
    builder.Note(track, 0, 69, 0, 3600);  // 440 Hz for 3.75 s
    return builder.Build();
  };
  const struct {
    const char* name;
    std::function<QByteArray()> make;
    int band;  // where the spectrum peaks; -1: anywhere above silence
  } cases[] = {{"tone.wav", wave, 12}, {"note.mid", midi, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempHome media;
    const QString file = media.write(QString::fromLatin1(c.name), c.make());
    test::RealPlayer player(QStringLiteral("[QRVMAIN]\r\nMIDIxx=1\r\nSP_SPEC=20\r\nMP3LIMIT=1\r\n"),
                            {file});
    PlayerContext& context = *player.context;
    ASSERT_EQ(1, context.playback.playState);
    const forms::PictureBox& pm = *player.window().Controls()[Control::PM];
    const QImage badge = pm.Image().copy();
    EXPECT_TRUE(RunUntil([&] { return context.playback.frameCounter >= 5; }, 5000));
    analyzer::Block first{}, second{};
    const auto peak = [&] {
      context.analyzerFeed->Spectrum(first, second);
      return static_cast<int>(std::max_element(first.begin(), first.end()) - first.begin());
    };
    const bool heard = RunUntil(
        [&] { return c.band >= 0 ? peak() == c.band && first[12] >= 110 : first[peak()] > 60; });
    EXPECT_TRUE(heard) << "peak band " << peak() << " at " << first[peak()];
    EXPECT_NE(badge, pm.Image());  // drawn over the badge
    if (c.band >= 0) {
      EXPECT_LE(first[c.band], 115);  // half of full scale: 6 dB below 120
    }
    analyzer::Block wave1{}, wave2{};
    context.analyzerFeed->Wave(wave1, wave2);
    EXPECT_NE(wave1, analyzer::Block{});

    player.context->control.PlayStop();
    EXPECT_TRUE(RunUntil([&] { return !context.analyzer->LoopRunning(); }));
    const std::int32_t frames = context.playback.frameCounter;
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(frames, context.playback.frameCounter);
    EXPECT_TRUE(player.messages.texts.isEmpty()) << player.messages.texts.join(u'|').toStdString();
  }
}

}  // namespace
}  // namespace qrv::player
