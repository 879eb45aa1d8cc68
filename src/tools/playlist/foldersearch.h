// The playlist editor's folder search: every file under a folder whose name matches one of a
// list of masks ("*.mp3"), hidden, system and read-only files too, folders never. It walks
// the tree once, depth first, each folder's files in name order before its subfolders, and
// enters no link or junction, so a link back up the tree cannot make it loop.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

struct FoundFile {
  std::string path;  // the folder, with its trailing backslash
  std::string name;  // the file's name in it
};

struct FolderSearch {
  std::string root;
  std::vector<std::string> masks;  // none: nothing is found
  bool subfolders = true;
};

// Calls `found` for each matching file, in the order above. A folder that cannot be listed is
// passed over.
void searchFolder(const FolderSearch& search, const std::function<void(const FoundFile&)>& found);

// A file name against a mask of the shell's kind: "*" any run of characters, "?" any one,
// letters without regard to case.
bool matchesMask(std::string_view name, std::string_view mask);

}  // namespace quarnel
