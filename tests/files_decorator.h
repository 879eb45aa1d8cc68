// Files that pass every call on to other files, for tests that make some calls fail: a
// subclass overrides what it changes and calls the base for the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace test {

// Every override forwards to the wrapped Files unchanged, so a bare decorator behaves exactly like
// the real one. A test subclass overrides only the calls it wants to fail or alter and calls the
// base version for the rest.
class FilesDecorator : public plat::Files {
 public:
  // Only a reference is held, with no ownership, so the wrapped Files must outlive the decorator.
  explicit FilesDecorator(plat::Files& real) : real_(real) {}

  // Each forwarder passes its arguments through as given and returns whatever the real call
  // returns, including an empty optional or false on failure.
  bool fileExists(const std::string& p) override { return real_.fileExists(p); }
  bool directoryExists(const std::string& p) override { return real_.directoryExists(p); }
  bool createDirectory(const std::string& p) override { return real_.createDirectory(p); }
  bool deleteFile(const std::string& p) override { return real_.deleteFile(p); }
  std::optional<std::uint64_t> fileSize(const std::string& p) override { return real_.fileSize(p); }
  std::optional<std::string> readFile(const std::string& p) override { return real_.readFile(p); }
  std::optional<std::string> readFileExclusive(const std::string& p) override {
    return real_.readFileExclusive(p);
  }
  bool writeFile(const std::string& p, std::string_view d) override {
    return real_.writeFile(p, d);
  }
  bool overwriteFile(const std::string& p, std::string_view d) override {
    return real_.overwriteFile(p, d);
  }
  bool isReadOnly(const std::string& p) override { return real_.isReadOnly(p); }
  bool setNormalAttributes(const std::string& p) override { return real_.setNormalAttributes(p); }
  bool moveFile(const std::string& f, const std::string& t) override {
    return real_.moveFile(f, t);
  }
  // A failed listing comes back as the real object's empty optional, and is not turned into an
  // empty vector.
  std::optional<std::vector<plat::FolderEntry>> listFolder(const std::string& p) override {
    return real_.listFolder(p);
  }
  std::optional<plat::LocalTime> fileTime(const std::string& p) override {
    return real_.fileTime(p);
  }
  std::string currentDirectory() override { return real_.currentDirectory(); }
  std::string programDirectory() override { return real_.programDirectory(); }
  std::string programPath() override { return real_.programPath(); }
  // The third flag reaches the real copy untouched, so its meaning is the wrapped
  // implementation's.
  bool copyFile(const std::string& f, const std::string& t, bool e) override {
    return real_.copyFile(f, t, e);
  }
  std::vector<std::string> listFiles(const std::string& d, const std::string& m) override {
    return real_.listFiles(d, m);
  }
  std::optional<std::string> fullPath(const std::string& p) override { return real_.fullPath(p); }
  bool sameFile(const std::string& a, const std::string& b) override {
    return real_.sameFile(a, b);
  }

 private:
  // A reference member cannot be reseated, and it makes the decorator not copy-assignable.
  plat::Files& real_;
};

}  // namespace test
