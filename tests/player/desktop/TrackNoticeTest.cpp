// When a track counts as started for its notice, and the notice's texts.
#include <gtest/gtest.h>

#include <QDBusObjectPath>

#include "player/desktop/TrackNotice.h"

namespace qrv::test {
namespace {

// The player properties with `status` on entry `entry` of the list, file `file`.
QVariantMap Props(const char* status, int entry = 1, const char* file = "a.wav") {
  // With entry 0 the properties carry no Metadata at all. The last case uses this for a player
  // with nothing open.
  if (entry == 0) return {{QStringLiteral("PlaybackStatus"), QString::fromLatin1(status)}};
  // Each entry gets its own track id path, and the file name fills both the title and the address.
  // The cases can therefore change the entry or the file on its own.
  const QVariantMap meta{
      {QStringLiteral("mpris:trackid"),
       QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/qrvplay/Track/%1").arg(entry)))},
      {QStringLiteral("xesam:title"), QString::fromLatin1(file)},
      {QStringLiteral("xesam:url"), QStringLiteral("file:///m/") + QString::fromLatin1(file)}};
  return {{QStringLiteral("PlaybackStatus"), QString::fromLatin1(status)},
          {QStringLiteral("Metadata"), meta}};
}

// Each case pairs the properties before a change with those after it. Leaving a pause on the same
// entry and file is no start, but a new entry or file after a pause is one.
TEST(TrackNotice, ATrackStartsWhenPlayOnItBeginsNotWhenAPauseEnds) {
  const struct {
    const char* what;
    QVariantMap before, now;
    bool started;
  } cases[] = {
      {"first start of the run", {}, Props("Playing"), true},
      {"from the stop", Props("Stopped"), Props("Playing"), true},
      {"the next entry", Props("Playing", 1), Props("Playing", 2, "b.wav"), true},
      {"another file as a single entry", Props("Playing", 1), Props("Playing", 1, "c.wav"), true},
      {"a paused track goes on", Props("Paused"), Props("Playing"), false},
      {"paused, then the next entry plays", Props("Paused", 1), Props("Playing", 2, "b.wav"), true},
      {"still playing", Props("Playing"), Props("Playing"), false},
      {"paused", Props("Playing"), Props("Paused"), false},
      {"stopped", Props("Playing"), Props("Stopped"), false},
      {"opened but not playing", {}, Props("Stopped"), false},
      {"playing with nothing open", Props("Stopped", 0), Props("Playing", 0), false},
  };
  for (const auto& c : cases) EXPECT_EQ(player::TrackStarted(c.before, c.now), c.started) << c.what;
}

// The length is learnt on a later status tick: the same track, no second notice.
TEST(TrackNotice, ALengthLearntLaterIsNoNewTrack) {
  // Starts from the same properties as the earlier tick and adds only a length, so status, track
  // id, title and address all stay equal.
  QVariantMap later = Props("Playing");
  QVariantMap meta = later.value(QStringLiteral("Metadata")).toMap();
  meta.insert(QStringLiteral("mpris:length"), qint64{6000000});
  later.insert(QStringLiteral("Metadata"), meta);
  EXPECT_FALSE(player::TrackStarted(Props("Playing"), later));
}

TEST(TrackNotice, TitleArtistAndAlbumWithMarkupCharactersEscapedInTheBody) {
  const auto meta = [](const QStringList& artists, const QString& album) {
    // The title holds both & and <, so every case also shows that the summary passes them through
    // unescaped.
    QVariantMap m{{QStringLiteral("xesam:title"), QStringLiteral("A & <B>")}};
    // Artist and album keys are left out when empty rather than stored as empty values, so the
    // cases test their absence.
    if (!artists.isEmpty()) m.insert(QStringLiteral("xesam:artist"), artists);
    if (!album.isEmpty()) m.insert(QStringLiteral("xesam:album"), album);
    return m;
  };
  const struct {
    QVariantMap metadata;
    QString body;
  } cases[] = {
      {meta({}, {}), QString()},
      {meta({QStringLiteral("Tom & Jerry")}, {}), QStringLiteral("Tom &amp; Jerry")},
      {meta({QStringLiteral("One"), QStringLiteral("Two")}, QStringLiteral("<Best>")),
       QStringLiteral("One, Two\n&lt;Best&gt;")},
      {meta({}, QStringLiteral("Album")), QStringLiteral("Album")},
  };
  for (const auto& c : cases) {
    const player::TrackNoticeText text = player::TrackNoticeTextOf(c.metadata);
    EXPECT_EQ(text.summary, QStringLiteral("A & <B>")) << "the summary holds no markup";
    // Several artists are joined with a comma and a space, and the album goes on a second line.
    // With neither, the body is empty.
    EXPECT_EQ(text.body, c.body);
  }
}

}  // namespace
}  // namespace qrv::test
