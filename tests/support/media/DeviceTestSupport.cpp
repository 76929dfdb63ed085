// Support for the device tests: disk audio output, bounded waits, command helpers.
#include "support/media/DeviceTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdlib>

#include "platform/mci/DeviceTable.h"
#include "platform/mci/Mci.h"
#include "support/media/DiskAudio.h"
#include "support/media/MediaFixtures.h"

namespace qrv::mci::test {

// The driver and this test's file are chosen before the output is first queried, and the driver
// name is checked so a test fails rather than play elsewhere.
void DeviceTest::SetUp() {
  DeviceTable::Instance().Reset();
  qrv::test::UseDiskAudio(Path("output.raw"), 2);  // a period every 2 ms: many times real time
  format_ = audio::AudioOutput::Instance().Format();
  ASSERT_EQ(audio::AudioOutput::Instance().DriverName(), QStringLiteral("disk"));
}

void DeviceTest::PlayInRealTime() {
  // Read before closing, from the output as SetUp opened it: 0.01 s gives 10 ms.
  const int periodMs = static_cast<int>(audio::AudioOutput::Instance().LatencySeconds() * 1000);
  DeviceTable::Instance().Reset();
  audio::AudioOutput::Instance().Close();
  // At least 1 ms, since 0 makes the disk driver run at full speed.
  setenv("SDL_DISKAUDIODELAY", QByteArray::number(std::max(periodMs, 1)).constData(), 1);
  format_ = audio::AudioOutput::Instance().Format();
  ASSERT_EQ(audio::AudioOutput::Instance().DriverName(), QStringLiteral("disk"));
}

void DeviceTest::TearDown() {
  DeviceTable::Instance().Reset();
  audio::AudioOutput::Instance().Close();
  // Later opens use the dummy driver, not a file in this fixture's temporary folder, which
  // QTemporaryDir removes.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

QString DeviceTest::Write(const QString& name, const QByteArray& bytes) const {
  QFile file(Path(name));
  // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return file.fileName();
}

std::vector<float> DeviceTest::StopAndReadOutput() {
  // Closed first so the driver has finished writing before the file is read.
  audio::AudioOutput::Instance().Close();
  return ReadFloats(Path("output.raw"));
}

QString DeviceTest::Send(const QString& command) {
  QString reply;
  EXPECT_EQ(mciSendString(command, &reply), kOk) << command.toStdString();
  return reply;
}

// done is tested before the clock, so it returns true at once when done already holds, and false
// only after more than ms milliseconds.
bool DeviceTest::WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

}  // namespace qrv::mci::test
