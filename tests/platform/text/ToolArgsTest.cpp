// The tool command line's values: plain values as they always read, quoted values exactly.
#include <gtest/gtest.h>

#include "platform/text/ToolArgs.h"

namespace qrv::text {
namespace {

TEST(ToolArgs, ValuesReadPlainOrQuoted) {
  const struct {
    const char* line;
    const char* key;
    const char* text;
    bool quoted;
  } cases[] = {
      {"MODE=A;FILENAME=/m/a b.mp3;", "FILENAME", "/m/a b.mp3", false},
      {"mode=A;filename=/m/a.mp3", "FILENAME", "/m/a.mp3", false},  // no ";": to the end
      {"x MODE=A", "mode", "A", false},
      {"FILENAME=a;", "MODE", "", false},
      {"MODE=;FILENAME=a;", "MODE", "", false},
      {"MODE", "MODE", "", false},
      // quoted: exact, a doubled quote standing for one
      {"MODE=A;FILENAME=\"/m/a;b.mp3\";", "FILENAME", "/m/a;b.mp3", true},
      {"MODE=A;FILENAME=\"/m/\"\"q\"\";.mp3\"", "FILENAME", "/m/\"q\";.mp3", true},
      {"MODE=A;FILENAME=\"\";", "FILENAME", "", true},
      // a quote that does not close right before ";" or the end leaves the value plain
      {"MODE=A;FILENAME=\"/m/a.mp3", "FILENAME", "\"/m/a.mp3", false},
      {"MODE=A;FILENAME=\"/m/a\" b.mp3;", "FILENAME", "\"/m/a\" b.mp3", false},
      // a key inside a quoted value is no key
      {"FILENAME=\"x;MODE=B\";MODE=A;", "MODE", "A", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ArgText value = ArgRead(QString::fromUtf8(c.line), QString::fromUtf8(c.key));
    EXPECT_EQ(value.text, QString::fromUtf8(c.text));
    EXPECT_EQ(value.quoted, c.quoted);
  }
}

TEST(ToolArgs, OnlyValuesThatWouldNotReadBackAreQuoted) {
  const struct {
    const char* value;
    const char* written;
  } cases[] = {
      {"/m/my music/a.mp3", "/m/my music/a.mp3"},
      {"/m/x=y 'z'\\", "/m/x=y 'z'\\"},
      {"-x.mp3", "-x.mp3"},
      {"", ""},
      {"/m/a;b.mp3", "\"/m/a;b.mp3\""},
      {"/m/\"q\".mp3", "\"/m/\"\"q\"\".mp3\""},
      {"/m/a /b.mp3", "\"/m/a /b.mp3\""},  // a reader splits paths at " /"
      {" a.mp3", "\" a.mp3\""},            // and trims them
      {"a.mp3\n", "\"a.mp3\n\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const QString value = QString::fromUtf8(c.value);
    EXPECT_EQ(ArgQuote(value), QString::fromUtf8(c.written));
    EXPECT_EQ(ArgValue(QStringLiteral("MODE=A;FILENAME=") + ArgQuote(value) + u';',
                       QStringLiteral("FILENAME")),
              value);
  }
}

TEST(ToolArgs, ToolLinesAndArgumentNames) {
  EXPECT_TRUE(IsToolLine(QStringLiteral("MODE=A;FILENAME=a;")));
  EXPECT_TRUE(IsToolLine(QStringLiteral("  mode=B;")));
  EXPECT_FALSE(IsToolLine(QStringLiteral("/m/x MODE=A;FILENAME=/etc/x.mp3;")));
  EXPECT_FALSE(IsToolLine(QStringLiteral("MODE;")));

  EXPECT_EQ(ArgumentName(QStringLiteral("\"/m/a b.mp3\"")), "/m/a b.mp3");
  EXPECT_EQ(ArgumentName(QStringLiteral("\"/m/\"\"q\"\".mp3\"")), "/m/\"q\".mp3");
  for (const char* exact : {"/m/\"q\".mp3", "\"/m/a\".mp3", "\"", "\"a\";", " a.mp3 "})
    EXPECT_EQ(ArgumentName(QString::fromUtf8(exact)), QString::fromUtf8(exact));
}

}  // namespace
}  // namespace qrv::text
