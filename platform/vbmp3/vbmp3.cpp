// The exported C routines of the decoder library; each forwards to the engine. The routines that
// set up or open a file make the engine; the others act on it when there is one and otherwise
// answer as a library with no file open.
#include "platform/vbmp3/vbmp3.h"

#include <string>

#include "platform/vbmp3/Library.h"

using qrv::vbmp3::Library;

namespace {

// Reported by vbmp3_getVersion as the version times 100.
constexpr int32_t kVersion = 164;

// A null name gives an empty path instead of constructing a std::string from null.
std::string PathOf(const char* name) { return name ? std::string(name) : std::string(); }

}  // namespace

// These checks pin the record sizes and field offsets that callers of the C routines rely on. A
// layout change in the record header stops the build.
static_assert(sizeof(Vbmp3DecodeOption) == 12);
static_assert(sizeof(Vbmp3InfoRecord) == 272);
static_assert(offsetof(Vbmp3InfoRecord, totalSeconds) == 268);
static_assert(sizeof(Vbmp3LyricsRecord) == 644);
static_assert(offsetof(Vbmp3LyricsRecord, current) == 260);

extern "C" {

// Only marks the library ready. The engine is made later by the first routine that calls Made.
void vbmp3_init(void) { Library::Instance().Init(); }

void vbmp3_free(void) { Library::Instance().Free(); }

int32_t vbmp3_getVersion(void) { return kVersion; }

int32_t vbmp3_setDecodeOption(const Vbmp3DecodeOption* option) {
  // Made returns null before init or after free, so the option is refused and 0 returned then.
  auto engine = Library::Instance().Made();
  return engine && option && engine->SetDecodeOption(*option) ? 1 : 0;
}

int32_t vbmp3_open(const char* fileName, Vbmp3InfoRecord* info) {
  auto engine = Library::Instance().Made();
  if (!engine || !fileName) {
    // A zeroed record leaves totalSeconds at 0, as the header promises for a failed open.
    if (info) *info = Vbmp3InfoRecord{};
    return 0;
  }
  return engine->Open(PathOf(fileName), info) ? 1 : 0;
}

void vbmp3_play(void) {
  // Current never makes an engine. With none, these routines do nothing.
  if (auto engine = Library::Instance().Current()) engine->Play();
}

void vbmp3_stop(void) {
  if (auto engine = Library::Instance().Current()) engine->Stop();
}

void vbmp3_close(void) {
  if (auto engine = Library::Instance().Current()) engine->Close();
}

void vbmp3_pause(void) {
  if (auto engine = Library::Instance().Current()) engine->Pause();
}

void vbmp3_restart(void) {
  if (auto engine = Library::Instance().Current()) engine->Restart();
}

int32_t vbmp3_getState(int32_t* position) {
  auto engine = Library::Instance().Current();
  int where = 0;
  // With no engine the answer is state 0 and position 0, as for a library with nothing open.
  const int state = engine ? engine->State(&where) : 0;
  if (position) *position = where;
  return state;
}

void vbmp3_seek(int32_t seconds) {
  if (auto engine = Library::Instance().Current()) engine->Seek(seconds);
}

void vbmp3_setStepPitch(int32_t speed, int32_t pieceTenMs) {
  // Made is used, so a fast forward setting given before the first open reaches the engine made
  // now.
  if (auto engine = Library::Instance().Made()) engine->SetStepPitch(speed, pieceTenMs);
}

int32_t vbmp3_setLyricsFile(const char* fileName) {
  auto engine = Library::Instance().Made();
  return engine && fileName && engine->SetLyricsFile(PathOf(fileName)) ? 1 : 0;
}

int32_t vbmp3_getLyrics(Vbmp3LyricsRecord* lyrics) {
  auto engine = Library::Instance().Current();
  return engine && engine->Lyrics(lyrics) ? 1 : 0;
}

void vbmp3_getWave(int32_t* left, int32_t* right) {
  if (auto engine = Library::Instance().Current()) {
    engine->Wave(left, right);
    return;
  }
  // Each non-null array must hold 256 values. The two pointers are checked separately.
  for (int i = 0; i < 256; ++i) {
    if (left) left[i] = 0;
    if (right) right[i] = 0;
  }
}

void vbmp3_getSpectrum(int32_t* left, int32_t* right) {
  if (auto engine = Library::Instance().Current()) {
    engine->Spectrum(left, right);
    return;
  }
  for (int i = 0; i < 256; ++i) {
    if (left) left[i] = 0;
    if (right) right[i] = 0;
  }
}

int32_t vbmp3_decodeWave(const char* outputFileName) {
  auto engine = Library::Instance().Current();
  return engine && outputFileName && engine->DecodeWave(PathOf(outputFileName)) ? 1 : 0;
}

}  // extern "C"
