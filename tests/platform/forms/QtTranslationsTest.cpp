// Qt's own dialogs speak Japanese once the system's Qt translations are installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "platform/forms/QtTranslations.h"

using namespace qrv::forms;

namespace {

// One character from U+3040 (hiragana) through U+9FFF (the end of the CJK ideographs) is enough to
// count as Japanese.
bool HasJapanese(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x3040 && c.unicode() <= 0x9FFF) return true;
  return false;
}

class QtTranslationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // GTEST_SKIP in SetUp skips the test body, so a machine without the file passes rather than
    // fails.
    if (!QFile::exists(folder + QStringLiteral("/qtbase_ja.qm")))
      GTEST_SKIP() << "Qt's Japanese translations are not installed in " << folder.toStdString()
                   << " (Debian package qt6-translations-l10n)";
  }
  // The translators stay out of the other tests of this binary.
  void TearDown() override {
    // Each QTranslator child of qApp is removed and then deleted.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
};

TEST_F(QtTranslationsTest, MessageBoxButtonsReadJapanese) {
  {
    // This box is scoped so it is gone before the install; checking English first shows the
    // Japanese text later comes from the install.
    QMessageBox before;
    before.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    ASSERT_FALSE(HasJapanese(before.button(QMessageBox::Yes)->text()));  // English until loaded
  }
  ASSERT_TRUE(QtTranslationsInstall(*qApp));
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  for (const auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
    const QString text = box.button(which)->text();
    EXPECT_TRUE(HasJapanese(text)) << text.toStdString();
  }
}

// Qt's own file dialog: its labels and its open and save buttons.
TEST_F(QtTranslationsTest, FileDialogReadsJapanese) {
  ASSERT_TRUE(QtTranslationsInstall(*qApp));
  for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
    QFileDialog dialog;
    // Qt's own widget dialog is needed, since the button box and the labels searched for below are
    // its children.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // The first button in the box is taken as the accept button: Open or Save, depending on the
    // mode.
    const QString accept = buttons->buttons().value(0)->text();
    EXPECT_TRUE(HasJapanese(accept)) << accept.toStdString();
    EXPECT_TRUE(HasJapanese(buttons->button(QDialogButtonBox::Cancel)->text()));
    int japaneseLabels = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      japaneseLabels += HasJapanese(label->text()) ? 1 : 0;
    EXPECT_GT(japaneseLabels, 0);  // "Look in:", "File name:", "Files of type:"
  }
}

}  // namespace
