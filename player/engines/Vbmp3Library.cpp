// libvbmp3.so loaded by name from the program folder; every routine forwards when loaded.
#include "player/engines/Vbmp3Library.h"

#include <algorithm>

#include "platform/loader/LibraryFiles.h"

namespace qrv::player {
namespace {

// Fills one 256-value block, the size every wave and spectrum block has. A null block is skipped.
void Zero(std::int32_t* block) {
  if (block != nullptr) std::fill_n(block, 256, 0);
}

}  // namespace

Vbmp3Library::Vbmp3Library() : library_(loader::kMp3LibraryFile) {}

bool Vbmp3Library::Load(const QString& folder) {
  // As with the helper library, a loaded library returns true without loading again.
  return Loaded() || library_.Load(folder, routines_, vbmp3::BindRoutines);
}

void Vbmp3Library::vbmp3_init() {
  // Each wrapper tests its own routine pointer rather than Loaded(), so any routine left null is
  // skipped on its own.
  if (routines_.init) routines_.init();
}

void Vbmp3Library::vbmp3_free() {
  if (routines_.free) routines_.free();
}

std::int32_t Vbmp3Library::vbmp3_getVersion() {
  return routines_.getVersion ? routines_.getVersion() : 0;
}

std::int32_t Vbmp3Library::vbmp3_setDecodeOption(const Vbmp3DecodeOption& option) {
  // The record is passed by address.
  return routines_.setDecodeOption ? routines_.setDecodeOption(&option) : 0;
}

std::int32_t Vbmp3Library::vbmp3_open(const char* fileName, Vbmp3InfoRecord& info) {
  // The record is zeroed first, so a caller sees zeros when the library is not loaded or the
  // routine fills nothing.
  info = Vbmp3InfoRecord{};
  return routines_.open ? routines_.open(fileName, &info) : 0;
}

void Vbmp3Library::vbmp3_play() {
  if (routines_.play) routines_.play();
}

void Vbmp3Library::vbmp3_stop() {
  if (routines_.stop) routines_.stop();
}

void Vbmp3Library::vbmp3_close() {
  if (routines_.close) routines_.close();
}

void Vbmp3Library::vbmp3_pause() {
  if (routines_.pause) routines_.pause();
}

void Vbmp3Library::vbmp3_restart() {
  if (routines_.restart) routines_.restart();
}

std::int32_t Vbmp3Library::vbmp3_getState(std::int32_t& position) {
  // Position is 0 unless the routine writes it.
  position = 0;
  return routines_.getState ? routines_.getState(&position) : 0;
}

void Vbmp3Library::vbmp3_seek(std::int32_t seconds) {
  if (routines_.seek) routines_.seek(seconds);
}

void Vbmp3Library::vbmp3_setStepPitch(std::int32_t speed, std::int32_t pieceTenMs) {
  if (routines_.setStepPitch) routines_.setStepPitch(speed, pieceTenMs);
}

std::int32_t Vbmp3Library::vbmp3_setLyricsFile(const char* fileName) {
  return routines_.setLyricsFile ? routines_.setLyricsFile(fileName) : 0;
}

std::int32_t Vbmp3Library::vbmp3_getLyrics(Vbmp3LyricsRecord& lyrics) {
  lyrics = Vbmp3LyricsRecord{};
  return routines_.getLyrics ? routines_.getLyrics(&lyrics) : 0;
}

void Vbmp3Library::vbmp3_getWave(std::int32_t* left, std::int32_t* right) {
  // Both blocks are zeroed before the routine runs, so an unloaded library yields silence. Each
  // non-null pointer must hold 256 values.
  Zero(left);
  Zero(right);
  if (routines_.getWave) routines_.getWave(left, right);
}

void Vbmp3Library::vbmp3_getSpectrum(std::int32_t* left, std::int32_t* right) {
  Zero(left);
  Zero(right);
  if (routines_.getSpectrum) routines_.getSpectrum(left, right);
}

}  // namespace qrv::player
