// Numbers and value lists of skin files ("10/20/30/40/5").
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "player/skin/SkinNumber.h"

namespace qrv::player {

// A field is taken only when the whole of it is one decimal number: blanks or tabs around it, an
// optional sign, digits with an optional point (or a point then digits), and an optional exponent.
// So "" and "1.2.3" give nothing, while " 12.5 " and "-3e2" pass.
std::optional<std::int32_t> SkinNumber(QStringView field, std::int32_t min, std::int32_t max) {
  static const QRegularExpression kDecimal(
      QStringLiteral("^[ \\t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$"));
  if (!kDecimal.match(field).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = field.trimmed().toDouble(&ok);
  // An exponent too large for a double, such as "1e400", gives no finite value and is refused.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // For example, "2.5" gives 2 and "3.5" gives 4.
  const double whole = std::nearbyint(value);  // the default rounding mode: halves to even
  // The bounds are checked on the double, so the cast below only ever gets a value that fits.
  if (whole < min || whole > max) return std::nullopt;
  return static_cast<std::int32_t>(whole);
}

std::optional<std::int32_t> SkinNumber32(QStringView field) {
  return SkinNumber(field, std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max());
}

std::optional<std::int16_t> SkinNumber16(QStringView field) {
  const auto n = SkinNumber(field, std::numeric_limits<std::int16_t>::min(),
                            std::numeric_limits<std::int16_t>::max());
  // SkinNumber has already kept the value within 16 bits, so the cast is exact.
  if (!n) return std::nullopt;
  return static_cast<std::int16_t>(*n);
}

void ValueListParse(QStringView value, int count, std::int32_t* first, std::int32_t* second,
                    std::int32_t* third, std::int32_t* fourth, std::int16_t* fifth) {
  std::int32_t* const wide[] = {first, second, third, fourth};
  // A count above 5 is cut to 5; a count of 0 or less fills nothing.
  if (count > 5) count = 5;
  QStringView rest = value;
  for (int filled = 0; filled < count; ++filled) {
    const qsizetype slash = rest.indexOf(u'/');
    const QStringView field = slash < 0 ? rest : rest.left(slash);
    if (filled < 4) {
      if (std::int32_t* target = wide[filled]) {
        if (const auto n = SkinNumber32(field)) *target = *n;
      }
    } else if (fifth) {
      if (const auto n = SkinNumber16(field)) *fifth = *n;
    }
    // A list shorter than `count` stops here. For "10/x/30" with count 4, the first target gets
    // 10, the second stays unchanged, the third gets 30, and the fourth stays unchanged.
    if (slash < 0) break;
    // Fields after the `count`th are never read.
    rest = rest.mid(slash + 1);
  }
}

}  // namespace qrv::player
