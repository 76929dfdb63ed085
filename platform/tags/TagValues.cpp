// ReplayGain texts and factors, and the reading of undeclared 8-bit tag texts.
#include "platform/tags/TagValues.h"

#include "platform/id3/Id3TextRule.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace qrv::tags {
namespace {

constexpr double kGainLimitDb = 60.0;

// The leading decimal number of `text`, after blanks; "," is taken as a decimal point too.
std::optional<double> LeadingNumber(const QString& text) {
  // An optional sign, then digits with an optional fraction, or a fraction alone. Text after the
  // number is ignored: " -6,52 dB" gives "-6,52" and so -6.52, while "dB" alone does not match.
  static const QRegularExpression number(
      QStringLiteral(R"(^\s*([+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+)))"));
  const QRegularExpressionMatch match = number.match(text);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = match.captured(1).replace(u',', u'.').toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> GainOf(const QString& text) {
  const std::optional<double> gain = LeadingNumber(text);
  // The limit is inclusive: -60 is accepted and -60.1 is rejected.
  if (!gain || std::abs(*gain) > kGainLimitDb) return std::nullopt;
  return gain;
}

std::optional<double> PeakOf(const QString& text) {
  const std::optional<double> peak = LeadingNumber(text);
  if (!peak || *peak <= 0.0) return std::nullopt;
  return peak;
}

double GainFactor(const TagRecord& record, GainMode mode) {
  if (mode == GainMode::Off) return 1.0;
  struct Values {
    std::optional<double> gain, peak;
  };
  const Values track{record.trackGain, record.trackPeak};
  const Values album{record.albumGain, record.albumPeak};
  const Values& wanted = mode == GainMode::Album ? album : track;
  const Values& other = mode == GainMode::Album ? track : album;
  // The other mode's values are used only when the wanted gain is missing, and its peak comes with
  // it.
  const Values& used = wanted.gain ? wanted : other;
  if (!used.gain) return 1.0;
  // dB to linear: -6.02 dB gives about 0.5.
  double factor = std::pow(10.0, *used.gain / 20.0);
  // With +6 dB the factor is about 1.995; a peak of 0.8 would reach 1.596, so the factor becomes
  // 1/0.8 = 1.25. A peak without a gain changes nothing.
  if (used.peak && *used.peak * factor > 1.0) factor = 1.0 / *used.peak;
  return factor;
}

QString FromTagLatin1(QByteArrayView bytes) { return id3::DecodeId3Latin1(bytes); }

}  // namespace qrv::tags
