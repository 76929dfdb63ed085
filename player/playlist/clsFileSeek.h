// `clsFileSeek`: the drive search for media files, and the XML file list with its style sheet
// and DTD written to and read back from the program folder.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qrv::playlist {

class clsFileSeek {
 public:
  // The drive to search: a mounted file system's mount point (or any folder).
  QString Drive;

  // Bare names of the three files; they lie in the program folder.
  void setXMLFile(const QString& name) { xmlFile_ = name; }
  void setXSLFile(const QString& name) { xslFile_ = name; }
  void setDTDFile(const QString& name) { dtdFile_ = name; }

  // Searches the drive on this thread and writes the XML list with its style sheet and DTD.
  bool FIM_SEEK();

  // Takes a found list made elsewhere (a search on a worker thread) as the search's result.
  void FoundSet(const QStringList& found) {
    found_ = found;
    list_ = &found_;
  }

  enum class Export {
    Written,   // every file was written
    Declined,  // the user chose not to write a list of more than 5000 files
    Failed,    // a file could not be written: the user was told, the old file kept, and the
               // files after it were not written
  };

  // Writes the XML list from the found list; with `styleSheet` 1 also the style sheet and DTD.
  // More than 5000 files are written only when the user agrees. Each file is replaced whole, so
  // a failure (a full disk included) leaves the old one.
  Export W_HTTP(std::int16_t styleSheet);

  // Reads the XML list back: the paths written under `staff` ("M3", "MX", "MI", "WA", "AI",
  // "MM", "AU") or every path for "ALL", each the exact path its event row carries, else its link
  // row's text. A missing list changes nothing.
  void L_HTTP(const QString& staff);

  // The found list after a search, the read list after a read-back; empty before either.
  const QStringList& filelist() const { return *list_; }
  std::int32_t ListCount() const { return static_cast<std::int32_t>(list_->size()); }

  // The texts of the three files as written (CR LF line ends); the list's style-sheet and DTD
  // rows only with `styleSheetRows`. Every name is written so that the list stays well-formed
  // and reads back as the same bytes (see XmlEscaped): a name XML cannot hold exactly (bytes
  // that are not UTF-8, control characters XML forbids, U+FFFE, U+FFFF) has U+FFFD in their
  // place in its "name" and "link" rows, and only then its "event" row carries the attribute
  // path="..." with the exact bytes, printable ASCII as it is and every other byte, "%" and the
  // characters XML gives a meaning as "%HH". A reader that does not know the attribute still
  // reads the "link" row as before.
  QString XmlText(bool styleSheetRows = true) const;
  QString StyleSheetText() const;
  static QString DtdText();

  // The staff code of a media file by its last three characters; empty for any other file.
  static QString StaffCode(const QString& path);

 private:
  QString FolderFile(const QString& name) const;

  QString xmlFile_;
  QString xslFile_;
  QString dtdFile_;
  QStringList found_;
  QStringList read_;
  const QStringList* list_ = &found_;
};

}  // namespace qrv::playlist
