// The SSTP sender library: the request on the wire, the answer, and bounded failures.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/qsocket/qsocket.h"
#include "support/SstpTestServer.h"

namespace qrv {
namespace {

using test::SstpTestServer;

double SecondsOf(const auto& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Qsocket, SendsOneRequestAndReturnsTheStatus) {
  SstpTestServer server(SstpTestServer::Mode::Answer, "SSTP/1.1 204 No Content\r\n\r\n");
  EXPECT_EQ(mainsstp("PlayerSSTP", "\\h\\s[0]\x82\xA0\\e", server.port()), 204);
  server.Finish();
  EXPECT_EQ(server.request(),
            "SEND SSTP/1.1\r\nSender: PlayerSSTP\r\nScript: \\h\\s[0]\x82\xA0\\e\r\n"
            "Charset: Shift_JIS\r\n\r\n");
  EXPECT_EQ(MST_VER(), 1000);
}

TEST(Qsocket, LineBreaksCannotAddHeaderLines) {
  SstpTestServer server;
  EXPECT_EQ(mainsstp("a\r\nOption: x", "hi\r\nIfGhost: y\nz\r", server.port()), 200);
  server.Finish();
  EXPECT_EQ(server.request(),
            "SEND SSTP/1.1\r\nSender: a  Option: x\r\nScript: hi  IfGhost: y z \r\n"
            "Charset: Shift_JIS\r\n\r\n");
  SstpTestServer empty;
  EXPECT_EQ(mainsstp(nullptr, nullptr, empty.port()), 200);
}

// The sender's one deadline is a second. A peer that is there but never answers holds it that
// long and no longer; the bound above allows for a loaded machine, and is still far below what
// a sender without a deadline would take (forever).
constexpr double kDeadlineSeconds = 1.0;
constexpr double kUnderLoadSeconds = 5.0;

TEST(Qsocket, ReturnsWithinAboutASecondWhateverThePeerDoes) {
  int port = 0;
  {
    SstpTestServer closed(SstpTestServer::Mode::NeverAccept);
    port = closed.port();
  }
  EXPECT_LT(SecondsOf([&] { EXPECT_EQ(mainsstp("s", "x", port), -2); }), kUnderLoadSeconds);

  SstpTestServer silent(SstpTestServer::Mode::AcceptSilently);
  const double silentSeconds = SecondsOf([&] { EXPECT_EQ(mainsstp("s", "x", silent.port()), -4); });
  EXPECT_GE(silentSeconds, kDeadlineSeconds * 0.95) << "it waits out its deadline";
  EXPECT_LT(silentSeconds, kUnderLoadSeconds);

  SstpTestServer backlog(SstpTestServer::Mode::NeverAccept);
  const double backlogSeconds =
      SecondsOf([&] { EXPECT_EQ(mainsstp("s", "x", backlog.port()), -4); });
  EXPECT_GE(backlogSeconds, kDeadlineSeconds * 0.95) << "it waits out its deadline";
  EXPECT_LT(backlogSeconds, kUnderLoadSeconds);

  SstpTestServer garbage(SstpTestServer::Mode::Answer, "HTTP/1.0 200 OK\r\n\r\n");
  EXPECT_EQ(mainsstp("s", "x", garbage.port()), -4);
}

TEST(Qsocket, PortsOutsideTheRangeAreRefused) {
  for (int port : {0, -5, 65536, 1 << 30}) EXPECT_EQ(mainsstp("s", "x", port), -1);
}

}  // namespace
}  // namespace qrv
