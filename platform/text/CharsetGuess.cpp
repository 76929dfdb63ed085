// Asks uchardet, loaded on first use, for the charset of a text.
#include "platform/text/CharsetGuess.h"

#include <uchardet/uchardet.h>

#include <QLibrary>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace qrv::text {
namespace {

// The detector's routines, bound once; all null when the library is missing.
struct Detector {
  decltype(&uchardet_new) create = nullptr;
  decltype(&uchardet_delete) destroy = nullptr;
  decltype(&uchardet_handle_data) feed = nullptr;
  decltype(&uchardet_data_end) finish = nullptr;
  decltype(&uchardet_get_charset) charset = nullptr;
  bool Complete() const { return create && destroy && feed && finish && charset; }
};

std::once_flag loadOnce;
Detector detector;
std::atomic<bool> loaded{false};

void LoadDetector() {
  // The library stays loaded for the life of the process (the QLibrary object only names it).
  QLibrary library(QStringLiteral("uchardet"), 0);
  if (!library.load()) {
    std::fprintf(stderr, "qrvplay: %s\n", qUtf8Printable(library.errorString()));
    return;
  }
  Detector found;
  found.create = reinterpret_cast<decltype(found.create)>(library.resolve("uchardet_new"));
  found.destroy = reinterpret_cast<decltype(found.destroy)>(library.resolve("uchardet_delete"));
  found.feed = reinterpret_cast<decltype(found.feed)>(library.resolve("uchardet_handle_data"));
  found.finish = reinterpret_cast<decltype(found.finish)>(library.resolve("uchardet_data_end"));
  found.charset =
      reinterpret_cast<decltype(found.charset)>(library.resolve("uchardet_get_charset"));
  if (!found.Complete()) return;
  detector = found;
  loaded = true;
}

}  // namespace

QByteArray CharsetGuess(QByteArrayView bytes) {
  std::call_once(loadOnce, LoadDetector);
  if (!detector.Complete()) return {};
  const std::unique_ptr<uchardet, decltype(detector.destroy)> handle(detector.create(),
                                                                     detector.destroy);
  if (!handle || detector.feed(handle.get(), bytes.data(), static_cast<size_t>(bytes.size())))
    return {};
  detector.finish(handle.get());
  return QByteArray(detector.charset(handle.get())).toUpper();
}

bool CharsetDetectorLoaded() { return loaded; }

}  // namespace qrv::text
