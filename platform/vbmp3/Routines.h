// The MP3 decoder library's exported routines as a program binds them by name from
// libvbmp3.so (loader::kMp3LibraryFile): one table for every program that loads it.
#pragma once

#include "platform/loader/NamedLibrary.h"
#include "platform/vbmp3/vbmp3.h"

namespace qrv::vbmp3 {

struct Routines {
  decltype(&::vbmp3_init) init = nullptr;
  decltype(&::vbmp3_free) free = nullptr;
  decltype(&::vbmp3_getVersion) getVersion = nullptr;
  decltype(&::vbmp3_setDecodeOption) setDecodeOption = nullptr;
  decltype(&::vbmp3_open) open = nullptr;
  decltype(&::vbmp3_play) play = nullptr;
  decltype(&::vbmp3_stop) stop = nullptr;
  decltype(&::vbmp3_close) close = nullptr;
  decltype(&::vbmp3_pause) pause = nullptr;
  decltype(&::vbmp3_restart) restart = nullptr;
  decltype(&::vbmp3_getState) getState = nullptr;
  decltype(&::vbmp3_seek) seek = nullptr;
  decltype(&::vbmp3_setStepPitch) setStepPitch = nullptr;
  decltype(&::vbmp3_setLyricsFile) setLyricsFile = nullptr;
  decltype(&::vbmp3_getLyrics) getLyrics = nullptr;
  decltype(&::vbmp3_getWave) getWave = nullptr;
  decltype(&::vbmp3_getSpectrum) getSpectrum = nullptr;
  decltype(&::vbmp3_decodeWave) decodeWave = nullptr;
};

// Binds every routine by its exported name; the binder notes any that is missing.
inline void BindRoutines(loader::RoutineBinder& bind, Routines& r) {
  bind("vbmp3_init", r.init);
  bind("vbmp3_free", r.free);
  bind("vbmp3_getVersion", r.getVersion);
  bind("vbmp3_setDecodeOption", r.setDecodeOption);
  bind("vbmp3_open", r.open);
  bind("vbmp3_play", r.play);
  bind("vbmp3_stop", r.stop);
  bind("vbmp3_close", r.close);
  bind("vbmp3_pause", r.pause);
  bind("vbmp3_restart", r.restart);
  bind("vbmp3_getState", r.getState);
  bind("vbmp3_seek", r.seek);
  bind("vbmp3_setStepPitch", r.setStepPitch);
  bind("vbmp3_setLyricsFile", r.setLyricsFile);
  bind("vbmp3_getLyrics", r.getLyrics);
  bind("vbmp3_getWave", r.getWave);
  bind("vbmp3_getSpectrum", r.getSpectrum);
  bind("vbmp3_decodeWave", r.decodeWave);
}

}  // namespace qrv::vbmp3
