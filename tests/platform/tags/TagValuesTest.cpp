// ReplayGain texts as taggers write them, and the factor the output applies for each choice.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tags/TagValues.h"

namespace qrv::tags {
namespace {

TEST(TagValues, GainAndPeakTextsAsTaggersWriteThem) {
  const struct {
    const char* text;
    std::optional<double> gain, peak;
  } cases[] = {
      {"-6.52 dB", -6.52, std::nullopt},  // a negative number is no peak
      {"+1.25 dB", 1.25, 1.25},
      {"  3dB", 3.0, 3.0},
      {"0.988553", 0.988553, 0.988553},
      {"-0,5 dB", -0.5, std::nullopt},  // a comma as the decimal point
      {".5", 0.5, 0.5},
      {"0", 0.0, std::nullopt},  // a zero peak would divide by zero
      {"", std::nullopt, std::nullopt},
      {"dB -3", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"-99 dB", std::nullopt, std::nullopt},  // beyond any real gain
      {"1e400", 1.0, 1.0},                     // the number ends at the "e"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GainOf(QString::fromUtf8(c.text)), c.gain);
    EXPECT_EQ(PeakOf(QString::fromUtf8(c.text)), c.peak);
  }
}

double Db(double db) { return std::pow(10.0, db / 20.0); }

TEST(TagValues, FactorByChoiceWithFallbackAndClippingPrevention) {
  TagRecord both;
  both.trackGain = -6.0;
  both.trackPeak = 0.9;
  both.albumGain = 2.5;
  both.albumPeak = 0.5;
  TagRecord trackOnly;
  trackOnly.trackGain = 6.0;  // loud enough that the peak must limit it
  trackOnly.trackPeak = 0.8;
  TagRecord noPeak;
  noPeak.albumGain = 3.0;
  const struct {
    const char* name;
    const TagRecord& record;
    GainMode mode;
    double factor;
  } cases[] = {
      {"off", both, GainMode::Off, 1.0},
      {"track", both, GainMode::Track, Db(-6.0)},
      {"album", both, GainMode::Album, Db(2.5)},
      {"album falls back to track, its peak limits", trackOnly, GainMode::Album, 1.0 / 0.8},
      {"track falls back to album", noPeak, GainMode::Track, Db(3.0)},
      {"no gain at all", TagRecord{}, GainMode::Track, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GainFactor(c.record, c.mode), c.factor, 1e-9);
  }
  // a peak that stays below full scale after the gain changes nothing
  TagRecord quiet;
  quiet.trackGain = -10.0;
  quiet.trackPeak = 2.0;
  EXPECT_NEAR(GainFactor(quiet, GainMode::Track), Db(-10.0), 1e-9);
}

}  // namespace
}  // namespace qrv::tags
