// Support for the device tests: the disk audio driver writing to a temporary file, bounded waits
// that keep the event loop running, and short command helpers.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace qrv::mci::test {

// Each device test runs with a freshly opened output on SDL's disk driver, many times faster
// than real time, and a clean device table; everything is closed again at the end.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Writes `bytes` to a file in the test folder and returns its path.
  QString Write(const QString& name, const QByteArray& bytes) const;
  audio::DeviceFormat Format() const { return format_; }
  // Reopens the output at the pace of a sound card, for a test that must act while a short
  // piece is still playing: a busy machine then has seconds, not milliseconds, to get there.
  // Devices opened before are closed.
  void PlayInRealTime();
  // Closes the output and returns everything the disk driver wrote.
  std::vector<float> StopAndReadOutput();

  // Sends `command`, expects success and returns the reply.
  static QString Send(const QString& command);
  // Waits up to `ms` milliseconds for `done`, letting window events run.
  static bool WaitFor(const std::function<bool()>& done, int ms = 5000);

 private:
  QTemporaryDir dir_;
  audio::DeviceFormat format_;
};

}  // namespace qrv::mci::test
