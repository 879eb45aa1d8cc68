// A folder's listing through the platform as the folder tests compare it, on the simulated
// desktop and on Windows alike: sorted names, "/" after a folder, "@" after a link, and
// {"<none>"} when the path names no folder that can be listed.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace test {

inline std::vector<std::string> folderListing(const std::string& path) {
  std::vector<std::string> out;
  auto entries = plat::files().listFolder(path);
  if (!entries) return {"<none>"};
  for (const plat::FolderEntry& e : *entries)
    out.push_back(e.name + (e.folder ? "/" : "") + (e.link ? "@" : ""));
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace test
