// libFuzzer target: vbmp3_open, and a decode to WAVE when it opens, on arbitrary file bytes.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/vbmp3/vbmp3.h"

namespace {

// A private folder for the input and output files of one fuzzing process.
struct Scratch {
  Scratch() {
    char pattern[] = "/tmp/vbmp3-fuzz-XXXXXX";
    if (mkdtemp(pattern)) folder = pattern;
    vbmp3_init();
  }
  ~Scratch() {
    vbmp3_free();
    std::remove(input().c_str());
    std::remove(output().c_str());
    rmdir(folder.c_str());
  }
  std::string input() const { return folder + "/in.mp3"; }
  std::string output() const { return folder + "/out.wav"; }
  std::string folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  std::FILE* f = std::fopen(scratch.input().c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  Vbmp3InfoRecord info{};
  if (vbmp3_open(scratch.input().c_str(), &info) == 1 &&
      vbmp3_decodeWave(scratch.output().c_str())) {
    // Decoding runs on the library's thread; a hang shows up as libFuzzer's timeout.
    while (vbmp3_getState(nullptr) != 0)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  vbmp3_close();
  return 0;
}
