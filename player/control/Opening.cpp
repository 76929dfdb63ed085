// `botan`: opening from the command line and from drops (names handed to the play list model one
// by one), and the dropped skin file.
#include <QDir>
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "player/Messages.h"
#include "player/control/Engines.h"
#include "player/control/botan.h"
#include "player/display/Face.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileCL.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

// The badge a dropped file gets by the end of its name, and whether auto play may start it.
struct DropBadge {
  const char* tag = nullptr;  // none: no badge, no auto play
  bool mediaPlayer = false;   // played by the media player control
};

DropBadge DropBadgeOf(const QString& file) {
  const playlist::Ending* ending = playlist::EndingOf(file);
  if (!ending || !ending->badge) return {};
  const bool mediaPlayer = ending->kind == playlist::EndingKind::WindowsMedia ||
                           ending->kind == playlist::EndingKind::Audio;
  return {ending->badge, mediaPlayer};
}

// The message for names the play list model does not take; a long list is cut after a few.
QString RefusedText(const QStringList& refused) {
  constexpr qsizetype kShown = 10;
  QStringList lines{Messages::NotPlayableHeading()};
  lines << refused.mid(0, kShown);
  if (refused.size() > kShown) lines << Messages::MoreFiles(refused.size() - kShown);
  return lines.join(QStringLiteral("\r\n"));
}

// A double quote is a legal character of a name: quotes come off only where they wrap a whole
// argument that names nothing as given (a quoted name from a line nobody unwrapped).
QString Unwrapped(const QString& arg, const QDir& from) {
  const bool wrapped = arg.size() >= 2 && arg.startsWith(u'"') && arg.endsWith(u'"');
  if (!wrapped || QFileInfo::exists(from.absoluteFilePath(arg))) return arg;
  return arg.mid(1, arg.size() - 2);
}

}  // namespace

// A relative name is taken from the folder the player was started in, so it still names the
// same file after start-up has made the program folder the current folder.
QStringList CommandLineNames(const OpenTarget& target) {
  const QDir from = target.startFolder.isEmpty() ? QDir::current() : QDir(target.startFolder);
  QStringList names;
  for (const QString& arg : target.files) {
    const QString name = Unwrapped(arg.trimmed(), from).trimmed();
    if (name.isEmpty()) continue;
    names << (QDir::isRelativePath(name) ? QDir::cleanPath(from.absoluteFilePath(name)) : name);
  }
  return names;
}

// One name plays as a single file, several as a play list.
void botan::NamesSet(const QStringList& names, bool single) {
  links_.fileList.FilesSet(single ? 0 : 1, names);
}

void botan::CommandLineOpen(const OpenTarget& target) {
  if (!Connected()) return;
  const SettingsRecord& settings = links_.settings.record;
  globals.entryNumber = 1;
  if (target.cdDa) {
    face_->MenuItemEnable(FaceMenuItem::CdControl, true);
    globals.currentCdTrack = 1;
    globals.playMode = 2;
    if (settings.autoPlay == 1) PlayStart();
    return;
  }
  const QStringList names = CommandLineNames(target);
  if (names.isEmpty()) return;
  globals.playMode = names.size() == 1 ? 0 : 1;
  NamesSet(names, names.size() == 1);  // a list file switches the play mode to 1 itself
  const int kind = links_.fileList.TypeGet(globals.playMode, 1).toInt();
  if (kind >= playlist::kKindMp3 && kind <= playlist::kKindWindowsMedia &&
      (kind != playlist::kKindWindowsMedia || settings.wmpPresent)) {
    Badge(playlist::BadgeOf(kind, File()));
    if (settings.autoPlay == 1) {
      PlayStop();
      PlayStart();
    }
  }
  face_->MenuItemEnable(FaceMenuItem::CdControl, false);
  if (globals.playMode == 1) CountersDraw(0);
}

void botan::DropOpen(const QStringList& given) {
  if (!Connected()) return;
  QStringList names = given;  // exact paths from the drop
  names.removeAll(QString());
  if (names.isEmpty()) return;
  if (names.first().right(3).compare(QLatin1String("qrk"), Qt::CaseInsensitive) == 0) {
    SkinFileOffer(names.first());
    return;
  }
  // Names are judged as the play list model will take them: alone as a single file, in a
  // group as list entries.
  const auto column =
      names.size() == 1 ? playlist::KindColumn::Single : playlist::KindColumn::Entry;
  QStringList taken;
  QStringList refused;
  for (const QString& name : names) {
    const playlist::KindVerdict verdict = links_.fileList.KindOf(name, column).verdict;
    const bool takes =
        verdict == playlist::KindVerdict::Media || verdict == playlist::KindVerdict::ListFile;
    (takes ? taken : refused) << name;
  }
  if (!taken.isEmpty()) NamesTake(taken);
  if (!refused.isEmpty()) forms::MsgBox(RefusedText(refused));
}

// The taken names replace the single file or join the play list, as the play mode decides.
void botan::NamesTake(const QStringList& names) {
  const bool single = names.size() == 1;
  switch (globals.playMode) {
    case 1:
      // the list's track stops first, so two tracks never sound at once
      if (single && globals.playState != 2) PlayStop();
      if (single) globals.playMode = 0;
      break;
    case 2:
      engines_->CdStop();
      engines_->CdClose();
      TimerSet(true, false);  // nothing plays any more
      globals.playState = 2;
      globals.playMode = 0;
      break;
    default:
      PlayStop();
      break;
  }
  if (globals.playMode == 0 && !single) {
    globals.playMode = 1;
    globals.entryNumber = 1;
  }
  // A single name that is no media file leaves no current file rather than the previous kind.
  if (single) links_.fileList.FileDel(0, 0);
  NamesSet(names, single);
  const SettingsRecord& settings = links_.settings.record;
  const DropBadge badge = DropBadgeOf(File());
  const bool startable = badge.tag && (!badge.mediaPlayer || settings.wmpPresent);
  if (startable && settings.autoPlay == 1 && globals.playMode == 0) {
    Badge(badge.tag);
    PlayStart();
  }
  face_->MenuItemEnable(FaceMenuItem::CdControl, false);
  if (!Sounding()) {
    IdleFaceShow(badge.tag);
  } else if (globals.playMode == 1) {  // the list plays on; only its count changed
    face_->TrackCountersClear();
    CountersDraw(0);
  }
}

// A dropped skin file is offered for the next start; nothing is opened.
void botan::SkinFileOffer(const QString& name) {
  if (forms::MsgBox(Messages::SkinUseQuestion(name), forms::MsgButtons::YesNo) !=
      forms::MsgAnswer::Yes)
    return;
  links_.settings.SkinFileChoose(name);
  forms::MsgBox(Messages::SkinChosen());
}

}  // namespace qrv::player
