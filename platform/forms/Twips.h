// Twips, the screen measure of window positions: 15 twips to one pixel.
#pragma once

namespace qrv::forms {

inline constexpr int kTwipsPerPixel = 15;

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Whole pixels, rounded toward zero.
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

}  // namespace qrv::forms
