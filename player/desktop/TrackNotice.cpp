// Track start notices through org.freedesktop.Notifications.
#include "player/desktop/TrackNotice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <cstdio>

namespace qrv::player {
namespace {

// Notify is called on the service's own path and interface, both named as the notification
// standard gives them.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kApp = QStringLiteral("qrvplay");  // also the icon's and the desktop entry's name
constexpr int kShownMs = 5000;                   // how long the notice stays
// An unanswered Notify counts as failed after 10 s, and the reply handler then reports it like any
// other error.
constexpr int kReplyWaitMs = 10000;

const QString kStatus = QStringLiteral("PlaybackStatus");
const QString kMetadata = QStringLiteral("Metadata");
const QString kPlaying = QStringLiteral("Playing");

// The body may hold markup: the three characters that start it are written as entities.
QString MarkupEscaped(QString text) {
  // '&' is replaced first; otherwise the '&' of "&lt;" and "&gt;" would be escaped a second time
  // into "&amp;lt;".
  return text.replace(u'&', QStringLiteral("&amp;"))
      .replace(u'<', QStringLiteral("&lt;"))
      .replace(u'>', QStringLiteral("&gt;"));
}

// What tells one track from another: its identity in the list, its file and its title.
QStringList TrackIdentity(const QVariantMap& changing) {
  // Two tracks with the same list entry but a different file or title count as different. A list
  // edited under a playing entry number therefore still gives a notice.
  const QVariantMap meta = changing.value(kMetadata).toMap();
  return {meta.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
          meta.value(QStringLiteral("xesam:url")).toString(),
          meta.value(QStringLiteral("xesam:title")).toString()};
}

}  // namespace

// Artists ["A", "B"] with album "X" give the body "A, B\nX", and an empty artist or album drops
// its line. Only the body is escaped, because only the body may hold markup.
TrackNoticeText TrackNoticeTextOf(const QVariantMap& metadata) {
  QStringList lines;
  const QString artist =
      metadata.value(QStringLiteral("xesam:artist")).toStringList().join(QStringLiteral(", "));
  if (!artist.isEmpty()) lines << artist;
  const QString album = metadata.value(QStringLiteral("xesam:album")).toString();
  if (!album.isEmpty()) lines << album;
  return {metadata.value(QStringLiteral("xesam:title")).toString(),
          MarkupEscaped(lines.join(u'\n'))};
}

// The first check compares against an empty map, whose status is neither playing nor paused. A
// track already playing when the check starts therefore counts as started.
bool TrackStarted(const QVariantMap& before, const QVariantMap& now) {
  if (now.value(kStatus).toString() != kPlaying || now.value(kMetadata).toMap().isEmpty())
    return false;
  const QString was = before.value(kStatus).toString();
  if (was != kPlaying && was != QStringLiteral("Paused")) return true;
  return TrackIdentity(before) != TrackIdentity(now);
}

TrackNotice::TrackNotice(std::function<bool()> wanted) : wanted_(std::move(wanted)) {}

// last_ is updated even when notices are off, so switching them on mid-track gives no notice until
// the next track starts.
void TrackNotice::Check(const QVariantMap& changing) {
  const bool started = TrackStarted(last_, changing);
  last_ = changing;
  if (started && wanted_ && wanted_()) Send(changing.value(kMetadata).toMap());
}

void TrackNotice::Send(const QVariantMap& metadata) {
  const TrackNoticeText text = TrackNoticeTextOf(metadata);
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  // Notify's arguments, in order: app name, id to replace (0 for a new notice), icon, summary,
  // body, no actions, hints and timeout in ms.
  call << kApp << shownId_ << kApp << text.summary << text.body << QStringList()
       << QVariantMap{{QStringLiteral("desktop-entry"), kApp}} << kShownMs;
  // The watcher is a child of this object and deletes itself once the reply comes, so the call
  // runs without blocking playback.
  auto* watcher = new QDBusPendingCallWatcher(
      QDBusConnection::sessionBus().asyncCall(call, kReplyWaitMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> reply = *w;
    w->deleteLater();
    if (!reply.isError()) {
      // The server's id is kept so the next track's notice replaces this one instead of piling up.
      shownId_ = reply.value();
      return;
    }
    // Only the first failure is written to stderr; later failures stay silent for the object's
    // lifetime.
    if (failureTold_) return;
    failureTold_ = true;
    const QString line =
        QStringLiteral("qrvplay: 曲の通知をデスクトップに送れませんでした（%1）。\n")
            .arg(reply.error().name());
    std::fputs(line.toUtf8().constData(), stderr);
  });
}

}  // namespace qrv::player
