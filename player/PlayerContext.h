// The player context: one object owning every subsystem owner of a running player.
#pragma once

#include <memory>

#include "platform/handover/HandOverServer.h"
#include "platform/system/InstanceLock.h"
#include "player/control/EngineSet.h"
#include "player/control/FileDialogs.h"
#include "player/control/PlayerVolume.h"
#include "player/control/botan.h"
#include "player/desktop/Mpris.h"
#include "player/display/ANIMESYON.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QrvdLibrary.h"
#include "player/engines/Vbmp3Library.h"
#include "player/lyrics/mediakm.h"
#include "player/mainwindow/MainWindowOwners.h"
#include "player/playlist/clsFileCL.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/Mp3EngineInit.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {

class QRVMain;
class mmumenu;
class LinkMenu;
class filelist;
class MP3D2Analyzer;
class OutputFeed;
class sKasi;
class sList;
class option13;
class CDilogOS;

// A test builds a fresh player by making a new context.
class PlayerContext {
 public:
  PlayerContext();
  ~PlayerContext();
  PlayerContext(const PlayerContext&) = delete;
  PlayerContext& operator=(const PlayerContext&) = delete;

  StrtMO settings;                                  // settings record and stored flags
  StartupState startup;                             // what start-up learned and decided
  SkinLayout skin;                                  // the skin layout
  display::ANIMESYON panel{settings.record, skin};  // information lines, colour tables, panel
  playlist::clsFileCL fileList;                     // the play list model
  mediakm::LyricsText lyrics;                       // timed lyrics of non-MP3 tracks
  botan control;                                    // the playback controller
  PlaybackGlobals& playback = control.globals;      // playback globals, owned by the controller
  QrvdLibrary helperLibrary;                        // the helper library, bound by start-up
  Vbmp3Library mp3Library;                          // the MP3 decoder library, loaded by start-up
  Mp3LibraryStart mp3LibraryStart;  // starts the MP3 decoder library; empty: MP3 unavailable
  std::unique_ptr<sys::InstanceLock> instanceLock;  // held while the player runs; null: none
  std::unique_ptr<QRVMain> mainWindow;              // built by start-up
  QtFileDialogs fileDialogs;                        // the open and save dialogs
  std::unique_ptr<EngineSet> engines;               // created with the main window
  std::unique_ptr<PlayerVolume> volume;             // the output volume, with the engines
  std::unique_ptr<mmumenu> popupMenu;               // the main window's pop-up menu
  std::unique_ptr<LinkMenu> toolsMenu;              // the main window's tools menu
  std::unique_ptr<filelist> listEditor;             // the play-list editor
  std::unique_ptr<OutputFeed> analyzerFeed;         // what the analyzer draws: what is heard
  std::unique_ptr<MP3D2Analyzer> analyzer;          // the spectrum analyzer in `PM`
  std::unique_ptr<sList> playListWindow;            // the docked play-list window
  std::unique_ptr<sKasi> lyricsWindow;              // the docked lyrics window
  std::unique_ptr<CDilogOS> commonDialogs;          // colour, font and file dialogs
  std::unique_ptr<option13> optionsWindow;          // the options window
  // files from later starts, and the media controls of the desktop
  std::unique_ptr<handover::HandOverServer> handOver;
  std::unique_ptr<Mpris> mpris;

  // Creates the engines on the main window's face and connects the controller to both, so the
  // window's buttons, timers, drops and menu reach it, and creates the docked play-list and
  // lyrics windows (loaded when first shown). Start-up calls it right after building the main
  // window.
  void PlaybackConnect();

  // Once start-up is complete: files a later start hands over open as a drop on the main window,
  // and the desktop's media controls (MPRIS2, when there is a session bus) reach the controller.
  void DesktopConnect();

  // The owners the main window is built on.
  MainWindowOwners WindowOwners() { return {settings, startup, skin, panel, playback}; }

 private:
  void CompanionsCreate();
};

}  // namespace qrv::player
