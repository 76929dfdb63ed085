// Tests of the avivideo device under the offscreen platform: pictures reach the player's widget
// (or the device's own window), step and seek show the right frame, sound and pictures keep step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QWidget>

#include "platform/mci/AviVideoDevice.h"
#include "platform/mci/Mci.h"
#include "platform/mci/MciQuote.h"
#include "platform/mci/VideoWindow.h"
#include "platform/mci/WindowHandles.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"
#include "support/media/PictureCheck.h"

namespace qrv::mci {
namespace {

// Index of the test video's frame shown in `image` (each frame is a flat grey).
int FrameShown(const QImage& image) {
  if (image.isNull()) return -1;
  const int grey = qGray(image.pixel(image.width() / 2, image.height() / 2));
  return (grey - 20 + 10) / 20;
}

class AviVideoDeviceTest : public test::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    parent_.resize(200, 150);
    parent_.show();
  }
  // Opens `file` as a child of parent_ the way the player's AVI window does.
  void OpenInParent(const QString& file) {
    const qint64 handle = WindowHandles::Instance().Register(&parent_);
    Send(QStringLiteral("open %1 type AVIVideo alias Animation parent %2 style 1073741824 wait")
             .arg(QuoteName(file))
             .arg(handle));
  }
  VideoWindow* Window() { return parent_.findChild<VideoWindow*>(); }
  int ShownFrame() { return Window() ? FrameShown(Window()->CurrentFrame()) : -1; }
  bool WaitForFrame(int frame) {
    return WaitFor([&] { return ShownFrame() == frame; });
  }

  QWidget parent_;
};

TEST_F(AviVideoDeviceTest, StepAndSeekShowTheirFrameInTheParentWidget) {
  const QString file = Path("clip with blanks.avi");
  ASSERT_TRUE(test::WriteAvi(file, 10, true));
  OpenInParent(file);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->geometry(), QRect(0, 0, 64, 48));
  Send("set Animation time format ms");
  EXPECT_EQ(Send("status Animation length"), "1000");

  Send("seek Animation to start");
  Send("step Animation by 1");  // what the player sends to show the first picture
  EXPECT_TRUE(WaitForFrame(1));
  EXPECT_EQ(Send("status Animation position"), "100");
  Send("step Animation by 3");
  EXPECT_TRUE(WaitForFrame(4));
  EXPECT_EQ(Send("status Animation position"), "400");
  Send("step Animation by 2 reverse");
  EXPECT_TRUE(WaitForFrame(2));
  Send("seek Animation to end");
  EXPECT_TRUE(WaitForFrame(9));
  EXPECT_EQ(Send("status Animation position"), "1000");
  Send("seek Animation to start");
  EXPECT_TRUE(WaitForFrame(0));
  EXPECT_EQ(Send("status Animation mode"), "stopped");

  // The picture is really drawn into the player's widget.
  const QImage screen = parent_.grab().toImage();
  EXPECT_NEAR(qGray(screen.pixel(30, 20)), test::FrameGrey(0), 12);
}

// Any width and height: the window takes the video's size and shows each picture whole, to its
// last row and column (the scaler writes whole blocks of pixels past the end of a row).
TEST_F(AviVideoDeviceTest, PicturesOfAnySizeFillTheirWindow) {
  for (const QSize size :
       {QSize(1, 1), QSize(2, 2), QSize(360, 240), QSize(600, 450), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    test::AviSpec spec;
    spec.frames = 3;
    spec.framesPerSecond = 10;
    spec.width = size.width();
    spec.height = size.height();
    spec.sampleRate = 22050;
    spec.channels = 1;
    spec.pattern = false;
    const QString file = Path(QStringLiteral("odd.avi"));
    ASSERT_TRUE(test::WriteAvi(file, spec));
    OpenInParent(file);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->geometry(), QRect(QPoint(0, 0), size));
    Send("seek Animation to start");
    Send("step Animation by 2");
    EXPECT_TRUE(WaitForFrame(2));
    EXPECT_EQ(Window()->CurrentFrame().size(), size);
    EXPECT_TRUE(test::ShowsFlatPicture(Window()->grab().toImage()));
    Send("play Animation");
    EXPECT_TRUE(WaitFor([] { return Send("status Animation mode") == "stopped"; }));
    Send("close Animation");
  }
}

TEST_F(AviVideoDeviceTest, PlaysPicturesInStepWithTheSound) {
  const QString file = Path("clip.avi");
  ASSERT_TRUE(test::WriteAvi(file, 10, true));
  OpenInParent(file);
  Send("play Animation");
  int lastShown = -1;
  bool inStep = true;
  EXPECT_TRUE(WaitFor([&] {
    const int position = Send("status Animation position").toInt();
    const int shown = ShownFrame();
    // A picture never shows before its time (one frame of slack for the reading order), and
    // pictures come in order.
    if (shown > position / 100 + 1 || shown < lastShown) inStep = false;
    lastShown = shown;
    return Send("status Animation mode") == "stopped";
  }));
  EXPECT_TRUE(inStep);
  EXPECT_EQ(Send("status Animation position"), "1000");
  EXPECT_TRUE(WaitForFrame(9));
  Send("close Animation");
  EXPECT_EQ(Window(), nullptr) << "closing removes the picture window";
  EXPECT_GT(test::Peak(StopAndReadOutput()), 0.1f) << "the sound track played";
}

TEST_F(AviVideoDeviceTest, WithoutParentTheDeviceShowsItsOwnWindow) {
  const QString file = Path("silent.AVI");
  ASSERT_TRUE(test::WriteAvi(file, 5, false));
  Send("open " + QuoteName(file) + " alias Animation ");  // the extension picks avivideo
  EXPECT_EQ(Window(), nullptr);
  Send("play Animation");
  EXPECT_TRUE(WaitFor([] { return Send("status Animation mode") == "stopped"; }));
  EXPECT_EQ(Send("status Animation position"), "500");
  VideoWindow* own = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<VideoWindow*>(widget)) own = window;
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->isVisible());
  EXPECT_EQ(own->windowTitle(), "silent.AVI");
  EXPECT_EQ(own->size(), QSize(64, 48));
  EXPECT_EQ(FrameShown(own->CurrentFrame()), 4);
}

TEST_F(AviVideoDeviceTest, DamagedFilesAndUnknownWindowsAreRefused) {
  const QString file = Path("clip.avi");
  ASSERT_TRUE(test::WriteAvi(file, 3, true));
  EXPECT_EQ(mciSendString("open " + QuoteName(file) +
                          " type AVIVideo alias Animation parent 424242 style 1073741824"),
            kNoWindow);
  QFile::resize(file, 100);
  EXPECT_EQ(mciSendString("open " + QuoteName(file) + " type AVIVideo alias Animation"),
            kInvalidFile);
  const QString wave = Write("sound.avi", test::MakeWave({}));
  EXPECT_EQ(mciSendString("open " + QuoteName(wave) + " type AVIVideo alias Animation"),
            kInvalidFile);
}

}  // namespace
}  // namespace qrv::mci
