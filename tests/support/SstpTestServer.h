// A one-shot local TCP server for SSTP tests: accepts one connection, records the request up
// to its blank line and answers with a fixed reply (or stays silent).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace qrv::test {

class SstpTestServer {
 public:
  enum class Mode { Answer, AcceptSilently, NeverAccept };

  explicit SstpTestServer(Mode mode = Mode::Answer, std::string reply = "SSTP/1.1 200 OK\r\n\r\n")
      : listen_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), reply_(std::move(reply)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(listen_, 4);
    if (mode != Mode::NeverAccept) thread_ = std::thread([this, mode] { Serve(mode); });
  }
  ~SstpTestServer() {
    if (thread_.joinable()) thread_.join();
    close(listen_);
  }
  SstpTestServer(const SstpTestServer&) = delete;
  SstpTestServer& operator=(const SstpTestServer&) = delete;

  int port() const { return port_; }
  // The request received; valid after Finish().
  const std::string& request() const { return request_; }
  // True when a client connected that nobody accepted (NeverAccept mode).
  bool ConnectionPending() const {
    pollfd p{listen_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }
  void Finish() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Serve(Mode mode) {
    pollfd p{listen_, POLLIN, 0};
    if (poll(&p, 1, 3000) <= 0) return;
    const int fd = accept(listen_, nullptr, nullptr);
    if (fd < 0) return;
    pollfd c{fd, POLLIN, 0};
    char buf[4096];
    while (request_.find("\r\n\r\n") == std::string::npos && request_.size() < 65536 &&
           poll(&c, 1, 3000) > 0) {
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request_.append(buf, static_cast<size_t>(n));
    }
    if (mode == Mode::Answer) {
      send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    } else {
      poll(&c, 1, 3000);  // stay silent until the client gives up
    }
    close(fd);
  }

  int listen_;
  int port_ = 0;
  std::string reply_;
  std::string request_;
  std::thread thread_;
};

}  // namespace qrv::test
