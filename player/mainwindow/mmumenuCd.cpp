// `mmumenu`: the audio CD commands "CD-DA", "出し入れ" and "再読み込み": the drive of the
// settings opened again, its tray, and the disc taken as what plays.
#include "platform/forms/MessageBox.h"
#include "player/Messages.h"
#include "player/control/Engines.h"
#include "player/control/FaceDrawing.h"
#include "player/control/botan.h"
#include "player/display/Face.h"
#include "player/mainwindow/QRVMain.h"
#include "player/mainwindow/mmumenu.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {

void mmumenu::CdDaCommand() {
  botan& control = links_.control;
  // Does nothing while the control is not connected. Playback stops before the drive setting is
  // checked, so it stops even when no drive was chosen.
  if (!control.Connected()) return;
  control.PlayStop();
  if (links_.settings.record.cdDrive.isEmpty()) {
    forms::MsgBox(Messages::NoDriveChosen());
    return;
  }
  // The open media is closed before the drive is reloaded. If no disc is present, the drive is
  // closed again after the message.
  control.MediaClose();
  Engines& engines = links_.engines;
  engines.CdReload();
  if (!engines.CdMediaPresent()) {
    forms::MsgBox(Messages::NoCd());
    engines.CdClose();
    return;
  }
  Face& face = links_.window;
  face.MenuItemEnable(FaceMenuItem::CdControl, true);
  // Play mode 2 is set only after a disc is found. The current track is then taken from the first
  // audio track, after the counters are drawn.
  control.globals.playMode = 2;
  CdCountersShow();
  face.BadgeDraw(QStringLiteral("CDA"));
  control.globals.currentCdTrack = control.globals.FirstAudioTrack();
}

void mmumenu::CdTrayCommand() {
  botan& control = links_.control;
  if (!control.Connected()) return;
  Engines& engines = links_.engines;
  engines.CdClose();
  engines.CdReload();
  // CdDoor(1) runs only after the first MsgBox call returns, and CdDoor(2) only after the second.
  forms::MsgBox(Messages::TrayOpens());
  engines.CdDoor(1);
  forms::MsgBox(Messages::TrayCloses());
  engines.CdDoor(2);
  control.PlayStop();
  control.NextPrevMenuSet(2);
  Face& face = links_.window;
  face.WipeRestore(Control::p2);
  control.MediaClose();
  // Playback is stopped, next/previous set to 2 and media closed before play mode 0. The face is
  // then reset to the "LOD" badge, repainted boxes and an empty info line.
  control.globals.playMode = 0;
  face.BadgeDraw(QStringLiteral("LOD"));
  face.BoxRepaint(Control::Ptime);
  face.BoxRepaint(Control::PAllselect);
  face.InfoLineSet(1, QString());
}

void mmumenu::CdRereadCommand() {
  botan& control = links_.control;
  if (!control.Connected()) return;
  // Unlike CdDaCommand, the reread does not check that a disc is present and does not change the
  // play mode.
  links_.engines.CdClose();
  links_.engines.CdReload();
  control.MediaClose();
  CdCountersShow();
  control.globals.currentCdTrack = control.globals.FirstAudioTrack();
}

// The first audio track and the disc's track count into the track counters.
void mmumenu::CdCountersShow() {
  TrackCountersShow(links_.window, links_.settings.record.gradientText == 1,
                    links_.control.globals.FirstAudioTrack(), links_.engines.CdTrackCount(), 0);
}

}  // namespace qrv::player
