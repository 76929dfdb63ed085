// The main window as a person sees it: the built-in face and the sample skin, rendered by the
// real start-up under the offscreen platform and compared with reference pictures.
// The references in tests/data/screens were made by this test (support/ScreenCompare.h).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QTimer>
#include <functional>
#include <vector>

#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/engines/MP3D2Analyzer.h"
#include "player/mainwindow/QRVMain.h"
#include "support/MouseSend.h"
#include "support/ScreenCompare.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/TimerFire.h"
#include "support/player/PlayerFiles.h"
#include "support/player/ScriptedFeed.h"

using namespace qrv::player;
using qrv::test::RegionsThatDiffer;
using qrv::test::ScreenRegion;
using qrv::test::ScreenRender;
using qrv::test::TimerFire;

namespace {

const QString kStage = QStringLiteral(QRV_TEST_DATA "/../../assets/stage/");

// The pointer comes over a button: it shows its hover look.
void HoverOver(QWidget* button) {
  qrv::test::MouseSend(button, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
}

// Every panel box and button of the window as a region of its own, so that a missing or moved
// field (an elapsed time, a track counter) cannot hide in a tolerance for the whole window.
std::vector<ScreenRegion> FaceRegions(QRVMain& window) {
  const qrv::display::FaceBoxes& c = window.Controls();
  std::vector<ScreenRegion> regions;
  for (const auto* box :
       {c[Control::PM], c[Control::p2], c[Control::Ptime], c[Control::jyou], c[Control::PAllselect],
        c[Control::Pselect], c[Control::PTRC1], c[Control::PTRC2], c[Control::Pic],
        c[Control::skipr], c[Control::rrb], c[Control::stopb], c[Control::playb], c[Control::puse],
        c[Control::ffb], c[Control::skipf], c[Control::Fmaniu], c[Control::Image9],
        c[Control::Image8]}) {
    if (box && !box->isHidden())
      regions.push_back({box->objectName(), QRect(box->mapTo(&window, QPoint(0, 0)), box->size())});
  }
  return regions;
}

// Font rendering may differ by a few pixels between machines; a field is far larger.
constexpr qrv::test::ScreenSlack kSlack{24, 4};

// The window against the reference `name`, each field of the face on its own.
void CompareWithReference(QRVMain& window, const QString& name) {
  qrv::test::CompareWithReference(qrv::test::ScreenRender(window), name, kSlack,
                                  FaceRegions(window), QStringLiteral("face"));
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override { qrv::test::BadgeFileProvide(home); }

  // Starts the player as the program does and shows a moment of playback through the face.
  QRVMain& Start(const QString& settings) {
    home.write(QStringLiteral("QRVPlay.ini"), settings.toUtf8());
    EXPECT_TRUE(Kidou::Main(context, {}));
    QRVMain& window = *context.mainWindow;
    Face& face = window;
    face.InfoLineSet(1, QStringLiteral("[yuuhi.mp3]"));
    face.InfoLineSet(2, QStringLiteral("夕日のうた"));
    face.TimeShow(qrv::display::GradMember::ElapsedTime, QStringLiteral(" 1:23"));
    face.TimeShow(qrv::display::GradMember::TotalTime, QStringLiteral(" 4:05"));
    if (context.settings.record.gradientText == 1) {
      face.RevealDraw(Control::PTRC1, QStringLiteral("  3"), 255);
      face.RevealDraw(Control::PTRC2, QStringLiteral(" 12"), 255);
    } else {
      face.TrackNoDraw(QStringLiteral("  3"), QStringLiteral(" 12"));
    }
    TimerFire(window, "MOJI2");
    TimerFire(window, "JYOUT");  // off
    TimerFire(window, "JYOUT");  // on: the stop glyph
    // The moment is set: no further title step or glyph blink, however long the reveals take.
    for (const char* name : {"MOJI2", "JYOUT"})
      window.findChild<QTimer*>(QString::fromLatin1(name))->stop();
    RevealsEnd();
    return window;
  }

  // Lets the counters' column reveals run to their end.
  void RevealsEnd() {
    QElapsedTimer clock;
    clock.start();
    while (context.panel.Reveals().Running() && clock.elapsed() < 2000)
      QCoreApplication::processEvents();
    EXPECT_FALSE(context.panel.Reveals().Running());
  }

  qrv::test::TempHome home;
  qrv::test::ScriptedMessages messages;
  PlayerContext context;
};

}  // namespace

TEST(PanelFont, TheDefaultFontNameRendersWithTheJapaneseGothic) {
  PlayerContext context;
  QRVMain window(context.WindowOwners());  // installs the font substitutions
  const QFont font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  EXPECT_EQ(QStringLiteral("IPAPGothic"), QFontInfo(font).family());
}

TEST_F(ScreenshotTest, BuiltInFace) {
  QRVMain& window = Start(QStringLiteral("[QRVMAIN]\r\nMOJIGR=0\r\n"));
  EXPECT_EQ(QSize(288, 142), window.size());
  CompareWithReference(window, QStringLiteral("builtin"));
}

TEST_F(ScreenshotTest, SampleSkinWithGradientText) {
  const QString skin = kStage + QStringLiteral("skins/yuuyake/yuuyake.qrk");
  QRVMain& window =
      Start(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\nMOJIGR=1\r\n[Skin]\r\nFile=%1\r\n").arg(skin));
  EXPECT_EQ(2, context.skin.skinMode);
  EXPECT_EQ(QSize(352, 132), window.size());
  EXPECT_TRUE(messages.texts.filter(QStringLiteral("Skin")).isEmpty());
  HoverOver(window.Controls()[Control::playb]);
  CompareWithReference(window, QStringLiteral("yuuyake"));
}

TEST_F(ScreenshotTest, SampleSkinWithPictureButtons) {
  // the skin names its button pictures from the program folder, which start-up makes the
  // current folder
  const QString buttons = QStringLiteral("skins/yuuyake/buttons/");
  for (const QString& name : QDir(kStage + buttons).entryList(QDir::Files)) {
    QFile picture(kStage + buttons + name);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    home.write(buttons + name, picture.readAll());
  }
  const QString skin = kStage + QStringLiteral("skins/yuuyake/yuuyake-images.qrk");
  QRVMain& window =
      Start(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\nMOJIGR=0\r\n[Skin]\r\nFile=%1\r\n").arg(skin));
  EXPECT_EQ(50, context.skin.buttonEffect);
  EXPECT_TRUE(messages.texts.filter(QStringLiteral("Skin")).isEmpty());
  HoverOver(window.Controls()[Control::playb]);
  CompareWithReference(window, QStringLiteral("yuuyake-pictures"));
}

// The analyzer in style 30 over the sample skin: a loud frame, then three frames of a ragged
// spectrum, so bars have fallen and peak dots hang above them.
TEST_F(ScreenshotTest, SampleSkinAnalyzerStyle30) {
  const QString skin = kStage + QStringLiteral("skins/yuuyake/yuuyake.qrk");
  QRVMain& window =
      Start(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\nMOJIGR=1\r\n[Skin]\r\nFile=%1\r\n").arg(skin));
  qrv::test::ScriptedFeed library;
  MP3D2Analyzer analyzer(
      {library, context.helperLibrary, context.panel, context.playback, context.settings.record});
  for (int i = 0; i < 256; ++i) library.spectrum[0][static_cast<std::size_t>(i)] = 125 - i / 4;
  analyzer.AnalyzerDraw(30);
  for (int i = 0; i < 256; ++i)
    library.spectrum[1][static_cast<std::size_t>(i)] = 45 + (i * 73 + 19) % 61;
  library.spectrum[0].fill(0);
  for (int frame = 0; frame < 3; ++frame) analyzer.AnalyzerDraw(30);
  CompareWithReference(window, QStringLiteral("yuuyake-analyzer30"));
}

// The comparison finds a field that is missing or moved although it is small against the
// window: the reference with one field doctored fails in that field's region only.
TEST_F(ScreenshotTest, ComparisonFailsForAMissingOrMovedField) {
  QRVMain& window = Start(QStringLiteral("[QRVMAIN]\r\nMOJIGR=0\r\n"));
  const QImage expected = qrv::test::ScreenReference(QStringLiteral("builtin"));
  ASSERT_FALSE(expected.isNull());
  const std::vector<ScreenRegion> regions = FaceRegions(window);
  const QImage clean = context.panel.Tensou().p2.Image().convertToFormat(QImage::Format_RGB32);
  const auto rectOf = [&regions](const char* name) {
    for (const ScreenRegion& r : regions) {
      if (r.name == QLatin1String(name)) return r.rect;
    }
    return QRect();
  };
  // the field's box shows only the face behind it
  const auto blank = [&clean](QImage& shot, const QRect& box) {
    QPainter(&shot).drawImage(box.topLeft(), clean, box);
  };
  // the field's text drawn two pixels further right, over the face
  const auto move = [&clean](QImage& shot, const QRect& box) {
    const QImage field = shot.copy(box);
    QPainter painter(&shot);
    painter.drawImage(box.topLeft(), clean, box);
    painter.setClipRect(box);
    painter.drawImage(box.topLeft() + QPoint(2, 0), field);
  };
  struct Case {
    const char* field;
    std::function<void(QImage&, const QRect&)> doctor;
  };
  for (const Case& c : {Case{"Ptime", blank}, Case{"PTRC2", blank}, Case{"PAllselect", move},
                        Case{"PTRC1", move}}) {
    const QRect box = rectOf(c.field);
    ASSERT_FALSE(box.isEmpty()) << c.field;
    QImage doctored = expected.copy();
    c.doctor(doctored, box);
    EXPECT_EQ(RegionsThatDiffer(expected, doctored, regions, kSlack, QStringLiteral("face")),
              QStringList{c.field})
        << c.field;
  }
  EXPECT_TRUE(
      RegionsThatDiffer(expected, ScreenRender(window), regions, kSlack, QStringLiteral("face"))
          .isEmpty());
}
