// Decodes a file with the `mpg123` command-line player (see Mpg123Reference.h).
#include "support/vbmp3/Mpg123Reference.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>

namespace qrv::test {
namespace {

// The sample rate and channel count from the "fmt " chunk, and the raw sample bytes of the "data"
// chunk.
struct RawWave {
  int rate = 0;
  int channels = 0;
  QByteArray data;
};

// The format and data chunks of a RIFF WAVE file, walking its chunks.
RawWave ParseWave(const QByteArray& b) {
  RawWave w;
  // Anything shorter than 12 bytes or without the RIFF and WAVE marks yields zero rate, zero
  // channels and no data.
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return w;
  // Copies four bytes at `at` into a 32-bit value as the host reads them.
  auto u32 = [&](qsizetype at) {
    uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
  };
  // Each chunk begins with an 8-byte header: a four-letter id, then its 32-bit size.
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const uint32_t size = u32(at + 4);
    // In the fmt chunk the channel count sits 10 bytes from the chunk start and the rate 12 bytes
    // from it.
    if (b.mid(at, 4) == "fmt " && at + 16 <= b.size()) {
      uint16_t channels;
      std::memcpy(&channels, b.constData() + at + 10, 2);
      w.channels = channels;
      w.rate = static_cast<int>(u32(at + 12));
    } else if (b.mid(at, 4) == "data") {
      // a header written before the length was known may say more than there is
      w.data = b.mid(at + 8, std::min<qsizetype>(size, b.size() - at - 8));
      return w;
    }
    // Chunks are padded to an even size, so a chunk of size 5 puts the next one 8 + 5 + 1 = 14
    // bytes further on.
    at += 8 + size + (size & 1);
  }
  // Without a data chunk the result is empty, even when a fmt chunk was read.
  return {};
}

// Has mpg123 write a WAVE file into a temporary folder, which is removed once the function
// returns. A timeout of 120 s or a nonzero exit gives an empty result.
RawWave RunMpg123(const QString& path, const QStringList& encoding) {
  QTemporaryDir dir;
  const QString out = dir.filePath("reference.wav");
  QProcess p;
  p.start("mpg123", QStringList{"-q"} + encoding + QStringList{"-w", out, path});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
  QFile f(out);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return ParseWave(f.readAll());
}

}  // namespace

// Music-like sound to encode: a sweep on the left, a chord with a little noise on the right,
// so that both channels differ and every band carries something.
QByteArray MusicWave(int rate, double seconds) {
  const int frames = static_cast<int>(rate * seconds);
  QByteArray data;
  data.reserve(frames * 4);
  uint32_t noise = 12345;
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / rate;
    // The phase 200t + 900t² gives a frequency of 200 + 1800t Hz, so the sweep reaches 2000 Hz at
    // 1 s.
    const double sweep = 0.5 * std::sin(2 * M_PI * (200 * t + 900 * t * t));
    // A fixed seed makes the noise, and so the whole wave, the same on every run.
    noise = noise * 1664525u + 1013904223u;
    const double chord = 0.2 * std::sin(2 * M_PI * 330 * t) + 0.2 * std::sin(2 * M_PI * 495 * t) +
                         0.05 * (int32_t(noise) / 2147483648.0);
    for (const double v : {sweep, chord}) {
      // Peaks stay within 16 bits: the sweep reaches 0.5 and the chord at most 0.45.
      const auto s = static_cast<int16_t>(std::lround(v * 32767));
      data += char(s & 0xFF);
      data += char((s >> 8) & 0xFF);
    }
  }
  auto le32 = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
  auto le16 = [](uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
  // Builds a 44-byte PCM header: 2 channels, 16 bits, block align 4, byte rate rate × 4. One
  // second at 44100 Hz gives 176400 data bytes.
  return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(2) + le32(rate) +
         le32(rate * 4) + le16(4) + le16(16) + "data" + le32(data.size()) + data;
}

// True only when the program exits normally with code 0 within 120 s.
bool RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool HaveTool(const char* name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

Mpg123Wave Mpg123Decode16(const QString& path) {
  const RawWave raw = RunMpg123(path, {});
  Mpg123Wave w{raw.rate, raw.channels, {}};
  // Two bytes per sample, interleaved as the file holds them; an odd trailing byte is dropped.
  w.samples.resize(static_cast<size_t>(raw.data.size()) / 2);
  std::memcpy(w.samples.data(), raw.data.constData(), w.samples.size() * 2);
  return w;
}

ReferencePcm Mpg123DecodeFloat(const QString& path) {
  // "-e f32" asks for 32-bit float output, so each sample takes four bytes.
  const RawWave raw = RunMpg123(path, {"-e", "f32"});
  ReferencePcm pcm;
  pcm.rate = raw.rate;
  pcm.channels = raw.channels;
  pcm.samples.resize(static_cast<size_t>(raw.data.size()) / 4);
  std::memcpy(pcm.samples.data(), raw.data.constData(), pcm.samples.size() * 4);
  return pcm;
}

}  // namespace qrv::test
