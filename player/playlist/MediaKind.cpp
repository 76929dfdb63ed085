// The media-kind table with its two columns and three switches, and the search groups of the
// same endings.
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {
namespace {

// How the files of an ending are played before the switches are applied.
enum class Engine { Mp3, Midi, Wave, Avi, WindowsMedia, Movie };

struct Ending {
  QStringView letters;  // the last three characters, lower case
  Engine engine;
  SearchGroup group;
};

// Every media ending, the one table the play list, the search and the editor decide by.
constexpr Ending kEndings[] = {
    {u"mp3", Engine::Mp3, SearchGroup::Mp3},
    {u"mp1", Engine::Mp3, SearchGroup::OtherMpeg},
    {u"rmp", Engine::Mp3, SearchGroup::OtherMpeg},
    {u"mid", Engine::Midi, SearchGroup::Midi},
    {u"rmi", Engine::Midi, SearchGroup::None},
    {u"wav", Engine::Wave, SearchGroup::Wave},
    {u"avi", Engine::Avi, SearchGroup::Avi},
    {u"asf", Engine::WindowsMedia, SearchGroup::WindowsMedia},
    {u"wma", Engine::WindowsMedia, SearchGroup::WindowsMedia},
    {u"mpg", Engine::WindowsMedia, SearchGroup::WindowsMedia},
    {u"mp2", Engine::WindowsMedia, SearchGroup::OtherMpeg},
    {u"mov", Engine::Movie, SearchGroup::None},
};

const Ending* EndingOf(QStringView name) {
  const QStringView end = name.right(3);
  for (const Ending& e : kEndings)
    if (end.compare(e.letters, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

KindResult Media(qint16 kind) { return {KindVerdict::Media, kind}; }

KindResult WindowsMedia(const KindSwitches& sw) {
  return sw.wmpPresent ? Media(kKindWindowsMedia) : KindResult{KindVerdict::Refused};
}

qint16 Wave(KindColumn column, const KindSwitches& sw) {
  if (sw.waveAsMp3) return kKindMp3;
  if (sw.notMci) return column == KindColumn::Single ? kKindMp3 : kKindWindowsMedia;
  return kKindWave;
}

KindResult Played(Engine engine, KindColumn column, const KindSwitches& sw) {
  switch (engine) {
    case Engine::Mp3:
      return Media(kKindMp3);
    case Engine::Midi:
      return Media(sw.notMci ? kKindWindowsMedia : kKindMidi);
    case Engine::Wave:
      return Media(Wave(column, sw));
    case Engine::Avi:
      return Media(sw.notMci ? kKindWindowsMedia : kKindAvi);
    case Engine::WindowsMedia:
      return WindowsMedia(sw);
    case Engine::Movie:
      return column == KindColumn::Single ? WindowsMedia(sw) : KindResult{};
  }
  return {};
}

}  // namespace

bool IsListFileName(const QString& name) {
  const QString t = name.right(3).toLower();
  return t == u"qrv" || t == u"m3u" || name.endsWith(QLatin1String("m3u8"), Qt::CaseInsensitive);
}

KindResult MediaKindOf(const QString& name, KindColumn column, const KindSwitches& sw) {
  if (const Ending* e = EndingOf(name)) return Played(e->engine, column, sw);
  if (IsListFileName(name)) return {KindVerdict::ListFile};
  return {};
}

bool IsListedMediaName(QStringView name) {
  const Ending* e = EndingOf(name);
  return e && e->engine != Engine::Movie;
}

SearchGroup SearchGroupOf(QStringView name) {
  const Ending* e = EndingOf(name);
  return e ? e->group : SearchGroup::None;
}

}  // namespace qrv::playlist
