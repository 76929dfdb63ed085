// Decodes a file with the `mpg123` command-line player, the reference the decoder library's
// MPEG audio output is compared with.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "support/vbmp3/ReferenceDecode.h"

namespace qrv::test {

// A 16-bit stereo WAVE file of music-like sound to encode: a sweep on the left, a chord with a
// little noise on the right, so that both channels differ and every band carries something.
QByteArray MusicWave(int rate, double seconds);

// Runs `program` with `args`; true when it ran and exited with 0.
bool RunTool(const QString& program, const QStringList& args);

// True when the command `name` is on the PATH.
bool HaveTool(const char* name);

// Skips the test with the reason when the command `name` is missing.
#define QRV_NEED_TOOL(name)                     \
  if (!::qrv::test::HaveTool(name))             \
  GTEST_SKIP() << name << " is not installed: " \
               << "the test makes or checks its files with it"

// What `mpg123 -w` writes: 16-bit samples at the file's rate and channels. Empty (rate 0) when
// the command fails.
struct Mpg123Wave {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved
};
Mpg123Wave Mpg123Decode16(const QString& path);

// The same decode in 32-bit float samples (`mpg123 -e f32`), as the library plays them.
ReferencePcm Mpg123DecodeFloat(const QString& path);

}  // namespace qrv::test
