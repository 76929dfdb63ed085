// The tools menu read anew for every showing; a chosen history file opens as a dropped file.
#include "player/mainwindow/LinkMenu.h"

#include <QStringList>

#include "platform/system/ProgramFolder.h"
#include "player/control/Transport.h"
#include "player/playlist/clsFileCL.h"
#include "player/startup/StartupState.h"
#include "player/tools/LinkCls.h"

namespace qrv::player {

// All three are held by reference, so the menu reads the start-up folders, the file list and the
// transport as they stand at each showing.
LinkMenu::LinkMenu(const StartupState& startup, const playlist::clsFileCL& fileList,
                   Transport& transport)
    : startup_(startup), fileList_(fileList), transport_(transport) {}

// Builds a new LinkCls on every call, so the tool lists, the program folders and the history are
// taken when the menu shows, not when LinkMenu was made.
void LinkMenu::Show_Menu(QWidget& owner, const QString& currentFile) {
  tools::LinkHooks hooks;
  hooks.listFolders = {startup_.settingsFolder, startup_.programFolder};
  hooks.programFolders = {startup_.settingsFolder, sys::ExecutableFolder()};
  hooks.history = [this] {
    QStringList files;
    // The file list is read from index 1 to ListCount inclusive; a count of zero gives an empty
    // history.
    for (qint16 i = 1; i <= fileList_.ListCount(); ++i) files << fileList_.FileListGet(i);
    return files;
  };
  // A chosen history file goes through DropOpen as a one-file drop, the same path as files dropped
  // on the window.
  hooks.open = [this](const QString& file) { transport_.DropOpen({file}); };
  tools::LinkCls(std::move(hooks)).Show_Menu(owner, currentFile);
}

}  // namespace qrv::player
