// The player on the desktop, as a user meets it: copies of the staged program as processes on
// the test's own session bus, driven through MPRIS2 by a Qt D-Bus client, a second start handing
// its file to the first, and the notices of tracks that start, taken by a notification service
// of the test's own.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>

#include "support/EventWait.h"
#include "support/TempDir.h"
#include "support/id3/Id3v1Bytes.h"
#include "support/media/MediaFixtures.h"
#include "support/player/StagedCopy.h"

namespace qrv::test {

const QString kService = QStringLiteral("org.mpris.MediaPlayer2.qrvplay");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");

// Every PropertiesChanged and Seeked signal of the player, as they come.
class SignalLog : public QObject {
  Q_OBJECT

 public:
  SignalLog() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
    bus.connect(kService, kPath, kPlayer, QStringLiteral("Seeked"), this, SLOT(Seeked(qlonglong)));
  }
  QStringList statuses;   // PlaybackStatus values signalled
  QList<double> volumes;  // Volume values signalled
  QList<qlonglong> seeks;

 public slots:
  void PropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
    if (interface == kPlayer && changed.contains(QStringLiteral("PlaybackStatus")))
      statuses << changed.value(QStringLiteral("PlaybackStatus")).toString();
    if (interface == kPlayer && changed.contains(QStringLiteral("Volume")))
      volumes << changed.value(QStringLiteral("Volume")).toDouble();
  }
  void Seeked(qlonglong position) { seeks << position; }
};

// A notification service on the test's bus that keeps every Notify call and answers with ids
// from 41 on.
class NoticeService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Notice {
    QString app;
    uint replaces;
    QString icon, summary, body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
  };
  NoticeService() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    registered = bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots) &&
                 bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
  }
  ~NoticeService() override {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
  }
  bool registered = false;
  QList<Notice> notices;

 public slots:
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints,
              int timeout) {
    notices.append({app, replaces, icon, summary, body, actions, hints, timeout});
    return 40 + static_cast<uint>(notices.size());
  }
  QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("body-markup")}; }
};

namespace {

QVariant Get(const QString& name, const QString& interface = kPlayer) {
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << interface << name;
  const QDBusReply<QDBusVariant> reply =
      QDBusConnection::sessionBus().call(get, QDBus::Block, kEventMs);
  if (!reply.isValid()) return {};
  const QVariant value = reply.value().variant();
  if (value.canConvert<QDBusArgument>())
    return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
  return value;
}

QDBusMessage Call(const QString& method, const QVariantList& args = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kPlayer, method);
  call.setArguments(args);
  return QDBusConnection::sessionBus().call(call, QDBus::Block, kEventMs);
}

// Sets a player property; false when the player refused the call.
bool Set(const QString& name, const QVariant& value) {
  QDBusMessage set = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
  set << kPlayer << name << QVariant::fromValue(QDBusVariant(value));
  return QDBusConnection::sessionBus().call(set, QDBus::Block, kEventMs).type() ==
         QDBusMessage::ReplyMessage;
}

void Quit() {
  QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Quit")));
}

QString Status() { return Get(QStringLiteral("PlaybackStatus")).toString(); }
QVariantMap Metadata() { return Get(QStringLiteral("Metadata")).toMap(); }
QString PlayingUrl() { return Metadata().value(QStringLiteral("xesam:url")).toString(); }
QString UrlOf(const QString& file) { return QUrl::fromLocalFile(file).toString(); }

bool Registered() {
  return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService);
}

// A staged copy with auto play on, so a file opened or dropped plays at once, and its media.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    StagedCopyMake(home, {});
    home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\n");
    mci::test::WaveSpec spec;
    spec.rate = 8000;
    spec.channels = 1;
    spec.seconds = 6.0;
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
      media.write(QString::fromLatin1(name), mci::test::MakeWave(spec));
  }
  void TearDown() override {
    for (QProcess* process : {&first, &second}) {
      if (process->state() == QProcess::NotRunning) continue;
      ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
      if (!process->waitForFinished(kEventMs)) process->kill();
      process->waitForFinished(2000);
    }
  }
  bool FirstStart(const QStringList& args) {
    return StagedCopyStart(first, home, runtime, args) &&
           Within(kEventMs, [&] { return Registered(); });
  }
  QString Media(const char* name) const { return media.file(QString::fromLatin1(name)); }

  TempHome home;
  QTemporaryDir runtime;
  TempHome media;  // a folder of its own for the played files
  QProcess first;
  QProcess second;
};

TEST_F(DesktopTest, MediaControlsDriveThePlayerAsItsButtonsDo) {
  ASSERT_TRUE(FirstStart({Media("a.wav"), Media("b.wav")}));
  SignalLog log;
  EXPECT_EQ(Get(QStringLiteral("Identity"), QStringLiteral("org.mpris.MediaPlayer2")).toString(),
            QStringLiteral("qrvplay"));
  ASSERT_TRUE(Within(kEventMs, [&] { return Status() == QStringLiteral("Playing"); }));
  QVariantMap meta = Metadata();
  EXPECT_EQ(meta.value(QStringLiteral("xesam:url")).toString(), UrlOf(Media("a.wav")));
  EXPECT_EQ(meta.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("a.wav"));
  EXPECT_EQ(meta.value(QStringLiteral("mpris:length")).toLongLong(), 6000000);
  EXPECT_TRUE(Get(QStringLiteral("CanGoNext")).toBool());
  EXPECT_FALSE(Get(QStringLiteral("CanGoPrevious")).toBool());
  EXPECT_EQ(Get(QStringLiteral("Volume")).toDouble(), 1.0);

  Call(QStringLiteral("Pause"));
  EXPECT_TRUE(Within(kEventMs, [&] { return log.statuses.contains(QStringLiteral("Paused")); }));
  EXPECT_EQ(Status(), QStringLiteral("Paused"));
  // a paused WAVE does not seek, as its seek bar does not: no Seeked signal
  Call(QStringLiteral("SetPosition"),
       {Metadata().value(QStringLiteral("mpris:trackid")), qlonglong{1000000}});
  EXPECT_FALSE(Within(1200, [&] { return !log.seeks.isEmpty(); }));
  Call(QStringLiteral("PlayPause"));
  EXPECT_TRUE(Within(kEventMs, [&] { return log.statuses.endsWith(QStringLiteral("Playing")); }));

  // a seek past the end goes on to the next entry; back, and on with the skip button's own step
  Call(QStringLiteral("Seek"), {qlonglong{100000000}});
  EXPECT_TRUE(Within(kEventMs, [&] { return PlayingUrl() == UrlOf(Media("b.wav")); }));
  Call(QStringLiteral("Previous"));
  EXPECT_TRUE(Within(kEventMs, [&] { return PlayingUrl() == UrlOf(Media("a.wav")); }));
  Call(QStringLiteral("Next"));
  EXPECT_TRUE(Within(kEventMs, [&] { return PlayingUrl() == UrlOf(Media("b.wav")); }));
  EXPECT_EQ(Status(), QStringLiteral("Playing"));
  EXPECT_TRUE(Get(QStringLiteral("CanGoPrevious")).toBool());
  EXPECT_FALSE(Get(QStringLiteral("CanGoNext")).toBool());

  const QVariant track = Metadata().value(QStringLiteral("mpris:trackid"));
  ASSERT_TRUE(track.canConvert<QDBusObjectPath>());
  Call(QStringLiteral("SetPosition"), {track, qlonglong{4000000}});
  ASSERT_TRUE(Within(kEventMs, [&] { return !log.seeks.isEmpty(); }));
  EXPECT_EQ(log.seeks.front(), 4000000);
  EXPECT_TRUE(
      Within(kEventMs, [&] { return Get(QStringLiteral("Position")).toLongLong() >= 4000000; }));
  Call(QStringLiteral("Seek"), {qlonglong{-3000000}});
  ASSERT_TRUE(Within(kEventMs, [&] { return log.seeks.size() == 2; }));
  EXPECT_LE(log.seeks[1], 2000000);
  EXPECT_TRUE(
      Within(kEventMs, [&] { return Get(QStringLiteral("Position")).toLongLong() < 4000000; }));

  Call(QStringLiteral("Stop"));
  EXPECT_TRUE(Within(kEventMs, [&] { return Status() == QStringLiteral("Stopped"); }));

  // an address that is no local file is refused; a file one opens as a drop does, and plays
  const QDBusMessage refused = Call(QStringLiteral("OpenUri"), {QStringLiteral("http://x/a.wav")});
  EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
  Call(QStringLiteral("OpenUri"), {UrlOf(Media("c.wav"))});
  EXPECT_TRUE(Within(kEventMs, [&] {
    return PlayingUrl() == UrlOf(Media("c.wav")) && Status() == QStringLiteral("Playing");
  }));

  Quit();
  ASSERT_TRUE(first.waitForFinished(kEventMs));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_FALSE(Registered());
}

// The volume is the player's own: read and set through MPRIS, limited to 0.0..1.0, signalled,
// and kept in the settings file for the next start.
TEST_F(DesktopTest, VolumeIsReadSetSignalledAndKept) {
  home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\nVOLUME=40\r\n");
  ASSERT_TRUE(FirstStart({Media("a.wav")}));
  SignalLog log;
  EXPECT_EQ(Get(QStringLiteral("Volume")).toDouble(), 0.4);
  const struct {
    double set;
    double expected;
  } cases[] = {{0.5, 0.5}, {0.254, 0.25}, {1.7, 1.0}, {-0.3, 0.0}, {0.8, 0.8}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Set(QStringLiteral("Volume"), c.set)) << c.set;
    EXPECT_EQ(Get(QStringLiteral("Volume")).toDouble(), c.expected) << c.set;
    EXPECT_TRUE(Within(kEventMs, [&] { return log.volumes.contains(c.expected); })) << c.set;
  }
  EXPECT_TRUE(Set(QStringLiteral("Volume"), std::nan("")));  // no number: nothing changes
  EXPECT_EQ(Get(QStringLiteral("Volume")).toDouble(), 0.8);
  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(kEventMs));
  EXPECT_TRUE(home.read(QStringLiteral("QRVPlay.ini")).contains("VOLUME=80"));
  ASSERT_TRUE(FirstStart({}));
  EXPECT_EQ(Get(QStringLiteral("Volume")).toDouble(), 0.8);
}

// An MP3 of `seconds` with an ID3v1 tag at its end.
QByteArray TaggedMp3(const TempHome& folder, double seconds, const QByteArray& title,
                     const QByteArray& artist, const QByteArray& album) {
  mci::test::ToneSpec spec;
  spec.seconds = seconds;
  const QString path = folder.file(QStringLiteral("tone.mp3"));
  if (!mci::test::WriteTone(path, spec)) return {};
  QByteArray bytes = folder.read(QStringLiteral("tone.mp3"));
  QFile::remove(path);
  return bytes +
         id3v1::Record(
             {.title = title, .artist = artist, .album = album, .year = "2024", .genre = 12});
}

// With "NOTIFY=1" each track that starts, the first by auto play, the next when the first ends,
// is told once, the next notice replacing the last; a pause and its end are no new track, a
// start from the stop is.
TEST_F(DesktopTest, EachTrackThatStartsIsToldToTheNotificationService) {
  home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\nNOTIFY=1\r\n");
  const QString song = media.write(QStringLiteral("song.mp3"),
                                   TaggedMp3(media, 2.0, "Song & Title", "Someone", "Album <1>"));
  NoticeService service;
  ASSERT_TRUE(service.registered);
  ASSERT_TRUE(FirstStart({song, Media("b.wav")}));
  ASSERT_TRUE(Within(kEventMs, [&] { return service.notices.size() == 1; }));
  const NoticeService::Notice notice = service.notices[0];
  EXPECT_EQ(notice.app, QStringLiteral("qrvplay"));
  EXPECT_EQ(notice.replaces, 0u);
  EXPECT_EQ(notice.icon, QStringLiteral("qrvplay"));
  EXPECT_EQ(notice.summary, QStringLiteral("Song & Title"));
  EXPECT_EQ(notice.body, QStringLiteral("Someone\nAlbum &lt;1&gt;"));
  EXPECT_TRUE(notice.actions.isEmpty());
  EXPECT_EQ(notice.hints.value(QStringLiteral("desktop-entry")).toString(),
            QStringLiteral("qrvplay"));
  EXPECT_GT(notice.timeout, 0);

  // the MP3 plays to its end and the WAVE starts
  ASSERT_TRUE(Within(kEventMs, [&] { return service.notices.size() == 2; }));
  EXPECT_EQ(PlayingUrl(), UrlOf(Media("b.wav")));
  EXPECT_EQ(service.notices[1].summary, QStringLiteral("b.wav"));
  EXPECT_EQ(service.notices[1].body, QString()) << "no tag, no artist";
  EXPECT_EQ(service.notices[1].replaces, 41u);

  Call(QStringLiteral("Pause"));
  ASSERT_TRUE(Within(kEventMs, [&] { return Status() == QStringLiteral("Paused"); }));
  Call(QStringLiteral("Play"));
  ASSERT_TRUE(Within(kEventMs, [&] { return Status() == QStringLiteral("Playing"); }));
  EXPECT_FALSE(Within(1500, [&] { return service.notices.size() > 2; })) << "a pause ended";
  Call(QStringLiteral("Stop"));
  ASSERT_TRUE(Within(kEventMs, [&] { return Status() == QStringLiteral("Stopped"); }));
  EXPECT_FALSE(Within(1000, [&] { return service.notices.size() > 2; })) << "a stop";
  Call(QStringLiteral("Play"));
  ASSERT_TRUE(Within(kEventMs, [&] { return service.notices.size() == 3; }));
  EXPECT_EQ(service.notices[2].summary, QStringLiteral("b.wav"));
  EXPECT_EQ(service.notices[2].replaces, 42u);
}

// Without the key nothing is sent; with it and no service, the player plays on and says so in
// one line at most.
TEST_F(DesktopTest, NoNoticeUnlessSwitchedOnAndNoServiceStopsNothing) {
  {
    NoticeService service;
    ASSERT_TRUE(service.registered);
    ASSERT_TRUE(FirstStart({Media("a.wav"), Media("b.wav")}));
    ASSERT_TRUE(Within(kEventMs, [&] { return Status() == QStringLiteral("Playing"); }));
    Call(QStringLiteral("Next"));
    ASSERT_TRUE(Within(kEventMs, [&] { return PlayingUrl() == UrlOf(Media("b.wav")); }));
    EXPECT_FALSE(Within(1500, [&] { return !service.notices.isEmpty(); }));
  }
  Quit();
  ASSERT_TRUE(first.waitForFinished(kEventMs));

  home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\nNOTIFY=1\r\n");
  ASSERT_TRUE(FirstStart({Media("a.wav"), Media("b.wav")}));
  ASSERT_TRUE(Within(kEventMs, [&] { return Status() == QStringLiteral("Playing"); }));
  Call(QStringLiteral("Next"));
  ASSERT_TRUE(Within(kEventMs, [&] { return PlayingUrl() == UrlOf(Media("b.wav")); }));
  EXPECT_EQ(Status(), QStringLiteral("Playing"));
  Quit();
  ASSERT_TRUE(first.waitForFinished(kEventMs));
  EXPECT_EQ(first.exitCode(), 0);
  const QString errors = QString::fromUtf8(first.readAllStandardError());
  EXPECT_LE(errors.count(QStringLiteral("通知")), 1) << errors.toStdString();
}

TEST_F(DesktopTest, SecondStartHandsItsFileToTheRunningPlayerAndEndsAtOnce) {
  ASSERT_TRUE(FirstStart({}));
  const qint64 firstPid = first.processId();
  // a relative name counts from the folder the second start runs in
  second.setWorkingDirectory(media.path());
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(StagedCopyStart(second, home, runtime, {QStringLiteral("b.wav")}));
  ASSERT_TRUE(second.waitForFinished(kEventMs));
  // it ends by itself, far sooner than a start that waited for an answer and then held its
  // message would (that one never ends by itself)
  EXPECT_LT(clock.elapsed(), kEventMs / 2);
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(Within(kEventMs, [&] {
    return PlayingUrl() == UrlOf(Media("b.wav")) && Status() == QStringLiteral("Playing");
  }));

  // without files the second start shows its message (which holds it) and registers nothing
  ASSERT_TRUE(StagedCopyStart(second, home, runtime, {}));
  EXPECT_FALSE(second.waitForFinished(3000));
  EXPECT_EQ(QDBusConnection::sessionBus().interface()->servicePid(kService).value(), firstPid);
  ::kill(static_cast<pid_t>(second.processId()), SIGTERM);  // closes the message
  ASSERT_TRUE(second.waitForFinished(kEventMs));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(PlayingUrl(), UrlOf(Media("b.wav")));
}

TEST_F(DesktopTest, WithoutASessionBusThePlayerRunsAsBefore) {
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  const bool started = StagedCopyStart(first, home, runtime, {Media("a.wav")});
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
  ASSERT_TRUE(started);
  EXPECT_FALSE(first.waitForFinished(3000));  // it runs
  EXPECT_FALSE(Registered());
  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(kEventMs));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_FALSE(first.readAllStandardError().contains("Bus")) << "silently";
}

}  // namespace
}  // namespace qrv::test

#include "DesktopTest.moc"
