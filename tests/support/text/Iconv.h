// A text in another character set, encoded by glibc's iconv, for tests of the readers that guess
// what outside text files hold.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <QByteArray>
#include <QString>

namespace qrv::test {

inline QByteArray Iconv(const char* charset, const QString& text) {
  QByteArray utf8 = text.toUtf8();
  QByteArray out(utf8.size() * 4, '\0');
  iconv_t cd = iconv_open(charset, "UTF-8");
  char* in = utf8.data();
  size_t inLeft = static_cast<size_t>(utf8.size());
  char* to = out.data();
  size_t outLeft = static_cast<size_t>(out.size());
  const size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
  iconv_close(cd);
  EXPECT_NE(static_cast<size_t>(-1), done) << charset;
  out.resize(out.size() - static_cast<qsizetype>(outLeft));
  return out;
}

}  // namespace qrv::test
