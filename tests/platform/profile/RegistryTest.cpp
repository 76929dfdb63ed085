/*
 * RegTextRead returns empty text unless RegValueProvide registered a function for that root, key
 * and name. Lookup ignores case, the text stops at its first NUL, and providing an empty function
 * removes the value.
 */
#include <gtest/gtest.h>

#include "platform/profile/Registry.h"

using namespace qrv::profile;

TEST(Registry, AnswersOnlyProvidedValues) {
  const QString key = QStringLiteral("Software\\Microsoft\\MediaPlayer\\PlayerUpgrade");
  EXPECT_TRUE(RegTextRead(RegRoot::LocalMachine, key, "PlayerVersion").isEmpty());
  RegValueProvide(RegRoot::LocalMachine, key, "PlayerVersion",
                  [] { return QString::fromUtf16(u"6,4,09,1130\0junk", 16); });
  EXPECT_EQ(QStringLiteral("6,4,09,1130"),
            RegTextRead(RegRoot::LocalMachine, key.toUpper(), "playerversion"));
  EXPECT_TRUE(RegTextRead(RegRoot::CurrentUser, key, "PlayerVersion").isEmpty());
  RegValueProvide(RegRoot::LocalMachine, key, "PlayerVersion", {});
  EXPECT_TRUE(RegTextRead(RegRoot::LocalMachine, key, "PlayerVersion").isEmpty());
}
