// The media-ending table, and the media-kind rule with its two columns and three switches.
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {
namespace {

using K = EndingKind;
using G = SearchGroup;
using O = OpenRow;

// Every ending any part of the player reads, one row each. The columns differ on purpose:
// "rmi" plays as MIDI but the search does not collect it; "mp1", "mp2" and "rmp" are searched
// but in none of the editor's categories and not offered by the open dialog or the browser;
// "mov" plays only as a single file and starts only by hand; list files start by auto play.
// The sound formats need a dot before their letters, so a name such as "landscape" is no
// Monkey's Audio file.
// clang-format off
constexpr Ending kEndings[] = {
  // letters dotted kind           badge    listed group            browsed openRow          autoPlay
  {u"mp3",  false, K::Mp3,          "MP3",   true,  G::Mp3,          true,   O::Mp3,          true},
  {u"mp1",  false, K::Mp3,          "MP3",   true,  G::OtherMpeg,    false,  O::None,         true},
  {u"rmp",  false, K::Mp3,          "MP3",   true,  G::OtherMpeg,    false,  O::None,         true},
  {u"mid",  false, K::Midi,         "MID",   true,  G::Midi,         true,   O::Midi,         true},
  {u"rmi",  false, K::Midi,         "MID",   true,  G::None,         false,  O::None,         true},
  {u"wav",  false, K::Wave,         "WAV",   true,  G::Wave,         true,   O::Wave,         true},
  {u"avi",  false, K::Avi,          "AVI",   true,  G::Avi,          true,   O::Avi,          true},
  {u"asf",  false, K::WindowsMedia, "WMA",   true,  G::WindowsMedia, true,   O::WindowsMedia, true},
  {u"wma",  false, K::WindowsMedia, "WMA",   true,  G::WindowsMedia, true,   O::WindowsMedia, true},
  {u"mpg",  false, K::WindowsMedia, "WMA",   true,  G::WindowsMedia, true,   O::WindowsMedia, true},
  {u"mp2",  false, K::WindowsMedia, "WMA",   true,  G::OtherMpeg,    false,  O::None,         true},
  {u"mov",  false, K::Movie,        nullptr, false, G::None,         false,  O::None,         false},
  {u"flac", true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"ogg",  true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"oga",  true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"opus", true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"m4a",  true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"aac",  true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"mka",  true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"wv",   true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"mpc",  true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"ape",  true,  K::Audio,        "AUD",   true,  G::Audio,        true,   O::Audio,        true},
  {u"qrv",  false, K::ListFile,     nullptr, false, G::None,         false,  O::ListFile,     true},
  {u"m3u",  false, K::ListFile,     nullptr, false, G::None,         false,  O::ListFile,     true},
  {u"m3u8", false, K::ListFile,     nullptr, false, G::None,         false,  O::ListFile,     true},
};
// clang-format on

KindResult Media(qint16 kind) { return {KindVerdict::Media, kind}; }

KindResult WindowsMedia(const KindSwitches& sw) {
  return sw.wmpPresent ? Media(kKindWindowsMedia) : KindResult{KindVerdict::Refused};
}

qint16 Wave(KindColumn column, const KindSwitches& sw) {
  if (sw.waveAsMp3) return kKindMp3;
  if (sw.notMci) return column == KindColumn::Single ? kKindMp3 : kKindWindowsMedia;
  return kKindWave;
}

KindResult Played(EndingKind kind, KindColumn column, const KindSwitches& sw) {
  switch (kind) {
    case K::Mp3:
      return Media(kKindMp3);
    case K::Midi:
      return Media(sw.notMci ? kKindWindowsMedia : kKindMidi);
    case K::Wave:
      return Media(Wave(column, sw));
    case K::Avi:
      return Media(sw.notMci ? kKindWindowsMedia : kKindAvi);
    case K::WindowsMedia:
      return WindowsMedia(sw);
    case K::Movie:
      return column == KindColumn::Single ? WindowsMedia(sw) : KindResult{};
    case K::Audio:
      return WindowsMedia(sw);
    case K::ListFile:
      return {KindVerdict::ListFile};
  }
  return {};
}

bool Fits(QStringView name, const Ending& e) {
  if (!name.endsWith(e.letters, Qt::CaseInsensitive)) return false;
  return !e.dotted || name.chopped(e.letters.size()).endsWith(u'.');
}

}  // namespace

std::span<const Ending> Endings() { return kEndings; }

// No ending is the end of another, so the first row that fits is the only one.
const Ending* EndingOf(QStringView name) {
  for (const Ending& e : kEndings)
    if (Fits(name, e)) return &e;
  return nullptr;
}

const char* BadgeOf(int kind, QStringView name) {
  const Ending* e = EndingOf(name);
  if (kind == kKindWindowsMedia && e && e->kind == EndingKind::Audio) return e->badge;
  return KindBadge(kind);
}

bool IsListFileName(const QString& name) {
  const Ending* e = EndingOf(name);
  return e && e->kind == EndingKind::ListFile;
}

KindResult MediaKindOf(const QString& name, KindColumn column, const KindSwitches& sw) {
  const Ending* e = EndingOf(name);
  return e ? Played(e->kind, column, sw) : KindResult{};
}

bool IsListedMediaName(QStringView name) {
  const Ending* e = EndingOf(name);
  return e && e->listed;
}

SearchGroup SearchGroupOf(QStringView name) {
  const Ending* e = EndingOf(name);
  return e ? e->group : SearchGroup::None;
}

}  // namespace qrv::playlist
