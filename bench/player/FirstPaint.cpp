// Starts a program and reports when its window, found by a part of its title, is mapped and first
// painted.
//
//   qrv_first_paint [--keep] [--timeout MS] TITLE -- PROGRAM [ARGS...]
//
// The clock starts just before the program is executed. It watches the X server itself: every
// top-level window created gets a DAMAGE object, so the first rendering the server does into the
// titled window after it is mapped is the moment its first picture is on the screen. Prints one
// line "pid=P mapped_ms=M painted_ms=T" (the program's own output goes to stderr). Without --keep
// the program is ended (SIGTERM) afterwards; with it the program keeps running for further
// measurements. Exit status 1 when the window does not show in time or the program ends first, 2 on
// bad use or without an X display.
#include <poll.h>
#include <signal.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Requests and event of the DAMAGE extension (version 1.1), sent raw so no extra headers are
// needed.
constexpr std::uint8_t kDamageQueryVersion = 0;
constexpr std::uint8_t kDamageCreate = 1;
constexpr std::uint8_t kReportNonEmpty = 3;  // one event when the damage becomes non-empty

xcb_extension_t& DamageExtension() {
  static xcb_extension_t extension = {"DAMAGE", 0};
  return extension;
}

unsigned SendRaw(xcb_connection_t* connection, std::uint8_t opcode, void* body, std::size_t size,
                 bool isVoid) {
  iovec parts[4];
  parts[2].iov_base = body;
  parts[2].iov_len = size;
  parts[3].iov_base = nullptr;
  parts[3].iov_len = -size & 3;
  const xcb_protocol_request_t request = {2, &DamageExtension(), opcode,
                                          static_cast<std::uint8_t>(isVoid ? 1 : 0)};
  return xcb_send_request(connection, 0, parts + 2, &request);
}

// The first event code of DAMAGE, or -1 when the server lacks it.
int DamageInit(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection, &DamageExtension());
  if (data == nullptr || !data->present) return -1;
  struct {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t clientMajor, clientMinor;
  } query = {0, 0, 0, 1, 1};
  const unsigned sequence = SendRaw(connection, kDamageQueryVersion, &query, sizeof query, false);
  std::free(xcb_wait_for_reply(connection, sequence, nullptr));
  return data->first_event;
}

void DamageWatch(xcb_connection_t* connection, xcb_window_t window) {
  struct {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t damage, drawable;
    std::uint8_t level, pad[3];
  } create = {0, 0, 0, xcb_generate_id(connection), window, kReportNonEmpty, {}};
  SendRaw(connection, kDamageCreate, &create, sizeof create, true);
}

std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window) {
  const auto cookie =
      xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply) return {};
  const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(text, xcb_get_property_value_length(reply.get()));
}

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

struct Options {
  bool keep = false;
  int timeoutMs = 10000;
  std::string title;
  char** program = nullptr;
};

bool OptionsRead(int argc, char** argv, Options* options) {
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--keep") == 0) {
      options->keep = true;
    } else if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
      options->timeoutMs = std::atoi(argv[++i]);
    } else {
      options->title = argv[i];
    }
  }
  if (i + 1 >= argc || options->title.empty()) return false;
  options->program = argv + i + 1;
  return true;
}

// What the watch saw; negative times when it did not happen.
struct Sighting {
  double mappedMs = -1;
  double paintedMs = -1;
};

// Follows the server's events until the titled window is painted, the time is up or the
// program ends.
Sighting Watch(xcb_connection_t* connection, int damageEvent, const Options& options, pid_t pid,
               double startMs) {
  Sighting seen;
  xcb_window_t window = XCB_NONE;
  pollfd fd = {xcb_get_file_descriptor(connection), POLLIN, 0};
  while (seen.paintedMs < 0 && NowMs() - startMs < options.timeoutMs) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (event == nullptr) {
      if (xcb_connection_has_error(connection)) break;
      poll(&fd, 1, 20);
      continue;
    }
    const double at = NowMs();
    const int type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      DamageWatch(connection, reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
      xcb_flush(connection);
    } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
      const xcb_window_t mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      if (WindowTitle(connection, mapped).find(options.title) != std::string::npos) {
        window = mapped;
        seen.mappedMs = at - startMs;
      }
    } else if (type == damageEvent && window != XCB_NONE) {
      // DamageNotify: level, sequence, drawable at byte 4
      xcb_window_t drawable;
      std::memcpy(&drawable, reinterpret_cast<const char*>(event) + 4, sizeof drawable);
      if (drawable == window) seen.paintedMs = at - startMs;
    }
    std::free(event);
  }
  return seen;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!OptionsRead(argc, argv, &options)) {
    std::fprintf(stderr, "usage: %s [--keep] [--timeout MS] TITLE -- PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "qrv_first_paint: cannot open the X display\n");
    return 2;
  }
  const int damageEvent = DamageInit(connection);
  if (damageEvent < 0) {
    std::fprintf(stderr, "qrv_first_paint: the X server has no DAMAGE extension\n");
    return 2;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  const double startMs = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(STDERR_FILENO, STDOUT_FILENO);  // the report line is the only output on stdout
    execvp(options.program[0], options.program);
    std::perror(options.program[0]);
    _exit(127);
  }
  const Sighting seen = Watch(connection, damageEvent, options, pid, startMs);
  std::printf("pid=%d mapped_ms=%.1f painted_ms=%.1f\n", static_cast<int>(pid), seen.mappedMs,
              seen.paintedMs);
  std::fflush(stdout);
  xcb_disconnect(connection);
  if (!options.keep || seen.paintedMs < 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  return seen.paintedMs < 0 ? 1 : 0;
}
