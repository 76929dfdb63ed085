// Operating-system description table.
#include <gtest/gtest.h>

#include "player/startup/MediaPlayerProbe.h"
#include "player/startup/OsVersionText.h"

using qrv::player::OsVersionText;
using qrv::sys::OsPlatform;
using qrv::sys::OsVersionRecord;

// Each row fills one version record and names the description and NT flag it must give; the rows
// reach the branches through platform, major, minor, build and service-pack text.
TEST(OsVersionText, DescribesEveryRowOfTheTable) {
  // The service-pack text holds an embedded NUL after "Service Pack 6", and the first row expects
  // only the part before it to reach the description.
  const QString junk = QString::fromUtf16(u"Service Pack 6\0junk", 19);
  const struct {
    OsPlatform platform;
    int major, minor, build;
    QString servicePack;
    const char* text;
    bool isNT;
  } cases[] = {
      {OsPlatform::WindowsNT, 4, 0, 1381, junk, "WindowsNT4.0 Service Pack 6", true},
      {OsPlatform::WindowsNT, 5, 0, 1382, junk, "NT Technology", true},
      {OsPlatform::WindowsNT, 5, 0, 1999, {}, "NT Technology", true},
      {OsPlatform::WindowsNT, 5, 0, 2195, QStringLiteral("Service Pack 4"),
       "Windows2000[2195] Service Pack 4", true},
      {OsPlatform::Windows9x, 4, 10, 0x040A08AE, QStringLiteral(" A "), "Windows98 Second Edition",
       false},
      {OsPlatform::Windows9x, 4, 10, 0x040A07CE, QStringLiteral(" B"), "Windows98", false},
      {OsPlatform::Windows9x, 4, 90, 3000, {}, "WindowsME Millennium Edition", false},
      {OsPlatform::Windows9x, 4, 0, 0x040003B6, {}, "Windows95", false},
      {OsPlatform::Windows9x, 4, 0, 1111, {}, "Windows95 OSR1&OSR2", false},
      {OsPlatform::Windows9x, 4, 0, 1212, {}, "Windows95 OSR2.1", false},
      {OsPlatform::Windows9x, 4, 0, 1213, {}, "Windows95 OSR2.5", false},
      {OsPlatform::Windows9x, 4, 0, 999, {}, "Windows9x - Win32", false},
  };
  for (const auto& c : cases) {
    // A failing row is labelled by its expected text.
    SCOPED_TRACE(c.text);
    OsVersionRecord v;
    v.platform = c.platform;
    v.major = c.major;
    v.minor = c.minor;
    v.build = c.build;
    v.servicePack = c.servicePack;
    // For version 5.0 only build 2195 gives a named text with the build in brackets and the
    // service pack; builds 1382 and 1999 give the generic NT text, whatever the service pack
    // holds.
    const auto result = OsVersionText(v);
    EXPECT_EQ(QString::fromUtf8(c.text), result.description);
    EXPECT_EQ(c.isNT, result.isNT);
  }
}

TEST(OsVersionText, LinuxDescribesItselfAndIsNotNT) {
  OsVersionRecord v;
  v.platform = OsPlatform::Linux;
  v.description = QStringLiteral("Debian GNU/Linux 12 (bookworm) [Linux 6.1.0 x86_64]");
  EXPECT_EQ(v.description, OsVersionText(v).description);
  EXPECT_FALSE(OsVersionText(v).isNT);

  // With no record the running system is described; it is expected to be Linux and not NT.
  const auto running = OsVersionText();
  EXPECT_FALSE(running.isNT);
  EXPECT_TRUE(running.description.contains(QStringLiteral("Linux")));
}

// The control is always present; a system of the NT family sends MIDI, WAVE and AVI to it.
TEST(MediaPlayerProbe, MarksTheControlPresentAndNotMciOnNt) {
  qrv::player::SettingsRecord record;
  // Probing with false marks the control present and leaves notMci clear; the same record is then
  // probed with true, which sets both isNT and notMci.
  qrv::player::MediaPlayerProbe(record, false);
  EXPECT_TRUE(record.wmpPresent);
  EXPECT_FALSE(record.notMci);
  qrv::player::MediaPlayerProbe(record, true);
  EXPECT_TRUE(record.isNT);
  EXPECT_TRUE(record.notMci);
}
