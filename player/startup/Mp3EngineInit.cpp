// MP3 engine start-up check.
#include "player/startup/Mp3EngineInit.h"

#include <QFileInfo>

#include "platform/forms/MessageBox.h"
#include "platform/loader/LibraryFiles.h"
#include "player/Messages.h"

namespace qrv::player {

void Mp3EngineInit(StartupState& state, const Mp3LibraryStart& start) {
  const auto present = [&](const char* name) {
    return QFileInfo(state.libraryFolder + QString::fromLatin1(name)).isFile();
  };
  const bool filesPresent = present(loader::kMp3LibraryFile) && present(loader::kHelperLibraryFile);
  // When the engine is already initialised, the library is not started a second time and no
  // message is shown.
  if (filesPresent && state.engineInitialised) return;
  // An empty start function counts as a failure.
  if (filesPresent && start && start()) {
    state.engineInitialised = true;
    return;
  }
  // This is reached when a file is missing or the start fails, and the flag is left as it was.
  forms::MsgBox(Messages::LibraryNotLoaded());
}

}  // namespace qrv::player
