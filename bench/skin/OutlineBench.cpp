// Benchmark: the shaped window's outline from a face picture with many key-colour runs.
// Usage: bench_outline [SIZE] (default 800) builds the outline of a SIZE x SIZE checker board of
// key colour and face colour, the worst case of runs per pixel. Prints the first (fresh memory,
// as at the player's start), the fastest and the median of 7 builds, and the median processor
// time, against the goal, and checks the outline against the key-colour rule.
#include <time.h>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "player/skin/rISYON.h"

namespace {

constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kFace = qRgb(40, 40, 60);

QImage CheckerBoard(int size) {
  QImage picture(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size; ++x) row[x] = (x + y) % 2 == 0 ? kKey : kFace;
  }
  return picture;
}

// Every pixel of the cut width is in the outline exactly when it is not of the key colour. The
// rectangles are painted into a map (asking the region pixel by pixel takes far too long).
bool KeyRuleHolds(const QImage& picture, const QRegion& region) {
  const int width = picture.width() / 4 * 4;
  std::vector<char> shown(static_cast<std::size_t>(picture.width()) * picture.height(), 0);
  for (const QRect& rect : region) {
    if (rect.left() < 0 || rect.top() < 0 || rect.right() >= width ||
        rect.bottom() >= picture.height())
      return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) {
        char& pixel = shown[static_cast<std::size_t>(y) * picture.width() + x];
        if (pixel) return false;  // rectangles overlap
        pixel = 1;
      }
  }
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < width; ++x)
      if ((shown[static_cast<std::size_t>(y) * picture.width() + x] != 0) ==
          (picture.pixel(x, y) == kKey))
        return false;
  return true;
}

}  // namespace

// The processor time this thread has used, in milliseconds: on a busy machine the wall clock
// counts the waits for a core too.
double ThreadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  const int size = argc > 1 ? std::max(4, std::atoi(argv[1])) : 800;
  const QImage picture = CheckerBoard(size);
  std::vector<double> wall;
  std::vector<double> cpu;
  std::optional<qrv::player::rISYON::Outline> outline;
  for (int round = 0; round < 7; ++round) {
    outline.reset();
    QElapsedTimer timer;
    const double cpuStart = ThreadCpuMs();
    timer.start();
    outline = qrv::player::rISYON::OutlineBuild(picture);
    wall.push_back(timer.nsecsElapsed() / 1e6);
    cpu.push_back(ThreadCpuMs() - cpuStart);
  }
  const double first = wall.front();  // fresh memory, as at the player's start
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  std::printf("outline of a %dx%d checker board: %d rectangles, %d batches\n", size, size,
              outline ? outline->region.rectCount() : 0, outline ? outline->batches : 0);
  std::printf(
      "time: first %.1f ms, fastest %.1f ms, median %.1f ms; processor time: median %.1f ms\n",
      first, wall.front(), wall[wall.size() / 2], cpu[cpu.size() / 2]);
  std::printf("goal: well under 100 ms for 800x800\n");
  if (!outline || !KeyRuleHolds(picture, outline->region)) {
    std::printf("the outline does not follow the key colour\n");
    return 1;
  }
  return 0;
}
