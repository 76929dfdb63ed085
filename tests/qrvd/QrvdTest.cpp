// Loads the built helper library by name, as the player does, and checks every export.
#include <gtest/gtest.h>

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <climits>
#include <cstdint>
#include "support/TestPaths.h"

namespace {

class Qrvd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library is loaded by file path from the stage folder, so each test checks the build it
    // stages.
    lib_.setFileName(QStringLiteral(QRV_STAGE_DIR "/libqrvd.so"));
    // A failed load stops the test here, with the loader's reason in the message.
    ASSERT_TRUE(lib_.load()) << qPrintable(lib_.errorString());
  }
  // The symbol is cast to the signature the test states; the cast cannot check it against the
  // export.
  template <typename F>
  F fn(const char* name) {
    auto f = reinterpret_cast<F>(lib_.resolve(name));
    EXPECT_NE(nullptr, f) << name;
    return f;
  }
  QLibrary lib_;
};

using Fn0 = int32_t (*)();
using Fn1 = int32_t (*)(int32_t);
using Fn2 = int32_t (*)(int32_t, int32_t);
using Block = int32_t (*)(int32_t*, int32_t);

}  // namespace

TEST_F(Qrvd, TimeSplitAndArithmetic) {
  auto timemin = fn<Fn1>("TIMEMIN");
  auto timesec = fn<Fn2>("TIMESEC");
  struct {
    int32_t s, min, sec;
  } cases[] = {{125, 2, 5}, {59, 0, 59}, {60, 1, 0}, {-61, -1, -1}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.min, timemin(c.s)) << c.s;
    EXPECT_EQ(c.sec, timesec(c.s, timemin(c.s))) << c.s;
  }
  EXPECT_EQ(120, fn<Fn0>("DLLVER")());
  EXPECT_EQ(120, fn<Fn0>("DLLVER")());
  EXPECT_EQ(5000, fn<Fn1>("MP3EXP")(5));
  // 3000000 times 1000 is 3000000000, above the 32-bit range, so the expected value is that
  // product wrapped.
  EXPECT_EQ(static_cast<int32_t>(3000000000u), fn<Fn1>("MP3EXP")(3000000));  // wraps
  EXPECT_EQ(-3, fn<Fn2>("EXPORT")(2, 5));
  // INT_MAX minus -1 overflows and wraps to INT_MIN.
  EXPECT_EQ(INT_MIN, fn<Fn2>("SPDANZ")(INT_MAX, -1));
  EXPECT_EQ(0, fn<Fn1>("DLLLoad")(0));
  EXPECT_EQ(1, fn<Fn1>("DLLLoad")(0x51525644));
}

TEST_F(Qrvd, ColourSplit) {
  auto rergb = fn<int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t)>("RERGB");
  int32_t r = -1, g = -1, b = -1;
  EXPECT_EQ(1, rergb(&r, &g, &b, 0));
  EXPECT_EQ(0, r + g + b);
  // Red sits in the low byte, green in the next and blue in the third: 64, 128 and 255.
  EXPECT_EQ(1, rergb(&r, &g, &b, 64 | 128 << 8 | 255 << 16));
  EXPECT_EQ(64, r);
  EXPECT_EQ(128, g);
  EXPECT_EQ(255, b);
  rergb(&r, &g, &b, 0x01FF0000);  // bits above blue stay in blue
  EXPECT_EQ(0x1FF, b);
}

TEST_F(Qrvd, SpectrumBlocks) {
  auto qrvclt = fn<Block>("QRVCLT");
  auto multiex = fn<int32_t (*)(const int32_t*)>("MULTIEx");
  int32_t block[256];
  std::fill(std::begin(block), std::end(block), -250);
  // All 256 entries of -250 become 250, and the count 256 comes back.
  EXPECT_EQ(256, qrvclt(block, 250));
  for (int32_t v : block) EXPECT_EQ(250, v);

  for (int i = 0; i < 256; ++i) block[i] = -1000 + i;
  // The values run from -1000 to -745, and -745 is the last entry, block[255].
  EXPECT_EQ(-745, multiex(block));

  block[0] = INT_MIN;  // the most negative integer stays as it is
  qrvclt(block, 1);
  EXPECT_EQ(INT_MIN, block[0]);
  EXPECT_EQ(0, qrvclt(block, 0));  // a zero divisor does not trap

  auto qrvclt2 = fn<int32_t (*)(int32_t*, int32_t, int32_t, int32_t*, int32_t*)>("QRVCLT2");
  int32_t out1 = 7, out2 = 7;
  block[0] = -500;
  // With -500 at block[0] and 250 as the second value, block[0] becomes 500 and out1 becomes 2,
  // which is 500 over 250.
  EXPECT_EQ(0, qrvclt2(block, 99, 250, &out1, &out2));
  EXPECT_EQ(500, block[0]);
  EXPECT_EQ(2, out1);
  EXPECT_EQ(0, out2);
}

TEST_F(Qrvd, CsvSaveAppendsAtMost255Bytes) {
  auto csvsave = fn<int32_t (*)(const char*, const char*)>("CSVSAVE");
  QTemporaryDir dir;
  const QByteArray path = (dir.path() + "/out.csv").toLocal8Bit();
  EXPECT_EQ(0, csvsave(path.constData(), "a,b\n"));
  // Of the 400 bytes passed, only the first 255 are appended after the earlier four.
  EXPECT_EQ(0, csvsave(path.constData(), QByteArray(400, 'x').constData()));
  QFile f(QString::fromLocal8Bit(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QByteArray("a,b\n") + QByteArray(255, 'x'), f.readAll());
  // A path in a folder that does not exist is reported as 1.
  EXPECT_EQ(1, csvsave((dir.path() + "/no/such/dir/x.csv").toLocal8Bit().constData(), "x"));
  // a device that is always full: the failed append is reported, not taken for written
  if (QFile::exists("/dev/full")) {
    EXPECT_EQ(1, csvsave("/dev/full", "a,b\n"));
  }
}
