// The playlist editor's two lists without their window: file names in order (duplicates
// allowed) with a selection, and what the editor's commands do to them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// The kinds "Select MP3".."Select WAV" pick, by their index.
inline constexpr std::array<std::string_view, 4> kTrackExtensions = {".mp3", ".wma", ".ogg",
                                                                     ".wav"};
// A file the game plays: one of the four kinds, its extension in any case.
bool isTrackFile(std::string_view fileName);
// The search masks of the checked kinds, in the order mp3, wma, ogg, wav.
std::vector<std::string> searchMasks(bool mp3, bool wma, bool ogg, bool wav);

class TrackList {
 public:
  TrackList() = default;
  explicit TrackList(std::vector<std::string> items);

  const std::vector<std::string>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  bool selected(int index) const;
  int selectedCount() const;
  void setSelected(int index, bool selected);

  void append(std::string item);  // unselected, at the end
  void replace(std::vector<std::string> items);  // nothing selected
  void clear();
  // False when nothing was selected.
  bool deleteSelected();
  void selectAll();
  // Exactly the entries of kind `kind` (an index of kTrackExtensions) become selected.
  void selectByExt(int kind);
  // The selected entries, in their order, go to the end of `to` (unselected there); false
  // when nothing was selected.
  bool moveSelectedTo(TrackList& to);
  // Every entry goes to the end of `to`; false when this list was empty.
  bool moveAllTo(TrackList& to);

 private:
  std::vector<std::string> items_;
  std::vector<bool> selected_;
};

// Which items of a list's popup menu are enabled: "Delete selected" (and "Add selected")
// with a selection, the rest with any entry.
struct TrackPopupState {
  bool withSelection = false;
  bool withEntries = false;
};
TrackPopupState popupState(const TrackList& list);

}  // namespace quarnel
