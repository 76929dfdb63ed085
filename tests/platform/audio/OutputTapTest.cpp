// The tap of what the output played: which frames count as heard at a given moment, mono made
// stereo, and what is too old or was never played.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/OutputTap.h"

namespace qrv::audio {
namespace {

using namespace std::chrono_literals;
using Clock = OutputTap::Clock;

// `frames` stereo frames whose left sample is first + i and right sample -(first + i).
std::vector<float> Counting(int first, int frames) {
  std::vector<float> v;
  for (int i = 0; i < frames; ++i) {
    v.push_back(static_cast<float>(first + i));
    v.push_back(-static_cast<float>(first + i));
  }
  return v;
}

std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> left;
  for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

TEST(OutputTap, TheFramesHeardFollowTheClockThroughTheLastPeriod) {
  OutputTap tap;
  tap.Reset(1000);  // one frame a millisecond
  const Clock::time_point t0 = Clock::now();
  tap.Add(Counting(1, 100).data(), 100, 2, t0);
  tap.Add(Counting(101, 100).data(), 100, 2, t0 + 100ms);
  const struct {
    const char* when;
    Clock::duration since;  // after the second period began to be heard
    float last;             // the newest frame heard then
  } cases[] = {
      {"as the period begins", 0ms, 100.0f},
      {"in its middle", 40ms, 140.0f},
      {"after its end", 900ms, 200.0f},  // nothing newer was played
      {"before it (a clock going back)", -30ms, 100.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    std::vector<float> heard(2 * 4);
    tap.Heard(heard.data(), 4, t0 + 100ms + c.since);
    EXPECT_EQ(Left(heard), (std::vector<float>{c.last - 3, c.last - 2, c.last - 1, c.last}));
    EXPECT_EQ(heard[7], -c.last);  // the right channel stays the right one
  }
}

TEST(OutputTap, WhatWasNeverPlayedOrIsTooOldIsSilence) {
  OutputTap tap;
  tap.Reset(1000);
  const Clock::time_point t0 = Clock::now();
  std::vector<float> heard(2 * 8, 7.0f);
  tap.Heard(heard.data(), 8, t0);
  EXPECT_EQ(heard, std::vector<float>(2 * 8, 0.0f));  // nothing played yet

  tap.Add(Counting(1, 3).data(), 3, 2, t0);
  tap.Heard(heard.data(), 8, t0 + 1s);
  EXPECT_EQ(Left(heard), (std::vector<float>{0, 0, 0, 0, 0, 1, 2, 3}));

  // a period longer than the ring: only its newest frames are kept
  const int longer = OutputTap::kRingFrames + 10;
  tap.Add(Counting(1, longer).data(), longer, 2, t0 + 2s);
  std::vector<float> all(2 * OutputTap::kRingFrames);
  tap.Heard(all.data(), OutputTap::kRingFrames, t0 + 1h);
  EXPECT_EQ(all.front(), 11.0f);
  EXPECT_EQ(all[all.size() - 2], static_cast<float>(longer));
}

TEST(OutputTap, MonoIsHeardOnBothChannels) {
  OutputTap tap;
  tap.Reset(48000);
  const std::vector<float> mono{0.5f, -0.25f};
  tap.Add(mono.data(), 2, 1, Clock::now() - 1s);
  std::vector<float> heard(4);
  tap.Heard(heard.data(), 2, Clock::now());
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f}));
}

}  // namespace
}  // namespace qrv::audio
