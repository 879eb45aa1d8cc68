// Simulated files: a real host folder that the program sees as C:\Quarnel, every other path
// of the drive under its hidden subfolder ".drive", with what Windows adds that the tests
// need: read-only files, files another program holds open, and a full disk.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/events.h"

namespace sim {

class SimFiles : public plat::Files {
 public:
  // `programDir`: the program's own folder on the host, also its current folder; `now`: the
  // system's local time, which the program's writes stamp on their files.
  SimFiles(EventLog& events, std::string programDir,
           std::function<plat::LocalTime()> now = nullptr);

  // --- Scenario controls ---------------------------------------------------------------
  void setReadOnly(const std::string& path, bool readOnly);
  // How another program's open of a file shares it with others.
  enum class Share {
    none,       // nothing else opens the file
    readWrite,  // others may read and write it; only an open without sharing fails
    // others may read it, rename it and delete it: a delete succeeds, but the name stays
    // (nothing opens it any more) until the holder lets go; a rename takes the open along
    readDelete,
  };
  // Another program holds the file open. Held in any way, it cannot be replaced, and but for
  // `readDelete` neither deleted nor renamed, until it is released.
  void holdFile(const std::string& path, Share share);
  void holdFile(const std::string& path, bool shared) {
    holdFile(path, shared ? Share::readWrite : Share::none);
  }
  // The holder lets go; a file deleted meanwhile goes with its name now.
  void releaseFile(const std::string& path);
  // Every holder lets go, wherever a rename took its file.
  void releaseAllFiles();
  bool isHeld(const std::string& path) const;
  // Sets a file's last-write time (another program's touch); false for no file.
  bool setFileTime(const std::string& path, const plat::LocalTime& time);
  // The simulated disk is full but for `bytes`: a write that needs more room fails (the
  // program's own writes only; files a scenario puts are not counted). Nothing: no limit.
  void setDiskFree(std::optional<std::uint64_t> bytes) { diskFree_ = bytes; }
  std::optional<std::uint64_t> diskFree() const { return diskFree_; }
  // The program is killed after `steps` more steps that change the disk (a file created,
  // written, flushed, its length set, renamed or deleted): from then on every such step does
  // nothing and fails, so the disk stays as the kill left it. Nothing: it runs on.
  void killAfter(std::optional<int> steps) {
    stepsLeft_ = steps;
    killed_ = false;
  }
  // Whether a step was refused since the last killAfter.
  bool killed() const { return killed_; }

  // --- plat::Files --------------------------------------------------------------------------
  bool fileExists(const std::string& path) override;
  bool directoryExists(const std::string& path) override;
  bool createDirectory(const std::string& path) override;
  bool deleteFile(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path) override;
  std::optional<std::string> readFileExclusive(const std::string& path) override;
  bool writeFile(const std::string& path, std::string_view data) override;
  bool overwriteFile(const std::string& path, std::string_view data) override;
  bool isReadOnly(const std::string& path) override;
  bool setNormalAttributes(const std::string& path) override;
  // The time the file's last write stamped (the host keeps it as if it were UTC, so it reads
  // back the same under every zone of the host).
  std::optional<plat::LocalTime> fileTime(const std::string& path) override;
  bool moveFile(const std::string& from, const std::string& to) override;
  std::optional<std::vector<plat::FolderEntry>> listFolder(const std::string& path) override;
  std::string currentDirectory() override;
  std::string programDirectory() override;
  std::string programPath() override;
  // The copy takes the source's time, as CopyFileW's copies do.
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
  std::vector<std::string> listFiles(const std::string& dir, const std::string& mask) override;
  // The drive's files are named as Windows names them: without case, by a short name too,
  // either slash a separator, the last part without its trailing dots and blanks, and a
  // device's name (NUL, COM1.txt, ...) in any folder that device.
  std::optional<std::string> fullPath(const std::string& path) override;
  // Files that exist are one when the host's are; names of none, when their full paths are
  // equal without case.
  bool sameFile(const std::string& a, const std::string& b) override;
  // A program path ("C:\...", relative, or with backslashes) as a host path; "." and ".."
  // resolve as Windows resolves them, a ".." at the drive's root staying there.
  std::string hostPath(const std::string& path) const;
  // Where a program path really lies on the host, links inside the folder followed (a
  // dangling one to where it points); nothing when a link leads it out of the folder. Every
  // file the simulation opens, a temporary one too, is opened at this path.
  std::optional<std::string> realHostPath(const std::string& path) const;
  // A path of a scenario that would reach outside the folder: a ".." above the drive's root,
  // or a link inside the folder that leads out of it.
  bool leavesFolder(const std::string& path) const;

 private:
  std::string rootFolder() const;  // the real path of the folder
  static bool isDevice(const std::string& path);
  std::optional<std::string> insideHost(const std::string& host) const;
  std::string relativeName(const std::string& hostPath) const;
  std::string keyOf(const std::string& path) const;
  bool hostReadOnly(const std::string& host) const;
  enum class Holder { None, Sharing, Exclusive, SharingDelete };  // another program's open
  Holder holderOf(const std::string& host) const;
  bool deletePending(const std::string& host) const;
  std::optional<std::string> readHostFile(const std::string& path, bool exclusive);
  void stampWrite(const std::string& host);
  bool step();  // false, and the step not taken, once the program was killed
  // The file written in place, with the room its growth takes.
  class HostFile;
  bool writeHostInPlace(const std::string& host, std::string_view data, bool cut);

  EventLog& events_;
  std::string programDir_;
  std::function<plat::LocalTime()> now_;
  std::set<std::string> readOnly_;
  std::map<std::string, Share> held_;  // host key -> how its holder shares it
  std::set<std::string> deleted_;      // held files deleted, their names kept till released
  std::optional<std::uint64_t> diskFree_;
  std::optional<int> stepsLeft_;
  bool killed_ = false;
};

}  // namespace sim
