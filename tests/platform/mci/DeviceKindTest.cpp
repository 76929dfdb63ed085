// The device a file opens on by its extension when a command names no type: the extension after
// the last dot of the file's own name, in any case.
#include <gtest/gtest.h>

#include "platform/mci/DeviceKind.h"

namespace qrv::mci {
namespace {

TEST(DeviceKind, TheExtensionPicksTheDeviceInAnyCase) {
  const struct {
    const char* extension;
    const char* device;  // empty: none fits
  } rows[] = {
      {"mid", kSequencer}, {"midi", kSequencer}, {"rmi", kSequencer}, {"kar", kSequencer},
      {"wav", kWaveAudio}, {"avi", kAviVideo},   {"cue", kCdAudio},   {"mp3", ""},
      {"wma", ""},         {"asf", ""},          {"mpg", ""},         {"mov", ""},
      {"qrv", ""},         {"m3u8", ""},         {"txt", ""},
  };
  for (const auto& row : rows) {
    const QString lower = QString::fromLatin1(row.extension);
    const QString mixed = lower.left(1).toUpper() + lower.mid(1);
    for (const QString& extension : {lower, lower.toUpper(), mixed}) {
      const QString path = QStringLiteral("/m/a.") + extension;
      EXPECT_EQ(DeviceTypeForFile(path), QLatin1String(row.device)) << path.toStdString();
    }
  }
}

// Only the name's own last extension counts: no dot, a dot in a folder name, or an extension
// followed by another is no match.
TEST(DeviceKind, OnlyTheLastExtensionOfTheNameCounts) {
  EXPECT_EQ(DeviceTypeForFile(QStringLiteral("/m/songmid")), QString());
  EXPECT_EQ(DeviceTypeForFile(QStringLiteral("/m/a.mid/song")), QString());
  EXPECT_EQ(DeviceTypeForFile(QStringLiteral("/m/a.wav.txt")), QString());
  EXPECT_EQ(DeviceTypeForFile(QStringLiteral("/m/a.txt.WAV")), QLatin1String(kWaveAudio));
  EXPECT_EQ(DeviceTypeForFile(QStringLiteral("/m/a.mid ")), QString());
  EXPECT_EQ(DeviceTypeForFile(QString()), QString());
}

}  // namespace
}  // namespace qrv::mci
