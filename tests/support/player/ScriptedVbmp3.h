// The MP3 decoder library's routines for tests: a scripted state, position, wave block and
// spectrum, and a record of the calls that change something.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "player/engines/Vbmp3Routines.h"

namespace qrv::test {

class ScriptedVbmp3 final : public player::Vbmp3Routines {
 public:
  void vbmp3_init() override { calls << QStringLiteral("init"); }
  void vbmp3_free() override { calls << QStringLiteral("free"); }
  std::int32_t vbmp3_getVersion() override { return version; }
  std::int32_t vbmp3_setDecodeOption(const Vbmp3DecodeOption& option) override {
    calls << QStringLiteral("setDecodeOption(%1,%2,%3)")
                 .arg(option.reduction)
                 .arg(option.convertToMono)
                 .arg(option.freqLimit);
    return optionAnswer;
  }
  std::int32_t vbmp3_open(const char* fileName, Vbmp3InfoRecord& info) override {
    calls << QStringLiteral("open(%1)").arg(QString::fromUtf8(fileName));
    info = Vbmp3InfoRecord{};
    info.totalSeconds = totalSeconds;
    return totalSeconds > 0 ? 1 : 0;
  }
  void vbmp3_play() override { calls << QStringLiteral("play"); }
  void vbmp3_stop() override { calls << QStringLiteral("stop"); }
  void vbmp3_close() override { calls << QStringLiteral("close"); }
  void vbmp3_pause() override { calls << QStringLiteral("pause"); }
  void vbmp3_restart() override { calls << QStringLiteral("restart"); }
  std::int32_t vbmp3_getState(std::int32_t& where) override {
    where = position;
    return state;
  }
  void vbmp3_seek(std::int32_t seconds) override {
    calls << QStringLiteral("seek(%1)").arg(seconds);
  }
  void vbmp3_setStepPitch(std::int32_t speed, std::int32_t piece) override {
    calls << QStringLiteral("setStepPitch(%1,%2)").arg(speed).arg(piece);
  }
  std::int32_t vbmp3_setLyricsFile(const char* fileName) override {
    calls << QStringLiteral("setLyricsFile(%1)").arg(QString::fromUtf8(fileName));
    return lyricsAnswer;
  }
  std::int32_t vbmp3_getLyrics(Vbmp3LyricsRecord& lyrics) override {
    lyrics = Vbmp3LyricsRecord{};
    return 0;
  }
  void vbmp3_getWave(std::int32_t* left, std::int32_t* right) override {
    ++waveCalls;
    std::copy(wave[0].begin(), wave[0].end(), left);
    std::copy(wave[1].begin(), wave[1].end(), right);
  }
  void vbmp3_getSpectrum(std::int32_t* left, std::int32_t* right) override {
    ++spectrumCalls;
    std::copy(spectrum[0].begin(), spectrum[0].end(), left);
    std::copy(spectrum[1].begin(), spectrum[1].end(), right);
  }

  QStringList calls;              // calls that change something, in order
  std::int32_t state = 0;         // what getState answers
  std::int32_t position = 0;      // the position getState reports
  std::int32_t totalSeconds = 0;  // the length open reports
  std::int32_t optionAnswer = 1;  // setDecodeOption's answer
  std::int32_t lyricsAnswer = 0;  // setLyricsFile's answer
  std::int32_t version = 164;
  using Block = std::array<std::int32_t, 256>;
  std::array<Block, 2> wave{};      // left and right block getWave hands out
  std::array<Block, 2> spectrum{};  // left and right block getSpectrum hands out
  int waveCalls = 0;
  int spectrumCalls = 0;
};

}  // namespace qrv::test
