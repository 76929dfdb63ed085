// Qt's own texts in Japanese: the buttons and labels of its message boxes and file dialogs.
#pragma once

class QCoreApplication;

namespace qrv::forms {

// Installs Qt's Japanese translations from the system's Qt translation folder on `app`, so that
// Qt's own dialogs and standard buttons speak the language of the rest of the interface. False
// when the system holds none (Debian's qt6-translations-l10n is not installed): Qt's own texts
// then stay English and everything else works as before.
bool QtTranslationsInstall(QCoreApplication& app);

}  // namespace qrv::forms
