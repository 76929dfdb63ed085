// Hand-over between two starts: the message format, and a sender against a listening instance
// (the sender blocks, so it runs on a thread of its own while the event loop serves the socket).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <future>

#include "platform/handover/HandOverMessage.h"
#include "platform/handover/HandOverSend.h"
#include "platform/handover/HandOverServer.h"

using namespace qrv::handover;

namespace {

// Runs the event loop until `done` holds or `ms` have passed.
template <typename Done>
void Spin(Done done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool SendOnThread(const QString& path, const QStringList& names, int timeoutMs = 2000) {
  auto sent = std::async(std::launch::async, [=] { return HandOverSend(path, names, timeoutMs); });
  Spin([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
       timeoutMs + 3000);
  return sent.get();
}

// Writes raw bytes to the server and gives back whether it answered.
bool RawSend(const QString& path, const QByteArray& bytes) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(1000)) return false;
  socket.write(bytes);
  socket.flush();
  QByteArray reply;
  Spin(
      [&] {
        reply += socket.readAll();
        return !reply.isEmpty() || socket.state() == QLocalSocket::UnconnectedState;
      },
      3000);
  return reply == kTakenReply;
}

}  // namespace

TEST(HandOverMessage, NamesPassAsTheyAreAndMalformedMessagesAreRefused) {
  const QStringList names{QStringLiteral("/music/a b.wav"), QStringLiteral("/音楽/曲 \"1\".mp3"),
                          QStringLiteral("/x/line\nbreak.mid")};
  const QByteArray message = MessageEncode(names);
  EXPECT_EQ(MessageEnd(message), message.size());
  EXPECT_EQ(MessageDecode(message), names);
  EXPECT_EQ(MessageEnd(message.chopped(1)), -1);  // not complete yet

  const struct {
    const char* what;
    QByteArray bytes;
  } refused[] = {
      {"no names", QByteArray("\0", 1)},
      {"relative name", QByteArray("a.wav\0\0", 7)},
      {"not UTF-8", QByteArray("/\xff\xfe.wav\0\0", 9)},
      {"bytes after the end", QByteArray("/a.wav\0\0/b\0\0", 12)},
      {"not closed", QByteArray("/a.wav\0", 7)},
      {"too long", QByteArray(kMessageLimit, '/') + QByteArray("\0\0", 2)},
  };
  for (const auto& c : refused) EXPECT_FALSE(MessageDecode(c.bytes)) << c.what;

  QByteArray many;
  for (qsizetype i = 0; i <= kNameLimit; ++i) many += QByteArray("/a\0", 3);
  EXPECT_FALSE(MessageDecode(many + '\0'));
  EXPECT_EQ(MessageDecode(many.sliced(3) + '\0')->size(), kNameLimit);
}

TEST(HandOver, TheListeningInstanceGetsTheNamesAfterAnsweringTheSender) {
  QTemporaryDir runtime;
  const QString path = SocketPath(runtime.filePath(QStringLiteral("qrvtest-1")));
  // a socket file left by a crashed instance is replaced
  {
    QLocalServer stale;
    stale.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(stale.listen(path));
  }
  QList<QStringList> received;
  HandOverServer server(path, [&](const QStringList& names) { received << names; });
  ASSERT_TRUE(server.Listening());

  const QStringList names{QStringLiteral("/m/one.wav"), QStringLiteral("/m/two.mid")};
  EXPECT_TRUE(SendOnThread(path, names));
  Spin([&] { return !received.isEmpty(); });
  EXPECT_EQ(received, QList<QStringList>{names});

  // malformed, incomplete and oversized messages get no answer and reach nobody
  EXPECT_FALSE(RawSend(path, QByteArray("relative\0\0", 10)));
  EXPECT_FALSE(RawSend(path, QByteArray("/never/closed\0", 14)));
  EXPECT_FALSE(RawSend(path, QByteArray(kMessageLimit + 10, 'x')));
  EXPECT_EQ(received.size(), 1);
  // and the instance still takes the next well-formed one
  EXPECT_TRUE(SendOnThread(path, {QStringLiteral("/m/three.wav")}));
  Spin([&] { return received.size() == 2; });
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[1], QStringList{QStringLiteral("/m/three.wav")});
}

TEST(HandOver, SenderGivesUpInTimeWhenNobodyAnswers) {
  QTemporaryDir runtime;
  const QString path = SocketPath(runtime.filePath(QStringLiteral("qrvtest-2")));
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(SendOnThread(path, {QStringLiteral("/m/a.wav")}, 300));  // nobody listens
  // an instance that accepts but never answers
  QLocalServer silent;
  ASSERT_TRUE(silent.listen(path));
  EXPECT_FALSE(SendOnThread(path, {QStringLiteral("/m/a.wav")}, 300));
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_FALSE(HandOverSend(path, {}));  // nothing to hand over
}
