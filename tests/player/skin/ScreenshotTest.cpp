// The main window as a person sees it: the built-in face and the sample skin, rendered by the
// real start-up under the offscreen platform and compared with reference pictures.
//
// The references in tests/data/screens were made by this test with QRV_SCREENS_UPDATE=1 and
// looked at before they were committed. A failing comparison writes the render beside the test
// binary (screens-actual/) for a look.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QMouseEvent>
#include <QTimer>

#include "player/PlayerContext.h"
#include "player/skin/QRVMain.h"
#include "player/startup/Kidou.h"
#include "player/support/PlayerFiles.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

using namespace qrv::player;

namespace {

const QString kScreens = QStringLiteral(QRV_TEST_DATA "/screens/");
const QString kStage = QStringLiteral(QRV_TEST_DATA "/../../assets/stage/");

// Lets a named timer of the window fire once now.
void TimerFire(QWidget& window, const char* name) {
  auto* timer = window.findChild<QTimer*>(QString::fromLatin1(name));
  ASSERT_NE(nullptr, timer);
  bool fired = false;
  const auto connection = QObject::connect(timer, &QTimer::timeout, [&fired] { fired = true; });
  const int interval = timer->interval();
  timer->setSingleShot(true);
  timer->start(0);
  QElapsedTimer clock;
  clock.start();
  while (!fired && clock.elapsed() < 1000) QCoreApplication::processEvents();
  QObject::disconnect(connection);
  timer->setSingleShot(false);
  timer->start(interval);
}

// The pointer comes over a button: it shows its hover look.
void HoverOver(QWidget* button) {
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(button, &move);
}

// The window as it shows on a desktop: the outline's outside is black.
QImage Render(QRVMain& window) {
  QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRegion outline = window.mask();
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (!outline.contains(QPoint(x, y))) shot.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  return shot;
}

// Pixels whose channels differ by more than `channelSlack`.
int DifferentPixels(const QImage& a, const QImage& b, int channelSlack) {
  int different = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > channelSlack ||
          std::abs(qGreen(p) - qGreen(q)) > channelSlack ||
          std::abs(qBlue(p) - qBlue(q)) > channelSlack)
        ++different;
    }
  }
  return different;
}

void CompareWithReference(const QImage& shot, const QString& name) {
  const QString reference = kScreens + name + QStringLiteral(".png");
  if (qEnvironmentVariableIsSet("QRV_SCREENS_UPDATE")) {
    QDir().mkpath(kScreens);
    ASSERT_TRUE(shot.save(reference));
    return;
  }
  const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "missing " << reference.toStdString();
  const QString actualDir =
      QCoreApplication::applicationDirPath() + QStringLiteral("/screens-actual/");
  QDir().mkpath(actualDir);
  const QString actual = actualDir + name + QStringLiteral(".png");
  ASSERT_EQ(expected.size(), shot.size());
  // font rendering may differ by a few pixels between machines; the face may not
  const int allowed = shot.width() * shot.height() / 200;
  const int different = DifferentPixels(expected, shot, 24);
  if (different > allowed) shot.save(actual);
  EXPECT_LE(different, allowed) << "render written to " << actual.toStdString();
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
      face.RevealDraw(FaceBox::PTRC1, QStringLiteral("  3"), 255);
      face.RevealDraw(FaceBox::PTRC2, QStringLiteral(" 12"), 255);
    } else {
      face.TrackNoDraw(QStringLiteral("  3"), QStringLiteral(" 12"));
    }
    TimerFire(window, "MOJI2");
    TimerFire(window, "JYOUT");  // off
    TimerFire(window, "JYOUT");  // on: the stop glyph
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
  QRVMain window(context);  // installs the font substitutions
  const QFont font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  EXPECT_EQ(QStringLiteral("IPAPGothic"), QFontInfo(font).family());
}

TEST_F(ScreenshotTest, BuiltInFace) {
  QRVMain& window = Start(QStringLiteral("[QRVMAIN]\r\nMOJIGR=0\r\n"));
  EXPECT_EQ(QSize(288, 142), window.size());
  CompareWithReference(Render(window), QStringLiteral("builtin"));
}

TEST_F(ScreenshotTest, SampleSkinWithGradientText) {
  const QString skin = kStage + QStringLiteral("skins/yuuyake/yuuyake.qrk");
  QRVMain& window =
      Start(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\nMOJIGR=1\r\n[Skin]\r\nFile=%1\r\n").arg(skin));
  EXPECT_EQ(2, context.skin.skinMode);
  EXPECT_EQ(QSize(352, 132), window.size());
  EXPECT_TRUE(messages.texts.filter(QStringLiteral("Skin")).isEmpty());
  HoverOver(window.Controls().playb);
  CompareWithReference(Render(window), QStringLiteral("yuuyake"));
}

TEST_F(ScreenshotTest, SampleSkinWithPictureButtons) {
  // the skin names its button pictures from the program folder, the current folder here
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(kStage));
  const QString skin = kStage + QStringLiteral("skins/yuuyake/yuuyake-images.qrk");
  QRVMain& window =
      Start(QStringLiteral("[QRVMAIN]\r\nCGxx=1\r\nMOJIGR=0\r\n[Skin]\r\nFile=%1\r\n").arg(skin));
  QDir::setCurrent(previous);
  EXPECT_EQ(50, context.skin.buttonEffect);
  EXPECT_TRUE(messages.texts.filter(QStringLiteral("Skin")).isEmpty());
  HoverOver(window.Controls().playb);
  CompareWithReference(Render(window), QStringLiteral("yuuyake-pictures"));
}
