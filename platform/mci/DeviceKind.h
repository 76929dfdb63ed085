// The device types this layer drives and how a file picks one by its extension.
#pragma once

#include <QString>

namespace qrv::mci {

inline constexpr char kSequencer[] = "sequencer";
inline constexpr char kWaveAudio[] = "waveaudio";
inline constexpr char kAviVideo[] = "avivideo";
inline constexpr char kCdAudio[] = "cdaudio";

// True for "sequencer", "waveaudio", "avivideo" and "cdaudio" (given in lower case).
bool IsDeviceType(const QString& lowerName);

// The device type for a file by its extension (case-insensitive): .mid .midi .rmi .kar ->
// sequencer, .wav -> waveaudio, .avi -> avivideo, .cue -> cdaudio. Empty when none fits.
QString DeviceTypeForFile(const QString& path);

}  // namespace qrv::mci
