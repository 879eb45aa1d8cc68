/*
 * Combo boxes, list boxes and list views keep their items and selection in memory and report
 * changes through notify with a Change kind: Items for the list, State for the selection, Other
 * for settings. The program's setters raise notifications (a list view's also OnSelectItem); the
 * user* methods return early unless acceptsInput(), take the focus and run the change and its
 * handlers under runGuarded. A combo box keeps itemIndex_ in step with its text, a list box keeps
 * selected_ as long as items_, and a list view keeps a flag in each ListItem.
 */
#include "ui/controls/lists.h"

#include <algorithm>

#include "ui/codepage.h"

namespace ui {

ComboBox::ComboBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void ComboBox::setStyle(ComboStyle s) {
  // The comma runs the assignment and notify only when the style differs, so setting the same
  // value raises no Change::Other; the other setters below follow this pattern.
  if (s != style_) style_ = s, notify(Change::Other);
}

void ComboBox::setDropDownWidth(int width) {
  if (width != dropDownWidth_) dropDownWidth_ = width, notify(Change::Other);
}

void ComboBox::setDropDownCount(int n) {
  if (n != dropDownCount_) dropDownCount_ = n, notify(Change::Other);
}

void ComboBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The old index may name no item of the new list, so the selection and the shown text are
  // cleared before Change::Items is sent.
  showItem(-1);
  notify(Change::Items);
}

void ComboBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  notify(Change::Items);
}

void ComboBox::clearItems() { setItems({}); }

void ComboBox::setItem(int index, std::string item) {
  items_.at(static_cast<std::size_t>(index)) = std::move(item);
  notify(Change::Items);
  // at() throws std::out_of_range for a bad index before anything changes; when the replaced item
  // is the one shown, its new caption becomes the text.
  if (index == itemIndex_) showItem(index);
}

void ComboBox::setItemIndex(int index) {
  // Any index outside 0..itemCount()-1 means no selection: with 3 items, index 3 or -2 clears the
  // text and the index.
  if (index < 0 || index >= itemCount()) index = -1;
  showItem(index);
  notify(Change::State);
}

void ComboBox::showItem(int index) {
  // The text follows the selection; a combo box raises no change event for it.
  setText(index < 0 ? "" : items_[static_cast<std::size_t>(index)]);
  // Assigned after setText so the given index stands where an earlier item is equal: items {"a",
  // "A"}, index 1 stays 1, not 0.
  itemIndex_ = index;
}

int ComboBox::findItem(const std::string& text) const {
  if (text.empty()) return -1;
  const auto item = std::find_if(items_.begin(), items_.end(),
                                 [&](const std::string& i) { return equalsNoCase(i, text); });
  return item == items_.end() ? -1 : static_cast<int>(item - items_.begin());
}

void ComboBox::textChanged() {
  const int index = findItem(text());
  if (index == itemIndex_) return;
  itemIndex_ = index;
  notify(Change::State);
}

void ComboBox::userSelect(int index) {
  // An index outside the list is ignored outright, with no focus and no handler, unlike
  // setItemIndex, which maps it to -1.
  if (!acceptsInput() || index < 0 || index >= itemCount()) return;
  focusForUser();
  runGuarded([&] {
    // setItemIndex sets the text and sends State before OnClick, so every handler already sees the
    // picked item.
    setItemIndex(index);
    click();
    if (onSelect) {
      onSelect(*this);
    } else if (onChange) {
      onChange(*this);
    }
  });
}

// A typed text that equals an item without regard to case selects that item; the text stays
// as typed (a name in capitals is kept so). Any other text selects nothing.
void ComboBox::userSetText(const std::string& text) {
  if (!acceptsInput() || !editable()) return;
  focusForUser();
  runGuarded([&] {
    const int index = findItem(text);
    if (index == itemIndex_ && text == this->text()) return;
    itemIndex_ = index;
    notify(Change::State);
    // The index already equals findItem(text), so a textChanged run by the new text finds nothing
    // to change and sends no second State.
    if (text != this->text()) setText(text);
    if (onChange) onChange(*this);
  });
}

ListBox::ListBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void ListBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  selected_.assign(items_.size(), false);
  itemIndex_ = -1;
  notify(Change::Items);
}

void ListBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  selected_.push_back(false);
  notify(Change::Items);
}

void ListBox::deleteItem(int index) {
  auto i = static_cast<std::size_t>(index);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
  selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(i));
  // The caret follows its item: deleting the caret item leaves -1, deleting one before it shifts
  // it down (caret 3, delete 1: caret 2).
  if (itemIndex_ == index) itemIndex_ = -1;
  else if (itemIndex_ > index) --itemIndex_;
  notify(Change::Items);
}

void ListBox::clearItems() { setItems({}); }

void ListBox::setItem(int index, std::string item) {
  items_.at(static_cast<std::size_t>(index)) = std::move(item);
  notify(Change::Items);
}

void ListBox::setMultiSelect(bool m) {
  if (m != multiSelect_) multiSelect_ = m, notify(Change::Other);
}

void ListBox::setItemIndex(int index) {
  if (index < 0 || index >= itemCount()) index = -1;
  itemIndex_ = index;
  // A single-select list keeps at most one flag; a multi-select list given -1 drops only the caret
  // and keeps its flags.
  if (!multiSelect_ || index >= 0) {
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0) selected_[static_cast<std::size_t>(index)] = true;
  }
  notify(Change::State);
}

bool ListBox::selected(int index) const {
  if (!multiSelect_) return index >= 0 && index == itemIndex_;
  return selected_.at(static_cast<std::size_t>(index));
}

void ListBox::setSelected(int index, bool selected) {
  if (!multiSelect_) {
    // Single mode goes through the caret: clearing an item other than the caret changes nothing.
    if (selected) setItemIndex(index);
    else if (index == itemIndex_) setItemIndex(-1);
    return;
  }
  selected_.at(static_cast<std::size_t>(index)) = selected;
  notify(Change::State);
}

int ListBox::selCount() const {
  if (!multiSelect_) return itemIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void ListBox::userSelect(int index, bool extend) {
  if (!acceptsInput() || index < 0 || index >= itemCount()) return;
  focusForUser();
  // The mouse-down carries Ctrl when extending, and the selection and OnClick run before the
  // mouse-up; extend on a single-select list acts as a plain click.
  mouse(onMouseDown, MouseButton::Left, extend ? ssLeft | ssCtrl : ssLeft);
  runGuarded([&] {
    if (extend && multiSelect_) {
      setSelected(index, !selected(index));
    } else {
      setItemIndex(index);
    }
    click();
  });
  mouse(onMouseUp, MouseButton::Left, extend ? ssCtrl : 0);
}

void ListBox::userSetSelection(const std::vector<int>& selected, int caret) {
  if (!acceptsInput()) return;
  focusForUser();
  runGuarded([&] {
    if (!multiSelect_) {
      setItemIndex(selected.empty() ? -1 : selected.front());
    } else {
      std::fill(selected_.begin(), selected_.end(), false);
      // Out-of-range indices are skipped and duplicates are harmless; OnClick runs even when the
      // selection did not change.
      for (int index : selected)
        if (index >= 0 && index < itemCount()) selected_[static_cast<std::size_t>(index)] = true;
      itemIndex_ = caret >= 0 && caret < itemCount() ? caret : -1;
      notify(Change::State);
    }
    click();
  });
}

ListView::ListView(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void ListView::setColumns(std::vector<ListColumn> columns) {
  columns_ = std::move(columns);
  notify(Change::Items);
}

int ListView::addItem(std::string caption, std::vector<std::string> subItems, std::any data) {
  items_.push_back(ListItem{std::move(caption), std::move(subItems), false, std::move(data)});
  notify(Change::Items);
  return itemCount() - 1;
}

void ListView::insertItem(int index, ListItem item) {
  item.selected = false;
  items_.insert(items_.begin() + index, std::move(item));
  notify(Change::Items);
}

void ListView::deleteItem(int index) {
  items_.erase(items_.begin() + index);
  notify(Change::Items);
}

void ListView::clearItems() {
  items_.clear();
  notify(Change::Items);
}

void ListView::setItemCaption(int index, std::string caption) {
  items_.at(static_cast<std::size_t>(index)).caption = std::move(caption);
  notify(Change::Items);
}

void ListView::setSubItem(int index, int sub, std::string text) {
  auto& subs = items_.at(static_cast<std::size_t>(index)).subItems;
  // The sub-item list grows as needed: with one sub-item, sub 3 resizes it to four and leaves
  // sub-items 1 and 2 empty.
  if (subs.size() <= static_cast<std::size_t>(sub)) subs.resize(static_cast<std::size_t>(sub) + 1);
  subs[static_cast<std::size_t>(sub)] = std::move(text);
  notify(Change::Items);
}

void ListView::setItemData(int index, std::any data) {
  items_.at(static_cast<std::size_t>(index)).data = std::move(data);
}

int ListView::itemIndex() const {
  for (int i = 0; i < itemCount(); ++i)
    if (items_[static_cast<std::size_t>(i)].selected) return i;
  return -1;
}

void ListView::setSelected(int index, bool selected) {
  ListItem& it = items_.at(static_cast<std::size_t>(index));
  if (it.selected == selected) return;
  // The other items are cleared first, each with its own OnSelectItem, so handlers see the
  // deselections before the selection.
  if (selected && !multiSelect_)
    for (int i = 0; i < itemCount(); ++i)
      if (i != index) setSelected(i, false);
  it.selected = selected;
  notify(Change::State);
  if (onSelectItem) onSelectItem(*this, index, selected);
}

void ListView::setItemIndex(int index) {
  for (int i = 0; i < itemCount(); ++i)
    if (i != index) setSelected(i, false);
  if (index >= 0 && index < itemCount()) setSelected(index, true);
}

int ListView::selCount() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const ListItem& i) { return i.selected; }));
}

void ListView::userSelect(int index, bool extend) {
  if (!acceptsInput()) return;
  focusForUser();
  runGuarded([&] {
    // Unlike a list box, the selection changes before the mouse-down; index -1 clears the
    // selection even with extend.
    if (extend && multiSelect_ && index >= 0) {
      setSelected(index, !items_.at(static_cast<std::size_t>(index)).selected);
    } else {
      setItemIndex(index);
    }
  });
  mouse(onMouseDown, MouseButton::Left, ssLeft);
  runGuarded([this] { click(); });
  mouse(onMouseUp, MouseButton::Left, 0);
}

void ListView::userSetSelection(const std::vector<int>& selected) {
  if (!acceptsInput()) return;
  focusForUser();
  std::vector<bool> wanted(items_.size(), false);
  for (int index : selected)
    if (index >= 0 && index < itemCount()) wanted[static_cast<std::size_t>(index)] = true;
  runGuarded([&] {
    // A handler of OnSelectItem may change the list: only the items it still has.
    for (std::size_t i = 0; i < wanted.size() && i < items_.size(); ++i)
      if (items_[i].selected != wanted[i]) setSelected(static_cast<int>(i), wanted[i]);
  });
}

}  // namespace ui
