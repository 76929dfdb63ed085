// The tag values that need reading beyond a plain text: ReplayGain texts, the gain that follows
// from them, and the one place where an 8-bit tag text without a declared encoding becomes text.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/tags/TagRecord.h"

namespace qrv::tags {

// A ReplayGain gain text ("-6.52 dB", "+1.2dB", "3") in dB; nullopt when it holds no number or an
// absurd one (beyond +-60 dB).
std::optional<double> GainOf(const QString& text);

// A ReplayGain peak text ("0.988553", "1.2") as a sample peak; nullopt when it holds no positive
// number.
std::optional<double> PeakOf(const QString& text);

enum class GainMode { Off = 0, Track = 1, Album = 2 };

// The linear factor the output applies for `mode`: 1 when off or when the tags carry no gain for
// it. Album mode falls back to the track's values and track mode to the album's. A peak lowers the
// factor so that the loudest sample stays at or below full scale.
double GainFactor(const TagRecord& record, GainMode mode);

// An 8-bit tag text that declares no encoding (an ID3v2 field marked Latin-1), as text.
QString FromTagLatin1(QByteArrayView bytes);

}  // namespace qrv::tags
