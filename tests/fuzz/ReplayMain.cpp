// Runs a fuzz target without libFuzzer, so that every build can run it as a test: each file of
// the folders (or the files) named on the command line, then a fixed number of deterministic
// mutations of them (bit flips, truncations, byte insertions). A crash ends the process, which
// fails the test; the input that crashed is written to "crash-input" in the working folder first.
//
//   replay_<target> [-mutations=N] [-seed=S] CORPUS_FOLDER_OR_FILE...
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kMaxInsert = 16;  // bytes one insertion adds at most

// What is running now, for the crash handler (which may only use async-signal-safe calls).
const Bytes* g_current = nullptr;
char g_what[512] = "";

void OnCrash(int signal) {
  const int out = open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out >= 0 && g_current) {
    [[maybe_unused]] const ssize_t written = write(out, g_current->data(), g_current->size());
    close(out);
  }
  [[maybe_unused]] const ssize_t said =
      write(STDERR_FILENO, g_what, strnlen(g_what, sizeof g_what));
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void RunOne(const Bytes& input, const char* what) {
  std::snprintf(g_what, sizeof g_what, "\ncrashed on %.400s (%zu bytes, written to crash-input)\n",
                what, input.size());
  g_current = &input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
  g_current = nullptr;
}

bool ReadFile(const std::filesystem::path& path, Bytes* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The seed files in name order, so that every run is the same.
bool CollectSeeds(const std::filesystem::path& path, std::vector<std::filesystem::path>* seeds) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    seeds->push_back(path);
    return true;
  }
  if (!std::filesystem::is_directory(path, error)) return false;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  seeds->insert(seeds->end(), files.begin(), files.end());
  return !error;
}

// One to three changes, each a bit flip, a truncation or an insertion of a few bytes.
Bytes Mutate(Bytes bytes, std::mt19937& random) {
  const unsigned changes = 1 + random() % 3;
  for (unsigned c = 0; c < changes; ++c) {
    switch (random() % 3) {
      case 0:
        if (!bytes.empty()) bytes[random() % bytes.size()] ^= uint8_t(1u << (random() % 8));
        break;
      case 1:
        bytes.resize(bytes.empty() ? 0 : random() % bytes.size());
        break;
      default: {
        const size_t at = random() % (bytes.size() + 1);
        Bytes insert(1 + random() % kMaxInsert);
        for (uint8_t& b : insert) b = uint8_t(random());
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), insert.begin(), insert.end());
        break;
      }
    }
  }
  return bytes;
}

bool Option(std::string_view arg, std::string_view name, unsigned long* value) {
  if (arg.substr(0, name.size()) != name) return false;
  *value = std::strtoul(std::string(arg.substr(name.size())).c_str(), nullptr, 10);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long mutations = 1000;
  unsigned long seed = 1;
  std::vector<std::filesystem::path> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (Option(arg, "-mutations=", &mutations) || Option(arg, "-seed=", &seed)) continue;
    if (!CollectSeeds(arg, &seeds)) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
      return 2;
    }
  }
  for (int s : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) std::signal(s, OnCrash);

  std::vector<Bytes> corpus;
  for (const auto& path : seeds) {
    Bytes bytes;
    if (!ReadFile(path, &bytes)) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], path.c_str());
      return 2;
    }
    RunOne(bytes, path.c_str());
    corpus.push_back(std::move(bytes));
  }
  if (corpus.empty()) corpus.emplace_back();

  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  char what[512];
  for (unsigned long m = 0; m < mutations; ++m) {
    const size_t from = m % corpus.size();
    std::snprintf(what, sizeof what, "mutation %lu of %s", m,
                  from < seeds.size() ? seeds[from].c_str() : "an empty input");
    RunOne(Mutate(corpus[from], random), what);
  }
  std::printf("%zu seeds and %lu mutations ran without a crash\n", seeds.size(), mutations);
  return 0;
}
