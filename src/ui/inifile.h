// INI files as the class library's TIniFile reads and writes them through the Windows
// profile functions, over plat::files():
// - section and key names compare without regard to case; the first match counts;
// - a read returns the value with its surrounding blanks removed and one pair of matching
//   surrounding quotes (double or single) taken off, at most 2047 characters; a missing key
//   gives the default (trailing blanks of the default removed, as the profile functions do);
// - integers are decimal or hexadecimal behind "0x"; a text that is no integer gives the
//   default; Booleans are written "1"/"0" and read as integer != 0; floats are written by
//   FloatToStr and read by StrToFloat with the user's decimal separator;
// - a line the program does not write keeps its bytes, also what a conversion to UTF-8 and
//   back would change (an unpaired surrogate, an odd last byte of a UTF-16 file);
// - files are ANSI in the user's code page or UTF-16LE with a byte-order mark and stay so;
//   lines end in CR LF; a new key goes at the end of its section, a new section at the end
//   of the file.
//
// The object reads the file once, at its first use, and writes it once: updateFile() puts
// everything written so far into the file in one write through plat::files().writeFile,
// which never leaves a torn file; a refused write raises LibraryError "Unable to write to
// PATH". An object lives for one handler, so the file is parsed and rewritten once per
// handler instead of once per key:
//
//   ui::IniFile ini(settingsFile);
//   ini.writeInteger("Main", "Left", left());
//   ini.writeInteger("Main", "Top", top());
//   ini.updateFile();  // both keys at once; LibraryError when the system refuses
//
// Changes still unwritten when the object ends (a handler that an error ended before its
// updateFile) go to the file then, as far as the system lets them: the keys written before
// the error stay written, as the library's key-by-key writes would leave them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class IniFile {
 public:
  explicit IniFile(std::string fileName);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  // The changes move with the file: the object moved from has none left to write at its end.
  IniFile(IniFile&& other) noexcept;
  const std::string& fileName() const { return fileName_; }

  std::string readString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  int readInteger(const std::string& section, const std::string& key, int defaultValue) const;
  bool readBool(const std::string& section, const std::string& key, bool defaultValue) const;
  double readFloat(const std::string& section, const std::string& key,
                   double defaultValue) const;
  // A float kept in a Single: the Single its text rounds to, so what writeFloat wrote of a
  // Single reads back as that Single; a text that rounds beyond a Single's range reads like
  // one that does not parse (the default), so it never turns into an infinity.
  float readSingle(const std::string& section, const std::string& key, float defaultValue) const;

  void writeString(const std::string& section, const std::string& key, const std::string& value);
  void writeInteger(const std::string& section, const std::string& key, int value);
  void writeBool(const std::string& section, const std::string& key, bool value);
  void writeFloat(const std::string& section, const std::string& key, double value);

  // A section exists when it holds at least one key (as the library tests it).
  bool sectionExists(const std::string& section) const;
  bool valueExists(const std::string& section, const std::string& key) const;
  void deleteKey(const std::string& section, const std::string& key);
  void eraseSection(const std::string& section);
  std::vector<std::string> readSection(const std::string& section) const;  // key names
  std::vector<std::string> readSections() const;

  // Writes the changes made so far (nothing when there are none). LibraryError "Unable to
  // write to PATH" when the system refuses: the file stays as it was, and the changes count
  // as attempted (they are not written again when the object ends).
  void updateFile();
  // Forgets the changes: neither updateFile nor the object's end writes them.
  void discardChanges();
  // There are changes that updateFile would write.
  bool modified() const { return modified_; }
  // The file exists but could not be read (another program holds it open): its reads give
  // the defaults, and a write is refused as the system refuses one, so that what the object
  // holds never replaces a file it did not see.
  bool unreadable() const;

  struct Document;  // the parsed file (inifile.cpp)

 private:
  Document& doc() const;
  void save();

  std::string fileName_;
  mutable std::unique_ptr<Document> doc_;  // the file as read, with the changes
  bool modified_ = false;
};

}  // namespace ui
