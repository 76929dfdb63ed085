// Numbers in skin files: decimal fields with blanks around them, fractions rounded, and value
// lists such as "10/20/30/40/5".
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace qrv::player {

// The whole number a skin field holds: blanks around it are allowed, a fraction is rounded to
// the nearest whole number (halves to even). Nothing for an empty field, letters, or a value
// outside [min, max].
std::optional<std::int32_t> SkinNumber(QStringView field, std::int32_t min, std::int32_t max);

// The same for 32-bit and 16-bit targets.
std::optional<std::int32_t> SkinNumber32(QStringView field);
std::optional<std::int16_t> SkinNumber16(QStringView field);

// Fills up to `count` (2..5) targets in order from a value list such as "10/20/30/40"; a field
// that is not a number, and a missing one, leaves its target unchanged. Null targets are
// skipped.
void ValueListParse(QStringView value, int count, std::int32_t* first, std::int32_t* second,
                    std::int32_t* third = nullptr, std::int32_t* fourth = nullptr,
                    std::int16_t* fifth = nullptr);

}  // namespace qrv::player
