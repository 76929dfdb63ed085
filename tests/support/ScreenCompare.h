// Windows as a person sees them, compared with the reference pictures in tests/data/screens.
// QRV_SCREENS_UPDATE=1 writes the references instead (look at them before committing); a failing
// comparison writes the render beside the test binary (screens-actual/) for a look.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRegion>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <vector>
#include "support/TestPaths.h"

namespace qrv::test {

inline const QString kScreens = QStringLiteral(QRV_TEST_DATA "/screens/");

// The window as it shows on a desktop: outside its outline (when it has one) is black.
inline QImage ScreenRender(QWidget& window) {
  QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRegion outline = window.mask();
  if (outline.isEmpty()) return shot;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (!outline.contains(QPoint(x, y))) shot.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  return shot;
}

// One part of a window compared on its own, so that a small field cannot hide in a tolerance
// for the whole window.
struct ScreenRegion {
  QString name;
  QRect rect;  // in window pixels
};

// How far a render may stray from its reference (font rendering differs a little between
// machines): a pixel differs when one of its channels is off by more than `channel`; a region
// differs when more than `pixels` of its pixels do.
struct ScreenSlack {
  int channel = 24;
  int pixels = 4;
};

inline bool PixelDiffers(QRgb p, QRgb q, int channel) {
  return std::abs(qRed(p) - qRed(q)) > channel || std::abs(qGreen(p) - qGreen(q)) > channel ||
         std::abs(qBlue(p) - qBlue(q)) > channel;
}

// The names of the regions that differ; `rest` stands for every pixel outside the regions.
inline QStringList RegionsThatDiffer(const QImage& expected, const QImage& actual,
                                     const std::vector<ScreenRegion>& regions, ScreenSlack slack,
                                     const QString& rest) {
  std::vector<int> counts(regions.size() + 1, 0);
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (!PixelDiffers(expected.pixel(x, y), actual.pixel(x, y), slack.channel)) continue;
      std::size_t i = 0;
      while (i < regions.size() && !regions[i].rect.contains(x, y)) ++i;
      ++counts[i];
    }
  }
  QStringList differ;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] > slack.pixels) differ << (i < regions.size() ? regions[i].name : rest);
  }
  return differ;
}

// The reference picture `name`.png; a null image when there is none.
inline QImage ScreenReference(const QString& name) {
  return QImage(kScreens + name + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// `shot` against the reference `name`, region by region (the whole picture is one region
// "window" when none are given).
inline void CompareWithReference(const QImage& shot, const QString& name, ScreenSlack slack,
                                 const std::vector<ScreenRegion>& regions = {},
                                 const QString& rest = QStringLiteral("window")) {
  const QString reference = kScreens + name + QStringLiteral(".png");
  if (qEnvironmentVariableIsSet("QRV_SCREENS_UPDATE")) {
    QDir().mkpath(kScreens);
    ASSERT_TRUE(shot.save(reference));
    return;
  }
  const QImage expected = ScreenReference(name);
  ASSERT_FALSE(expected.isNull()) << "missing " << reference.toStdString();
  ASSERT_EQ(expected.size(), shot.size());
  const QStringList differ = RegionsThatDiffer(expected, shot, regions, slack, rest);
  const QString actualDir =
      QCoreApplication::applicationDirPath() + QStringLiteral("/screens-actual/");
  const QString actual = actualDir + name + QStringLiteral(".png");
  if (!differ.isEmpty()) {
    QDir().mkpath(actualDir);
    shot.save(actual);
  }
  EXPECT_TRUE(differ.isEmpty()) << "differs in " << differ.join(u' ').toStdString()
                                << "; render written to " << actual.toStdString();
}

}  // namespace qrv::test
