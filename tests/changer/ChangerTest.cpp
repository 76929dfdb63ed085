// The converter with the real libraries: queues, windows, cancel, failures, existing outputs.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <functional>
#include <optional>

#include "changer/QRChanger.h"
#include "platform/mediaplayer/MediaPlayer.h"
#include "support/FileSizeLimit.h"
#include "support/NoDisplayStart.h"
#include "support/ScriptedMessages.h"
#include "support/TestPaths.h"
#include "support/media/MediaFixtures.h"
#include "support/vbmp3/Mpg123Reference.h"
#include "support/vbmp3/ReferenceDecode.h"

namespace {

using qrv::changer::MainView;
using qrv::changer::QRChanger;
using qrv::changer::ReadCommandLine;
using qrv::mci::test::DominantHertz;
using qrv::mci::test::MakeWave;
using qrv::mci::test::Peak;
using qrv::mci::test::ToneSpec;
using qrv::mci::test::WaveSpec;
using qrv::mci::test::WriteTone;
using qrv::test::ReferenceDecode;

class ChangerTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Mp3(const QString& name, double seconds, ToneSpec spec = {}) {
    const QString path = Path(name);
    spec.seconds = seconds;
    EXPECT_TRUE(WriteTone(path, spec));
    return path;
  }
  QString Wave(const QString& name, const WaveSpec& spec) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MakeWave(spec));
    return file.fileName();
  }
  // Runs the converter on `arguments` until it is done; `onView` sees each new window.
  bool Run(const QStringList& arguments, const std::function<void(MainView&)>& onView = {}) {
    const qrv::changer::StartLine line = ReadCommandLine(arguments);
    std::unique_ptr<qrv::changer::Conversion> conversion =
        QRChanger::LoadConversion(line.mode, QStringLiteral(QRV_STAGE_DIR "/"));
    if (!conversion) return false;
    QRChanger changer(line, *conversion);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&changer, &QRChanger::Done, &loop, [&] {
      done = true;
      loop.quit();
    });
    MainView* seen = nullptr;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (changer.View() == nullptr || changer.View() == seen) return;
      seen = changer.View();
      counts.push_back(seen->CountLabel().text());
      if (onView) onView(*seen);
    });
    watch.start(1);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    changer.Start();
    loop.exec();
    anyFailed = changer.AnyFailed();
    return done;
  }

  QTemporaryDir dir_;
  qrv::test::ScriptedMessages messages;
  QStringList counts;  // the waiting count of each window, in order
  bool anyFailed = false;
};

// Two MP3 files without a mode convert in order; each WAVE has the MP3's length and tone.
TEST_F(ChangerTest, Mp3FilesConvertInOrderToWave) {
  const QString first = Mp3(QStringLiteral("my music a.mp3"), 1.0);
  const QString second = Mp3(QStringLiteral("B.MP3"), 2.0);
  ASSERT_TRUE(Run({first, second}));
  EXPECT_EQ(counts, QStringList({"処理待ちファイル数：1個", "処理待ちファイル数：0個"}));
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_FALSE(anyFailed);
  for (const auto& [file, seconds] : {std::pair{first, 1.0}, std::pair{second, 2.0}}) {
    const qrv::test::ReferencePcm pcm = ReferenceDecode(file + QStringLiteral(".wav"));
    EXPECT_NEAR(static_cast<double>(pcm.Frames()) / pcm.rate, seconds, 0.01);
    EXPECT_NEAR(DominantHertz(pcm.samples, pcm.channels, pcm.rate), 440.0, 10.0);
    EXPECT_GT(Peak(pcm.samples), 0.3f);
    EXPECT_FALSE(QFile::exists(QRChanger::PartName(file + QStringLiteral(".wav"))));
  }
}

// Mode B writes the file followed by ".asf", which the media player control plays with its
// length and title.
TEST_F(ChangerTest, WaveConvertsToAsfThatThePlayerControlOpens) {
  const QString wave = Wave(QStringLiteral("tone.wav"), {44100, 2, 16, 1, 3.0, 1000.0});
  ASSERT_TRUE(Run({QStringLiteral("MODE=B;FILENAME=") + wave + u';'}));
  const QString asf = wave + QStringLiteral(".asf");
  const qrv::test::ReferencePcm pcm = ReferenceDecode(asf);
  EXPECT_NEAR(static_cast<double>(pcm.Frames()) / pcm.rate, 3.0, 0.1);
  EXPECT_NEAR(DominantHertz(pcm.samples, pcm.channels, pcm.rate), 1000.0, 20.0);
  qrv::mediaplayer::MediaPlayer control;
  control.SetFileName(asf);
  EXPECT_NEAR(control.Duration(), 3.0, 0.1);
  EXPECT_EQ(control.Information().title, QStringLiteral("クリップ"));
}

// "Cancel" during the first of three files starts the second at once; the cancelled file
// leaves nothing behind, neither under its name nor as a part file.
TEST_F(ChangerTest, CancelDuringTheFirstOfThreeLeavesNoPartialOutput) {
  const struct {
    const char* mode;
    const char* extension;
  } modes[] = {{"A", ".wav"}, {"B", ".asf"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    counts.clear();
    QStringList files;
    for (int i = 1; i <= 3; ++i) {
      const QString name = QStringLiteral("%1-%2.").arg(QLatin1String(m.mode)).arg(i);
      files << (m.mode == QLatin1String("A")
                    ? Mp3(name + "mp3", i == 1 ? 30.0 : 1.0)
                    : Wave(name + "wav", {44100, 2, 16, 1, i == 1 ? 60.0 : 1.0, 1000.0}));
    }
    bool cancelled = false;
    ASSERT_TRUE(Run({QStringLiteral("MODE=%1;FILENAME=%2;").arg(m.mode, files.join(u' '))},
                    [&](MainView& view) {
                      if (!cancelled) view.CancelButton().click();
                      cancelled = true;
                    }));
    EXPECT_EQ(counts.size(), 3);
    EXPECT_FALSE(anyFailed) << "a cancelled file is the user's choice, not a failure";
    const QString cut = files[0] + QLatin1String(m.extension);
    EXPECT_FALSE(QFile::exists(cut));
    EXPECT_FALSE(QFile::exists(QRChanger::PartName(cut)));
    for (int i = 1; i < 3; ++i) EXPECT_TRUE(QFile::exists(files[i] + QLatin1String(m.extension)));
  }
}

// A file that does not convert is reported (in both modes) and counts as failed; the rest of the
// queue still converts.
TEST_F(ChangerTest, AFileThatDoesNotConvertLeavesTheRestOfTheQueue) {
  QFile corrupt(Path(QStringLiteral("corrupt.mp3")));
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  corrupt.write(QByteArray(4000, '\x5a'));
  corrupt.close();
  const QString a1 = Mp3(QStringLiteral("a1.mp3"), 1.0);
  const QString a3 = Mp3(QStringLiteral("a3.mp3"), 1.0);
  ASSERT_TRUE(Run({a1, corrupt.fileName(), a3}));
  EXPECT_EQ(
      messages.texts,
      QStringList({QStringLiteral("「%1」を変換できませんでした。").arg(corrupt.fileName())}));
  EXPECT_TRUE(anyFailed);
  EXPECT_TRUE(QFile::exists(a1 + ".wav"));
  EXPECT_FALSE(QFile::exists(corrupt.fileName() + ".wav"));
  EXPECT_FALSE(QFile::exists(corrupt.fileName() + ".wav.part"));
  EXPECT_TRUE(QFile::exists(a3 + ".wav"));

  messages.texts.clear();
  const QString b1 = Wave(QStringLiteral("b1.wav"), {});
  const QString b3 = Wave(QStringLiteral("b3.wav"), {});
  ASSERT_TRUE(Run({QStringLiteral("MODE=B;FILENAME=%1 %2 %3;").arg(b1, corrupt.fileName(), b3)}));
  EXPECT_EQ(
      messages.texts,
      QStringList({QStringLiteral("「%1」を変換できませんでした。").arg(corrupt.fileName())}));
  EXPECT_TRUE(anyFailed);
  EXPECT_TRUE(QFile::exists(b1 + ".asf"));
  EXPECT_FALSE(QFile::exists(corrupt.fileName() + ".asf"));
  EXPECT_TRUE(QFile::exists(b3 + ".asf"));
}

// An output that cannot be written, because the disk fills part way or the folder refuses the
// file, is reported, leaves neither the output nor its part file, and makes the program's exit
// code 1; the exit code is 0 when every file converted.
TEST_F(ChangerTest, AnOutputThatCannotBeWrittenIsReportedAndEndsWithExitCode1) {
  enum class Obstacle { None, FullDisk, RefusedFile };
  const struct {
    const char* mode;
    Obstacle obstacle;
    bool reportsOutput;  // the message names the output (else the input)
  } cases[] = {
      {"A", Obstacle::None, false},        {"B", Obstacle::None, false},
      {"A", Obstacle::FullDisk, true},     {"B", Obstacle::FullDisk, true},
      {"A", Obstacle::RefusedFile, false}, {"B", Obstacle::RefusedFile, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << static_cast<int>(c.obstacle));
    const bool modeA = c.mode == QLatin1String("A");
    const QString name = QStringLiteral("in%1.").arg(++n);
    const QString input =
        modeA ? Mp3(name + "mp3", 30.0) : Wave(name + "wav", {44100, 2, 16, 1, 30.0, 1000.0});
    const QString output = QRChanger::OutputName(QLatin1String(c.mode), input);
    // a folder in the part file's place: the library cannot create the file
    if (c.obstacle == Obstacle::RefusedFile) {
      ASSERT_TRUE(QDir().mkpath(QRChanger::PartName(output) + "/taken"));
    }
    messages.texts.clear();
    int code = -1;
    {
      // the output is some megabytes (WAVE) or some hundred kilobytes (ASF)
      std::optional<qrv::test::FileSizeLimit> full;
      if (c.obstacle == Obstacle::FullDisk) full.emplace(64 * 1024);
      code = QRChanger::Main({QStringLiteral("MODE=%1;FILENAME=%2;").arg(c.mode, input)},
                             QStringLiteral(QRV_STAGE_DIR "/"));
    }
    if (c.obstacle == Obstacle::None) {
      EXPECT_EQ(code, 0);
      EXPECT_TRUE(messages.texts.isEmpty());
      EXPECT_TRUE(QFile::exists(output));
      continue;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(
        messages.texts,
        QStringList(c.reportsOutput ? QStringLiteral("「%1」を書き込めませんでした。").arg(output)
                                    : QStringLiteral("「%1」を変換できませんでした。").arg(input)));
    EXPECT_FALSE(QFile::exists(output));
    if (c.obstacle == Obstacle::FullDisk) {
      EXPECT_FALSE(QFile::exists(QRChanger::PartName(output)));
    }
  }
}

// An MP3 of 8 kbit/s at 16 kHz (a frame takes its data from many before it) converts to the
// very WAVE `mpg123 -w` writes, sample for sample.
TEST_F(ChangerTest, ALowBitRateMp3ConvertsWhole) {
  QRV_NEED_TOOL("mpg123");
  ToneSpec spec;
  spec.rate = 16000;
  spec.channels = 2;
  spec.bitRate = 8000;
  const QString mp3 = Mp3(QStringLiteral("low.mp3"), 30.0, spec);
  ASSERT_TRUE(Run({mp3}));
  EXPECT_FALSE(anyFailed);
  const std::vector<int16_t> expected = qrv::test::Mpg123Decode16(mp3).samples;
  ASSERT_FALSE(expected.empty());
  QFile wave(mp3 + ".wav");
  ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
  const QByteArray data = wave.readAll().mid(44);
  ASSERT_EQ(static_cast<size_t>(data.size()), expected.size() * 2);
  EXPECT_EQ(std::memcmp(data.constData(), expected.data(), data.size()), 0);
}

// Started outside a desktop session the program says so in one line instead of Qt's abort.
TEST(ChangerProcess, WithoutADisplayTheProgramSaysSoInOneLine) {
  const qrv::test::ProgramEnd end =
      qrv::test::StartWithoutDisplay(QStringLiteral(QRV_STAGE_DIR "/QRChanger"), {"a.mp3"});
  ASSERT_TRUE(end.finished);
  EXPECT_EQ(end.exitCode, 1);
  EXPECT_EQ(end.standardError,
            "QRChanger: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a "
            "desktop session.\n");
}

// An existing output is replaced only when the user agrees.
TEST_F(ChangerTest, AnExistingOutputIsReplacedOnlyAfterTheQuestion) {
  const QString wave = Wave(QStringLiteral("w.wav"), {});
  const QString asf = wave + ".asf";
  for (const auto answer : {qrv::forms::MsgAnswer::No, qrv::forms::MsgAnswer::Yes}) {
    QFile old(asf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    messages.texts.clear();
    messages.Answer(answer);
    ASSERT_TRUE(Run({QStringLiteral("MODE=B;FILENAME=") + wave + u';'}));
    EXPECT_EQ(messages.texts,
              QStringList({QStringLiteral("「%1」は既にあります。\r\n上書きしますか？").arg(asf)}));
    EXPECT_EQ(QFile(asf).size() == 3, answer == qrv::forms::MsgAnswer::No);
  }
}

// A mode word other than A or B names no usable file: nothing is written.
TEST_F(ChangerTest, AnUnknownModeWordConvertsNothing) {
  const QString mp3 = Mp3(QStringLiteral("c.mp3"), 1.0);
  ASSERT_TRUE(Run({QStringLiteral("MODE=C;FILENAME=") + mp3 + u';'}));
  EXPECT_TRUE(counts.isEmpty());
  EXPECT_EQ(messages.texts.size(), 1);
  EXPECT_FALSE(QFile::exists(mp3 + ".wav"));
}

}  // namespace
