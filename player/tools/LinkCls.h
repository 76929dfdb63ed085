// The tools menu: the tools of the tool list files ("*.qrt") and the recent-file history.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace qrv::tools {

// What the menu needs from the player, as plain values and callbacks.
struct LinkHooks {
  // Folders holding tool lists, the user's first: a list there hides a later list of that name.
  QStringList listFolders;
  // Folders where a relative program is looked for, in order; never the search path.
  QStringList programFolders;
  std::function<QStringList()> history;      // the recent files, oldest first
  std::function<void(const QString&)> open;  // opens one existing file as a dropped file is
};

// One line of a tool list file.
struct ToolEntry {
  QString listFile;    // bare name of the tool list file
  QString mode;        // "MODE=": the mode word given to the tool
  QString linkString;  // "LINKSTRING=": its last four characters name the file type
  QString name;        // "QRVTOOLNAME=": the menu text
  QString program;     // "TOOLFILENAME=": the executable
};

// Lives for one showing of the menu: reads the tool lists when made, shows the menu, acts on the
// choice. Messages go through the message-box service.
class LinkCls {
 public:
  explicit LinkCls(LinkHooks hooks);

  // Shows the menu at the cursor when some tool is listed, then starts the chosen tool on
  // `currentFile` (empty when nothing is loaded) or opens the chosen history file.
  void Show_Menu(QWidget& owner, const QString& currentFile);

  const std::vector<ToolEntry>& tools() const { return tools_; }

 private:
  // Reads every line of every "*.qrt" of the list folders, files in name order.
  void Load_Tools();
  // The value of `key` (with its "=") at its first occurrence in `line`, any case, up to the
  // next ";" (the rest of the line without one); empty when the key is missing.
  static QString Get_Value(const QString& line, QStringView key);
  // Shows `items` as a pop-up menu at the cursor; the chosen item's number from 1, or 0.
  static int Track_Menu(QWidget& owner, const QStringList& items);

  void ToolRun(const ToolEntry& tool, const QString& currentFile) const;
  // The tool's program: absolute as written, else in the first program folder holding it.
  QString ProgramPath(const QString& program) const;

  LinkHooks hooks_;
  std::vector<ToolEntry> tools_;  // in file order, each file's lines in order
};

}  // namespace qrv::tools
