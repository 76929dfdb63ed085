// Hand-over between two starts: the message format read as a stream, a sender against a
// listening instance (the sender blocks, so it runs on a thread of its own while the event loop
// serves the socket), and what is at the socket path when it is not the user's own listener.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <future>

#include "platform/handover/HandOverMessage.h"
#include "platform/handover/HandOverSend.h"
#include "platform/handover/HandOverServer.h"
#include "support/EventWait.h"

using namespace qrv::handover;

namespace {

using State = MessageReader::State;

// Runs the event loop until `done` holds or `ms` have passed.
template <typename Done>
void Spin(Done done, int ms = qrv::test::kEventMs) {
  qrv::test::Within(ms, done);
}

bool SendOnThread(const QString& path, const QStringList& names,
                  int timeoutMs = qrv::test::kEventMs) {
  auto sent = std::async(std::launch::async, [=] { return HandOverSend(path, names, timeoutMs); });
  Spin([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
       timeoutMs + 30000);
  return sent.get();
}

// Writes raw bytes to the server and gives back whether it answered.
bool RawSend(const QString& path, const QByteArray& bytes) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(qrv::test::kEventMs)) return false;
  socket.write(bytes);
  socket.flush();
  QByteArray reply;
  Spin([&] {
    reply += socket.readAll();
    return !reply.isEmpty() || socket.state() == QLocalSocket::UnconnectedState;
  });
  return reply == kTakenReply;
}

// `count` names as a user may hand over: plain, Japanese, with spaces and line feeds, every
// tenth one as long as a path may be (4,095 bytes), and one of 128 KiB.
QStringList ManyNames(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) {
    QString name = QStringLiteral("/music/%1/曲 \"%2\"\n.mp3").arg(i % 37).arg(i);
    if (i % 10 == 3) name = name.leftJustified(4095 - (name.toUtf8().size() - name.size()), u'x');
    if (i == 5000)
      name += QString(128 * 1024, u'y');  // longer than any path: passed on all the same
    names << name;
  }
  return names;
}

}  // namespace

TEST(HandOverMessage, NamesPassAsTheyAreAndMalformedMessagesAreRefused) {
  const QStringList names{QStringLiteral("/music/a b.wav"), QStringLiteral("/音楽/曲 \"1\".mp3"),
                          QStringLiteral("/x/line\nbreak.mid")};
  const QByteArray message = MessageEncode(names);
  EXPECT_EQ(MessageDecode(message), names);
  EXPECT_FALSE(MessageDecode(message.chopped(1)));  // not complete yet

  const QByteArray longest = '/' + QByteArray(kNameSizeLimit - 1, 'n');
  EXPECT_EQ(MessageDecode(longest + QByteArray("\0\0", 2)),
            QStringList{QString::fromLatin1(longest)});
  const struct {
    const char* what;
    QByteArray bytes;
  } refused[] = {
      {"no names", QByteArray("\0", 1)},
      {"relative name", QByteArray("a.wav\0\0", 7)},
      {"resource-like name", QByteArray(":/a.wav\0\0", 9)},
      {"not UTF-8", QByteArray("/\xff\xfe.wav\0\0", 9)},
      {"bytes after the end", QByteArray("/a.wav\0\0/b\0\0", 12)},
      {"not closed", QByteArray("/a.wav\0", 7)},
      {"name too long", longest + 'n' + QByteArray("\0\0", 2)},
      {"name too long, never closed", QByteArray(kNameSizeLimit + 10, '/')},
  };
  for (const auto& c : refused) EXPECT_FALSE(MessageDecode(c.bytes)) << c.what;

  // any number of names: far more than 4,096
  const QStringList many = ManyNames(10000);
  const auto decoded = MessageDecode(MessageEncode(many));
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(*decoded == many);
}

// The stream cut anywhere reads as the whole message does, and says when it is done.
TEST(HandOverMessage, ReadAsAStreamInPiecesOfAnySize) {
  const QStringList names = ManyNames(300);
  const QByteArray message = MessageEncode(names);
  QRandomGenerator random(7);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    MessageReader reader;
    qsizetype at = 0;
    while (at < message.size()) {
      ASSERT_EQ(reader.Current(), State::Reading) << at;
      const qsizetype step = round == 0 ? 1 : random.bounded(1, 9000);
      reader.Take(QByteArrayView(message).sliced(at, std::min(step, message.size() - at)));
      at += step;
    }
    EXPECT_EQ(reader.Current(), State::Complete);
    EXPECT_EQ(reader.Names(), names);
    EXPECT_EQ(reader.Take("/"), State::Malformed);  // nothing after the end
  }
  MessageReader bad;
  EXPECT_EQ(bad.Take(QByteArray("/a\0rel\0", 7)), State::Malformed);
  EXPECT_EQ(bad.Take(QByteArray("/b\0\0", 4)), State::Malformed);  // stays refused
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
  EXPECT_FALSE(RawSend(path, '/' + QByteArray(kNameSizeLimit + 10, 'x')));
  EXPECT_EQ(received.size(), 1);
  // and the instance still takes the next well-formed one
  EXPECT_TRUE(SendOnThread(path, {QStringLiteral("/m/three.wav")}));
  Spin([&] { return received.size() == 2; });
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[1], QStringList{QStringLiteral("/m/three.wav")});
}

// 10,000 names, a thousand of them 4,095 bytes long (some 4 MB in all), reach the instance
// whole, in order and at once, as one drop.
TEST(HandOver, TenThousandNamesArriveWholeAndInOrder) {
  QTemporaryDir runtime;
  const QString path = SocketPath(runtime.filePath(QStringLiteral("qrvtest-many")));
  QList<QStringList> received;
  HandOverServer server(path, [&](const QStringList& names) { received << names; });
  ASSERT_TRUE(server.Listening());
  const QStringList names = ManyNames(10000);
  EXPECT_TRUE(SendOnThread(path, names));
  Spin([&] { return !received.isEmpty(); });
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received.front().size(), 10000);
  EXPECT_TRUE(received.front() == names);
}

// The sender's deadline holds: nobody listening is told at once, an instance that never
// answers is waited for as long as the deadline and no longer (the bound allows for a loaded
// machine and is still far below a sender that waits for ever).
TEST(HandOver, SenderGivesUpInTimeWhenNobodyAnswers) {
  constexpr int kDeadlineMs = 300;
  constexpr int kUnderLoadMs = 5000;
  QTemporaryDir runtime;
  const QString path = SocketPath(runtime.filePath(QStringLiteral("qrvtest-2")));
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(SendOnThread(path, {QStringLiteral("/m/a.wav")}, kDeadlineMs));  // nobody listens
  EXPECT_LT(clock.elapsed(), kUnderLoadMs);
  // an instance that accepts but never answers
  QLocalServer silent;
  ASSERT_TRUE(silent.listen(path));
  clock.restart();
  EXPECT_FALSE(SendOnThread(path, {QStringLiteral("/m/a.wav")}, kDeadlineMs));
  EXPECT_GE(clock.elapsed(), kDeadlineMs * 9 / 10) << "it waits out its deadline";
  EXPECT_LT(clock.elapsed(), kUnderLoadMs);
  EXPECT_FALSE(HandOverSend(path, {}));  // nothing to hand over
}

// A link at the socket path: the listening instance replaces the link (never what it points
// to), and a sender sends nothing through one, nor to anything but a socket, and says so at once.
TEST(HandOver, NothingGoesThroughALinkAtTheSocketPath) {
  QTemporaryDir runtime;
  const QString victim = runtime.filePath(QStringLiteral("victim.txt"));
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep");
  file.close();
  const struct {
    const char* what;
    QString target;
  } links[] = {{"a link to a file", victim},
               {"a dangling link", runtime.filePath(QStringLiteral("gone"))}};
  for (const auto& c : links) {
    SCOPED_TRACE(c.what);
    const QString path = runtime.filePath(QStringLiteral("listen.sock"));
    ASSERT_TRUE(QFile::link(c.target, path));
    HandOverServer server(path, [](const QStringList&) {});
    EXPECT_TRUE(server.Listening());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
  }
  QFile kept(victim);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "keep");

  const QString real = runtime.filePath(QStringLiteral("real.sock"));
  QList<QStringList> received;
  HandOverServer server(real, [&](const QStringList& names) { received << names; });
  ASSERT_TRUE(server.Listening());
  const QString link = runtime.filePath(QStringLiteral("link.sock"));
  ASSERT_TRUE(QFile::link(real, link));
  const QString plain = runtime.filePath(QStringLiteral("plain.sock"));
  ASSERT_TRUE(QFile::copy(victim, plain));
  // refused at once, not by running out of a deadline far longer than a loaded machine needs
  constexpr int kLongDeadlineMs = 60000;
  for (const QString& path : {link, plain}) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(SendOnThread(path, {QStringLiteral("/m/secret.wav")}, kLongDeadlineMs))
        << qPrintable(path);
    EXPECT_LT(clock.elapsed(), kLongDeadlineMs / 4) << "refused at once";
  }
  EXPECT_TRUE(SendOnThread(real, {QStringLiteral("/m/open.wav")}));
  Spin([&] { return !received.isEmpty(); });
  EXPECT_EQ(received, QList<QStringList>{{QStringLiteral("/m/open.wav")}});
}

// A listener run by another user (uid 65534 through setpriv, which needs root) gets nothing: not
// at its own socket, not through a link to it, not even when its socket file is handed to this
// user, since the listener's own credentials are checked.
TEST(HandOver, AListenerOfAnotherUserGetsNothing) {
  const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  if (::geteuid() != 0 || setpriv.isEmpty()) GTEST_SKIP() << "needs root and setpriv";
  QTemporaryDir runtime;
  ASSERT_EQ(::chown(QFile::encodeName(runtime.path()).constData(), 65534, 65534), 0);
  const QString program = runtime.filePath(QStringLiteral("listener"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(QRV_OTHER_LISTENER), program));
  ASSERT_TRUE(QFile::setPermissions(
      program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  const QString path = runtime.filePath(QStringLiteral("other.sock"));
  QProcess stranger;
  stranger.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                           QStringLiteral("--clear-groups"), program, path});
  ASSERT_TRUE(stranger.waitForReadyRead(qrv::test::kEventMs))
      << stranger.readAllStandardError().toStdString();
  ASSERT_EQ(stranger.readLine(), "listening\n");

  const QString link = runtime.filePath(QStringLiteral("link.sock"));
  ASSERT_TRUE(QFile::link(path, link));
  const QStringList names{QStringLiteral("/home/me/private.mp3")};
  EXPECT_FALSE(SendOnThread(path, names, 500)) << "its own socket";
  EXPECT_FALSE(SendOnThread(link, names, 500)) << "a link to it";
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ::geteuid(), ::getegid()), 0);
  EXPECT_FALSE(SendOnThread(path, names, 500)) << "its socket file made this user's";
  // the stranger can be reached, so what it got is what the sender gave it
  EXPECT_TRUE(RawSend(path, QByteArray("/x\0\0", 4)));
  QByteArray told;
  Spin([&] {
    told += stranger.readAll();
    return told.contains("got 4");
  });
  stranger.kill();
  stranger.waitForFinished(3000);
  told += stranger.readAll();
  for (const QByteArray& line : told.split('\n')) {
    if (line.startsWith("got ")) {
      EXPECT_TRUE(line == "got 0" || line == "got 4") << line.data();
    }
  }
  EXPECT_EQ(told.count("got 4"), 1) << told.data();
}
