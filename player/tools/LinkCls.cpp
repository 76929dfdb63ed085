// The tools menu: reading the tool lists, the pop-up menu, and acting on the chosen item.
#include "player/tools/LinkCls.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QWidget>

#include "platform/forms/MessageBox.h"
#include "platform/profile/IniLines.h"
#include "platform/text/OutsideText.h"
#include "player/Messages.h"
#include "player/tools/ToolStart.h"

namespace qrv::tools {
namespace {

// A tool list holds a few lines; a stray large file is read only this far so that it cannot
// stall the menu.
constexpr qint64 kToolListMaxBytes = 64 * 1024;

const QString kToolHeader = QStringLiteral("---ToolList---");
const QString kFileHeader = QStringLiteral("---FileList---");

// A tool name or a file name as a menu item shows it: an "&" is a character, no mnemonic.
QString MenuText(const QString& text) { return QString(text).replace(u'&', QStringLiteral("&&")); }

// The fourth character from the end; a null character for a shorter text.
QChar FourthFromEnd(const QString& text) {
  return text.size() >= 4 ? text[text.size() - 4] : QChar();
}

}  // namespace

LinkCls::LinkCls(LinkHooks hooks) : hooks_(std::move(hooks)) { Load_Tools(); }

void LinkCls::Load_Tools() {
  QMap<QString, QString> lists;  // bare name to path, in name order
  for (auto folder = hooks_.listFolders.crbegin(); folder != hooks_.listFolders.crend(); ++folder) {
    const QDir dir(*folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.qrt")}, QDir::Files | QDir::Readable, QDir::Name))
      lists.insert(name, dir.filePath(name));
  }
  for (auto list = lists.cbegin(); list != lists.cend(); ++list) {
    const QString& listFile = list.key();
    QFile file(list.value());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString content = text::DecodeUndeclared(file.read(kToolListMaxBytes));
    for (const profile::IniLine& line : profile::SplitIniText(content).lines)
      tools_.push_back(
          ToolEntry{listFile, Get_Value(line.text, u"MODE="), Get_Value(line.text, u"LINKSTRING="),
                    Get_Value(line.text, u"QRVTOOLNAME="), Get_Value(line.text, u"TOOLFILENAME=")});
  }
}

QString LinkCls::Get_Value(const QString& line, QStringView key) {
  const qsizetype at = line.indexOf(key, 0, Qt::CaseInsensitive);
  if (at < 0) return {};
  const qsizetype from = at + key.size();
  const qsizetype end = line.indexOf(u';', from);
  return line.mid(from, end < 0 ? -1 : end - from);
}

int LinkCls::Track_Menu(QWidget& owner, const QStringList& items) {
  QMenu menu;  // not a child of the owner, which may close while the menu is open
  for (qsizetype k = 0; k < items.size(); ++k)
    menu.addAction(items[k])->setData(static_cast<int>(k + 1));
  const QAction* chosen = menu.exec(QCursor::pos(owner.screen()));
  return chosen ? chosen->data().toInt() : 0;
}

void LinkCls::Show_Menu(QWidget& owner, const QString& currentFile) {
  if (tools_.empty()) return;
  QStringList items{kToolHeader};
  for (const ToolEntry& tool : tools_) items.append(tool.name);
  items.append(kFileHeader);
  if (hooks_.history) items.append(hooks_.history());
  QStringList shown;
  for (const QString& item : items) shown.append(MenuText(item));
  const int command = Track_Menu(owner, shown);
  if (command <= 0 || command > items.size()) return;
  const QString& text = items[command - 1];
  const QChar fourth = FourthFromEnd(text);
  if (!text.startsWith(QStringLiteral("---")) && fourth != u'.') {
    // a tool; a history entry without a three-letter extension lies past the tools
    const qsizetype index = command - 2;
    if (index >= 0 && index < static_cast<qsizetype>(tools_.size()))
      ToolRun(tools_[static_cast<size_t>(index)], currentFile);
    return;
  }
  if (fourth == u'.' && QFileInfo(text).isFile() && hooks_.open) hooks_.open(text);
}

void LinkCls::ToolRun(const ToolEntry& tool, const QString& currentFile) const {
  const QString program = ProgramPath(tool.program);
  if (!QFileInfo(program).isFile()) {
    forms::MsgBox(player::Messages::ToolMissing());
    return;
  }
  if (currentFile.right(4).compare(tool.linkString.right(4), Qt::CaseInsensitive) != 0) {
    forms::MsgBox(player::Messages::NotForTool());
    return;
  }
  const QString reason = ToolStart(program, ToolArgument(tool.mode, currentFile));
  if (!reason.isEmpty()) forms::MsgBox(reason);
}

// Resolved here, so a bare name never goes through the search path.
QString LinkCls::ProgramPath(const QString& program) const {
  if (QDir::isAbsolutePath(program) || hooks_.programFolders.isEmpty()) return program;
  for (const QString& folder : hooks_.programFolders) {
    const QString path = QDir(folder).absoluteFilePath(program);
    if (QFileInfo(path).isFile()) return path;
  }
  return QDir(hooks_.programFolders.constFirst()).absoluteFilePath(program);
}

}  // namespace qrv::tools
