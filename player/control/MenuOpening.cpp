// `botan`: the menu's "開く" with its dialog, and leaving the audio CD for another medium.
#include <QDir>
#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "player/Messages.h"
#include "player/control/Engines.h"
#include "player/control/FileDialogs.h"
#include "player/control/botan.h"
#include "player/display/Face.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileCL.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

// Endings that auto play starts after "開く".
bool AutoPlayable(const QString& name) {
  const playlist::Ending* ending = playlist::EndingOf(name);
  return ending && ending->autoPlay;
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
  CdLeave();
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

void botan::CdLeave() {
  if (!Connected() || globals.playMode != 2) return;
  engines_->CdStop();
  engines_->CdClose();
}

}  // namespace qrv::player
