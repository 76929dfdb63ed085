// Qt font substitutions for the Gothic faces the settings name.
#include "player/skin/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace qrv::player {

void FontSubstitutesInstall() {
  const QString proportional = QStringLiteral("IPAPGothic");
  const QString fixed = QStringLiteral("IPAGothic");
  for (const QString& name : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")}) {
    QFont::insertSubstitutions(name, {proportional, fixed});
  }
  for (const QString& name : {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic")}) {
    QFont::insertSubstitutions(name, {fixed, proportional});
  }
}

}  // namespace qrv::player
