// libvbmp3.so loaded by name from the program folder; every routine forwards when loaded.
#include "player/engines/Vbmp3Library.h"

#include <algorithm>

#include "platform/loader/ResolveByName.h"
#include "player/startup/Mp3EngineInit.h"

namespace qrv::player {

using loader::ResolveByName;
namespace {

void Zero(std::int32_t* block) {
  if (block != nullptr) std::fill_n(block, 256, 0);
}

}  // namespace

bool Vbmp3Library::Load(const QString& folder) {
  if (Loaded()) return true;
  library_.setFileName(folder + QString::fromLatin1(kMp3LibraryFile));
  Routines routines;
  if (!library_.load() || !Resolve(routines)) {
    library_.unload();
    return false;
  }
  routines_ = routines;
  return true;
}

bool Vbmp3Library::Resolve(Routines& r) {
  QLibrary& l = library_;
  return ResolveByName(l, "vbmp3_init", r.init) && ResolveByName(l, "vbmp3_free", r.free) &&
         ResolveByName(l, "vbmp3_getVersion", r.getVersion) &&
         ResolveByName(l, "vbmp3_setDecodeOption", r.setDecodeOption) &&
         ResolveByName(l, "vbmp3_open", r.open) && ResolveByName(l, "vbmp3_play", r.play) &&
         ResolveByName(l, "vbmp3_stop", r.stop) && ResolveByName(l, "vbmp3_close", r.close) &&
         ResolveByName(l, "vbmp3_pause", r.pause) && ResolveByName(l, "vbmp3_restart", r.restart) &&
         ResolveByName(l, "vbmp3_getState", r.getState) && ResolveByName(l, "vbmp3_seek", r.seek) &&
         ResolveByName(l, "vbmp3_setStepPitch", r.setStepPitch) &&
         ResolveByName(l, "vbmp3_setLyricsFile", r.setLyricsFile) &&
         ResolveByName(l, "vbmp3_getLyrics", r.getLyrics) &&
         ResolveByName(l, "vbmp3_getWave", r.getWave) &&
         ResolveByName(l, "vbmp3_getSpectrum", r.getSpectrum);
}

void Vbmp3Library::vbmp3_init() {
  if (routines_.init) routines_.init();
}

void Vbmp3Library::vbmp3_free() {
  if (routines_.free) routines_.free();
}

std::int32_t Vbmp3Library::vbmp3_getVersion() {
  return routines_.getVersion ? routines_.getVersion() : 0;
}

std::int32_t Vbmp3Library::vbmp3_setDecodeOption(const Vbmp3DecodeOption& option) {
  return routines_.setDecodeOption ? routines_.setDecodeOption(&option) : 0;
}

std::int32_t Vbmp3Library::vbmp3_open(const char* fileName, Vbmp3InfoRecord& info) {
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
