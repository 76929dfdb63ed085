// A tool for the tests: writes its arguments byte for byte, each followed by a NUL byte, to the
// file named by QRV_RECORD. It writes a file beside it first and renames it into place, so a
// reader sees the whole record or none.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* target = std::getenv("QRV_RECORD");
  if (target == nullptr) return 2;
  const std::string part = std::string(target) + ".part";
  std::FILE* file = std::fopen(part.c_str(), "wb");
  if (file == nullptr) return 1;
  for (int i = 1; i < argc; ++i) {
    std::fputs(argv[i], file);
    std::fputc('\0', file);
  }
  if (std::fclose(file) != 0) return 1;
  return std::rename(part.c_str(), target) == 0 ? 0 : 1;
}
