/*
 * Keeps file names with a parallel selection vector and carries out the playlist editor's commands
 * on them. Every change of items_ goes through append or replace, which keep selected_ the same
 * length as items_. Delete and move commands rebuild the kept entries and call replace, so no
 * entry stays selected afterwards. popupState reads the result for the menu.
 */
#include "tools/playlist/tracklist.h"

#include <algorithm>

#include "tools/playlist/usertracks.h"
#include "ui/filename.h"

namespace quarnel {

bool isTrackFile(std::string_view fileName) {
  const std::string extension = ui::lowerExtension(fileName);
  return std::find(kTrackExtensions.begin(), kTrackExtensions.end(), extension) !=
         kTrackExtensions.end();
}

std::vector<std::string> searchMasks(bool mp3, bool wma, bool ogg, bool wav) {
  // checked[i] lines up with kTrackExtensions[i], so the flags follow that array's order; (false,
  // true, false, true) gives "*.wma" and "*.wav".
  const bool checked[] = {mp3, wma, ogg, wav};
  std::vector<std::string> masks;
  for (std::size_t i = 0; i < kTrackExtensions.size(); ++i)
    if (checked[i]) masks.push_back("*" + std::string(kTrackExtensions[i]));
  return masks;
}

TrackList::TrackList(std::vector<std::string> items) { replace(std::move(items)); }

bool TrackList::selected(int index) const {
  // Any out-of-range index, negative included, reads as unselected instead of indexing selected_.
  return index >= 0 && index < count() && selected_[static_cast<std::size_t>(index)];
}

int TrackList::selectedCount() const {
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void TrackList::setSelected(int index, bool selected) {
  if (index >= 0 && index < count()) selected_[static_cast<std::size_t>(index)] = selected;
}

void TrackList::append(std::string item) {
  items_.push_back(std::move(item));
  selected_.push_back(false);
}

void TrackList::replace(std::vector<std::string> items) {
  items_ = std::move(items);
  selected_.assign(items_.size(), false);
}

void TrackList::clear() { replace({}); }

bool TrackList::deleteSelected() {
  if (selectedCount() == 0) return false;
  std::vector<std::string> kept;
  kept.reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!selected_[i]) kept.push_back(std::move(items_[i]));
  replace(std::move(kept));
  return true;
}

void TrackList::selectAll() { selected_.assign(items_.size(), true); }

void TrackList::selectByExt(int kind) {
  // An out-of-range kind leaves the current selection untouched.
  if (kind < 0 || kind >= static_cast<int>(kTrackExtensions.size())) return;
  const std::string_view wanted = kTrackExtensions[static_cast<std::size_t>(kind)];
  // Every entry is assigned, so entries of other kinds lose any earlier selection.
  for (std::size_t i = 0; i < items_.size(); ++i) selected_[i] = ui::lowerExtension(items_[i]) == wanted;
}

bool TrackList::moveSelectedTo(TrackList& to) {
  if (selectedCount() == 0) return false;
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Moved entries land unselected at the end of `to` through append, keeping their order.
    if (selected_[i])
      to.append(std::move(items_[i]));
    else
      kept.push_back(std::move(items_[i]));
  }
  replace(std::move(kept));
  return true;
}

bool TrackList::moveAllTo(TrackList& to) {
  if (empty()) return false;
  for (std::string& item : items_) to.append(std::move(item));
  // clear drops the moved-from strings and resets the flags.
  clear();
  return true;
}

TrackPopupState popupState(const TrackList& list) {
  return {list.selectedCount() > 0, !list.empty()};
}

}  // namespace quarnel
