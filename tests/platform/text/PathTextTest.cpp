/*
 * Checks that a path splits after its last slash into a folder that keeps that slash and the name
 * after it, and that trailing slashes end as exactly one.
 */
#include <gtest/gtest.h>

#include "platform/text/PathText.h"

using namespace qrv::text;

TEST(PathText, FolderAndSplit) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"/home/u/Skin/face.bmp", "/home/u/Skin/", "face.bmp"},
      {"face.bmp", "", "face.bmp"},
      {"/top", "/", "top"},
      {"/dir/", "/dir/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(QString::fromUtf8(c.folder), FolderOf(QString::fromUtf8(c.path)));
    // PathSplit must give the same folder as FolderOf for each case, including the empty folder of
    // a bare name.
    const SplitPath s = PathSplit(QString::fromUtf8(c.path));
    EXPECT_EQ(QString::fromUtf8(c.name), s.fileName);
    EXPECT_EQ(QString::fromUtf8(c.folder), s.folder);
  }
  // Doubled trailing slashes collapse to one, and the root stays "/".
  EXPECT_EQ(QStringLiteral("/a/"), WithTrailingSlash(QStringLiteral("/a//")));
  EXPECT_EQ(QStringLiteral("/"), WithTrailingSlash(QStringLiteral("/")));
}
