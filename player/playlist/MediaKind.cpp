// The media-kind table with its two columns and three switches.
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {
namespace {

KindResult Media(qint16 kind) { return {KindVerdict::Media, kind}; }

KindResult WindowsMedia(const KindSwitches& sw) {
  return sw.wmpPresent ? Media(kKindWindowsMedia) : KindResult{KindVerdict::Refused};
}

qint16 Wave(KindColumn column, const KindSwitches& sw) {
  if (sw.waveAsMp3) return kKindMp3;
  if (sw.notMci) return column == KindColumn::Single ? kKindMp3 : kKindWindowsMedia;
  return kKindWave;
}

}  // namespace

bool IsListFileName(const QString& name) {
  const QString t = name.right(3).toLower();
  return t == u"qrv" || t == u"m3u" || name.endsWith(QLatin1String("m3u8"), Qt::CaseInsensitive);
}

KindResult MediaKindOf(const QString& name, KindColumn column, const KindSwitches& sw) {
  const QString t = name.right(3).toLower();
  if (t == u"mp3" || t == u"mp1" || t == u"rmp") return Media(kKindMp3);
  if (t == u"mid" || t == u"rmi") return Media(sw.notMci ? kKindWindowsMedia : kKindMidi);
  if (t == u"wav") return Media(Wave(column, sw));
  if (t == u"avi") return Media(sw.notMci ? kKindWindowsMedia : kKindAvi);
  if (t == u"asf" || t == u"wma" || t == u"mp2" || t == u"mpg") return WindowsMedia(sw);
  if (t == u"mov") return column == KindColumn::Single ? WindowsMedia(sw) : KindResult{};
  if (IsListFileName(name)) return {KindVerdict::ListFile};
  return {};
}

}  // namespace qrv::playlist
