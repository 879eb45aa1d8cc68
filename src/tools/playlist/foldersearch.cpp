#include "tools/playlist/foldersearch.h"

#include <algorithm>

#include "platform/platform.h"
#include "ui/codepage.h"

namespace quarnel {

namespace {

std::u32string folded(std::string_view utf8) {
  const std::string f = ui::foldedCase(utf8);
  std::u32string out;
  out.reserve(f.size());
  for (std::size_t pos = 0; pos < f.size();) out += ui::nextCodePoint(f, pos);
  return out;
}

// Greedy with one point to return to: the last "*" takes one more character each time the
// rest fails.
bool matches(const std::u32string& name, const std::u32string& mask) {
  std::size_t n = 0, m = 0, starAt = std::u32string::npos, resumeAt = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
      ++n, ++m;
    } else if (m < mask.size() && mask[m] == U'*') {
      starAt = m++;
      resumeAt = n;
    } else if (starAt != std::u32string::npos) {
      m = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == U'*') ++m;
  return m == mask.size();
}

struct Entry {
  std::u32string key;  // the folded name, for the order and the masks
  std::string name;
};

std::vector<Entry> sorted(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.name < b.name;
  });
  return entries;
}

std::string withSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return folder;
}

}  // namespace

bool matchesMask(std::string_view name, std::string_view mask) {
  return matches(folded(name), folded(mask));
}

void searchFolder(const FolderSearch& search, const std::function<void(const FoundFile&)>& found) {
  if (search.masks.empty()) return;
  std::vector<std::u32string> masks;
  for (const std::string& mask : search.masks) masks.push_back(folded(mask));
  // Folders still to walk, the next one last: a folder's subfolders go on in reverse order
  // so that they come off in name order.
  std::vector<std::string> pending{withSeparator(search.root)};
  while (!pending.empty()) {
    const std::string folder = std::move(pending.back());
    pending.pop_back();
    const auto listing = plat::files().listFolder(folder);
    if (!listing) continue;
    std::vector<Entry> files, folders;
    for (const plat::FolderEntry& e : *listing) {
      if (!e.folder)
        files.push_back({folded(e.name), e.name});
      else if (search.subfolders && !e.link)
        folders.push_back({folded(e.name), e.name});
    }
    for (const Entry& file : sorted(std::move(files)))
      if (std::any_of(masks.begin(), masks.end(),
                      [&](const std::u32string& mask) { return matches(file.key, mask); }))
        found({folder, file.name});
    const std::vector<Entry> subfolders = sorted(std::move(folders));
    for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it)
      pending.push_back(folder + it->name + "\\");
  }
}

}  // namespace quarnel
