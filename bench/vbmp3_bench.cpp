// Benchmark driver of the decoder library: timed WAVE decode, and playback with the analyzer
// polling 31 times a second (CPU share and peak memory).
//   vbmp3_bench decode IN.mp3 OUT.wav    prints the wall time of vbmp3_decodeWave
//   vbmp3_bench play IN.mp3 SECONDS      plays, reads wave and spectrum 31/s, prints CPU and RSS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "bench/common/ProcessUsage.h"
#include "platform/vbmp3/vbmp3.h"

namespace {

using Clock = std::chrono::steady_clock;

using qrv::bench::CpuSeconds;

// True when this process maps an FFmpeg library.
bool FfmpegMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/libav") != std::string::npos || line.find("/libsw") != std::string::npos)
      return true;
  return false;
}

int Decode(const char* in, const char* out) {
  Vbmp3InfoRecord info{};
  if (vbmp3_open(in, &info) != 1) return 1;
  const auto t0 = Clock::now();
  if (!vbmp3_decodeWave(out)) return 1;
  while (vbmp3_getState(nullptr) != 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  std::printf("decode_seconds %.3f length_seconds %d\n", wall, info.totalSeconds);
  return 0;
}

int Play(const char* in, int seconds) {
  Vbmp3InfoRecord info{};
  if (vbmp3_open(in, &info) != 1) return 1;
  vbmp3_play();
  const double cpu0 = CpuSeconds();
  const auto t0 = Clock::now();
  const auto period = std::chrono::microseconds(1000000 / 31);
  int32_t a[256], b[256];
  long frames = 0;
  auto next = t0;
  while (Clock::now() - t0 < std::chrono::seconds(seconds)) {
    vbmp3_getWave(a, b);
    vbmp3_getSpectrum(a, b);
    int32_t position = 0;
    if (frames % 31 == 0) vbmp3_getState(&position);
    ++frames;
    next += period;
    std::this_thread::sleep_until(next);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  const double cpu = CpuSeconds() - cpu0;
  int32_t position = 0;
  vbmp3_getState(&position);
  std::printf(
      "play_wall %.2f cpu_percent %.3f analyzer_frames %ld position %d peak_rss_mb %.1f "
      "ffmpeg_mapped %s\n",
      wall, 100.0 * cpu / wall, frames, position, qrv::bench::PeakRssKiB() / 1024.0,
      FfmpegMapped() ? "yes" : "no");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s decode IN OUT | play IN SECONDS\n", argv[0]);
    return 2;
  }
  vbmp3_init();
  int rc = 2;
  if (std::strcmp(argv[1], "decode") == 0) rc = Decode(argv[2], argv[3]);
  if (std::strcmp(argv[1], "play") == 0) rc = Play(argv[2], std::atoi(argv[3]));
  vbmp3_free();
  return rc;
}
