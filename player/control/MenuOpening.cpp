// `botan`: the menu's opening commands: "開く" with its dialog, and the audio CD commands
// "CD-DA", "出し入れ" and "再読み込み"; the play-list editor's "適用".
#include <QDir>
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "player/Messages.h"
#include "player/control/Engines.h"
#include "player/control/FileDialogs.h"
#include "player/control/botan.h"
#include "player/display/ANIMESYON.h"
#include "player/display/Face.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileCL.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

bool EndsIn(const QString& name, std::initializer_list<const char*> endings) {
  for (const char* e : endings)
    if (name.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return true;
  return false;
}

// Endings that auto play starts after "開く".
bool AutoPlayable(const QString& name) {
  return EndsIn(name, {"mp3", "mp1", "rmp", "mid", "rmi", "wav", "avi", "asf", "wma", "mp2", "mpg",
                       "qrv", "m3u", "m3u8"});
}

}  // namespace

void botan::OpenCommand(QWidget* owner) {
  if (!Connected() || !dialogs_) return;
  FileDialogRequest request;
  request.filters = MediaOpenFilters(links_.startup.wmpVersionText.startsWith(u"6,4"));
  request.folder = DialogStartFolder(StrtMO::OpenFolderRead());
  request.owner = owner;
  const QStringList chosen = dialogs_->ShowSeveral(request);
  QDir::setCurrent(links_.startup.settingsFolder);
  if (chosen.isEmpty()) return;
  StrtMO::OpenFolderWrite(QFileInfo(chosen.first()).absolutePath());
  // several files form a list exactly as a drop of them does
  if (chosen.size() == 1)
    ChosenOpen(chosen.first());
  else
    DropOpen(chosen);
}

void botan::ChosenOpen(const QString& chosen) {
  if (!Connected()) return;
  NextPrevMenuSet(2);
  face_->WipeRestore(Control::p2);
  if (globals.playMode == 2) {
    engines_->CdStop();
    engines_->CdClose();
  }
  // What plays stops while its entry is still the current one: once the list is emptied or the
  // mode switched, a stop would address another entry and the track would sound on.
  if (globals.playState != 2) PlayStop();
  playlist::clsFileCL& list = links_.fileList;
  const bool listFile = playlist::IsListFileName(chosen);
  if (listFile && list.FileCount() > 0 && globals.playMode == 1) {
    if (forms::MsgBox(Messages::ListAddQuestion(), forms::MsgButtons::YesNo) !=
        forms::MsgAnswer::Yes) {
      PlayStop();
      list.FileDel(99, 0);
    }
  } else {
    list.FileDel(99, 0);
  }
  if (!listFile && globals.playMode == 1) PlayStop();
  globals.playMode = 0;
  globals.entryNumber = 1;
  if (!QFileInfo::exists(chosen)) return;
  if (list.FileGet(0, 1).right(3).compare(chosen.right(3), Qt::CaseInsensitive) != 0) MediaClose();
  PlayStop();
  if (links_.settings.record.wmpPresent) WmpRelease();
  list.FileSet(0, chosen, 0);  // a list file switches the play mode to 1
  const QString name = File();
  if (name.isEmpty()) return;
  face_->InfoLineSet(1, QLatin1Char('[') + name + QLatin1Char(']'));
  if (AutoPlayable(name) && links_.settings.record.autoPlay == 1) PlayStart();
  face_->MenuItemEnable(FaceMenuItem::CdControl, false);
  if (!Sounding()) {
    IdleFaceShow();
  } else if (globals.playMode == 1) {
    CountersDraw(0);
  }
}

void botan::CdDaCommand() {
  if (!Connected()) return;
  PlayStop();
  if (links_.settings.record.cdDrive.isEmpty()) {
    forms::MsgBox(Messages::NoDriveChosen());
    return;
  }
  MediaClose();
  engines_->CdReload();
  if (!engines_->CdMediaPresent()) {
    forms::MsgBox(Messages::NoCd());
    engines_->CdClose();
    return;
  }
  face_->MenuItemEnable(FaceMenuItem::CdControl, true);
  globals.playMode = 2;
  CdCountersDraw();
  Badge("CDA");
  globals.currentCdTrack = FirstAudioTrack();
}

void botan::CdTrayCommand() {
  if (!Connected()) return;
  engines_->CdClose();
  engines_->CdReload();
  forms::MsgBox(Messages::TrayOpens());
  engines_->CdDoor(1);
  forms::MsgBox(Messages::TrayCloses());
  engines_->CdDoor(2);
  PlayStop();
  NextPrevMenuSet(2);
  face_->WipeRestore(Control::p2);
  MediaClose();
  globals.playMode = 0;
  Badge("LOD");
  face_->BoxRepaint(Control::Ptime);
  face_->BoxRepaint(Control::PAllselect);
  face_->InfoLineSet(1, QString());
}

void botan::CdRereadCommand() {
  if (!Connected()) return;
  engines_->CdClose();
  engines_->CdReload();
  MediaClose();
  CdCountersDraw();
  globals.currentCdTrack = FirstAudioTrack();
}

void botan::ListApply(const QStringList& rows) {
  if (!Connected() || rows.isEmpty()) return;
  PlayStop();
  if (globals.playMode == 2) {
    engines_->CdStop();
    engines_->CdClose();
  }
  playlist::clsFileCL& list = links_.fileList;
  list.FileDel(99, 0);
  for (const QString& row : rows) list.FileSet(1, row, 0);
  globals.entryNumber = 1;
  globals.playMode = 1;
  // the counters as the editor shows them: padded on the right
  face_->TrackNoDraw(QStringLiteral("1").leftJustified(3),
                     QString::number(list.FileCount()).leftJustified(3));
}

// The first audio track and the disc's track count into the track counters.
void botan::CdCountersDraw() { CountersDraw(FirstAudioTrack(), engines_->CdTrackCount(), 0); }

}  // namespace qrv::player
