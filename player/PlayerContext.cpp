// Player context construction, teardown (the engines and the main window go before the other
// owners) and the connection of playback control.
#include "player/PlayerContext.h"

#include "platform/handover/HandOverMessage.h"
#include "platform/profile/QRVINIREJ.h"
#include "player/engines/AnalyzerFeed.h"
#include "player/engines/MP3D2.h"
#include "player/engines/MP3D2Analyzer.h"
#include "player/mainwindow/LinkMenu.h"
#include "player/mainwindow/QRVMain.h"
#include "player/mainwindow/mmumenu.h"
#include "player/mediainfo/TrackTags.h"
#include "player/windows/docked/sKasi.h"
#include "player/windows/docked/sList.h"
#include "player/windows/editor/filelist.h"
#include "player/windows/options/option13.h"

namespace qrv::player {

// The play list model decides kinds by the live settings and puts the controller into play-list
// mode when it reads a list file; start-up's library check starts the MP3 engine's library from
// the program folder, after binding the helper library it needs.
PlayerContext::PlayerContext()
    : fileList({profile::SettingsFilePath(),
                [this] {
                  const SettingsRecord& r = settings.record;
                  return playlist::KindSwitches{r.waveAsMp3 == 1, r.notMci, r.wmpPresent};
                },
                [this](qint16 mode) { control.globals.playMode = mode; }}),
      control({settings, skin, startup, fileList, lyrics}),
      mp3LibraryStart([this] {
        return helperLibrary.Load(startup.libraryFolder) &&
               MP3D2::Mp3Init(mp3Library, startup.libraryFolder);
      }) {}

// The engines go before the face they draw on.
PlayerContext::~PlayerContext() {
  mpris.reset();
  handOver.reset();
  control.Disconnect();
  if (mainWindow) {
    mainWindow->TransportSet(nullptr);
    mainWindow->PopupMenuSet(nullptr);
    mainWindow->ToolsMenuSet(nullptr);
    mainWindow->AnalyzerSet(nullptr);
    mainWindow->VolumeSet(nullptr);
  }
  popupMenu.reset();
  toolsMenu.reset();
  listEditor.reset();
  optionsWindow.reset();
  commonDialogs.reset();
  analyzer.reset();
  lyricsWindow.reset();
  playListWindow.reset();
  engines.reset();
  mainWindow.reset();
  volume.reset();  // writes a change still waiting
}

void PlayerContext::PlaybackConnect() {
  engines = std::make_unique<EngineSet>(
      mp3Library,
      EngineLinks{*mainWindow, playback, settings.record, qrvsstp::SstpSend, &helperLibrary});
  control.Connect(*mainWindow, *engines, fileDialogs);
  mainWindow->TransportSet(&control);
  volume = std::make_unique<PlayerVolume>(settings);
  MP3ID::TagOrderSet(settings.record.id3v1First == 1 ? MP3ID::TagOrder::Id3v1First
                                                     : MP3ID::TagOrder::Fuller);
  mainWindow->VolumeSet(volume.get());
  popupMenu = std::make_unique<mmumenu>(
      mmumenu::Links{*mainWindow, settings, control, *engines, startup,
                     [this] { return engines->Mp3().HelperVersionText(); },
                     [this] { return MP3D2::Mp3VersionText(mp3Library); }});
  mainWindow->PopupMenuSet(popupMenu.get());
  toolsMenu = std::make_unique<LinkMenu>(startup, fileList, control);
  mainWindow->ToolsMenuSet(toolsMenu.get());
  listEditor = std::make_unique<filelist>(fileList, control, *mainWindow);
  mainWindow->CompanionSet(Companion::Editor, listEditor.get());
  commonDialogs = std::make_unique<CDilogOS>(fileDialogs);
  optionsWindow = std::make_unique<option13>(
      OptionLinks{settings, skin, panel, playback, *mainWindow, startup.programFolder,
                  startup.wmpVersionText, [this] { return fileList.FileCount(); },
                  [this] { return engines->Mp3().HelperVersionText(); },
                  [this] { return MP3D2::Mp3VersionText(mp3Library); }},
      *commonDialogs);
  mainWindow->CompanionSet(Companion::Options, optionsWindow.get());
  analyzerFeed = std::make_unique<OutputFeed>();
  analyzer = std::make_unique<MP3D2Analyzer>(
      MP3D2Analyzer::Links{*analyzerFeed, helperLibrary, panel, playback, settings.record});
  mainWindow->AnalyzerSet(analyzer.get());
  CompanionsCreate();
}

void PlayerContext::DesktopConnect() {
  if (instanceLock) {  // no lock, no hand-over: the player runs without a private runtime folder
    handOver = std::make_unique<handover::HandOverServer>(
        handover::SocketPath(instanceLock->Stem()), [this](const QStringList& files) {
          mainWindow->FilesOpen(files);
          if (mpris) mpris->StateCheck();
        });
  }
  auto noticeOn = [this] { return settings.record.trackNotice == 1; };
  mpris = std::make_unique<Mpris>(Mpris::Links{control, fileList, *mainWindow, *volume, noticeOn});
}

// A right click on the play list plays that entry, or that track of an audio CD.
void PlayerContext::CompanionsCreate() {
  const WindowLinks links{settings.record,  skin,
                          fileList,         playback,
                          mainWindow.get(), [this] { mainWindow->FormMove(); }};
  playListWindow = std::make_unique<sList>(links, [this](std::int32_t n) {
    control.PlayStop();
    if (playback.playMode == 2)
      playback.currentCdTrack = static_cast<std::int16_t>(n);
    else
      playback.entryNumber = n;
    control.PlayStart();
  });
  lyricsWindow = std::make_unique<sKasi>(links, lyrics, [this](mediakm::LyricsLines& lines) {
    return MP3D2::Mp3LyricsGet(mp3Library, lines);
  });
  mainWindow->CompanionSet(Companion::PlayList, playListWindow.get());
  mainWindow->CompanionSet(Companion::Lyrics, lyricsWindow.get());
}

}  // namespace qrv::player
