// Lists of items: combo boxes, list boxes and list views.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace ui {

enum class ComboStyle { DropDown, Simple, DropDownList, OwnerDrawFixed, OwnerDrawVariable };

class ComboBox : public Control {
 public:
  ComboBox(Form& owner, std::string name, Control* parent = nullptr);
  ComboStyle style() const { return style_; }
  void setStyle(ComboStyle s);
  bool ownerDrawn() const {
    return style_ == ComboStyle::OwnerDrawFixed || style_ == ComboStyle::OwnerDrawVariable;
  }
  bool editable() const { return style_ == ComboStyle::DropDown || style_ == ComboStyle::Simple; }
  int dropDownCount() const { return dropDownCount_; }
  void setDropDownCount(int n);
  // Width of the dropped list; never narrower than the box (0: the box's width).
  int dropDownWidth() const { return dropDownWidth_; }
  void setDropDownWidth(int width);

  const std::vector<std::string>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  void setItems(std::vector<std::string> items);  // selection cleared
  void addItem(std::string item);
  void clearItems();  // selection and text cleared
  void setItem(int index, std::string item);

  // A text set by the program selects the first item equal to it without regard to case
  // (as the system's combo box finds an exact string), or none (-1): the index never names
  // an item other than the one the box shows.
  int itemIndex() const { return itemIndex_; }
  // Runs no handler; an index outside the list selects nothing (-1) and clears the text.
  void setItemIndex(int index);

  NotifyEvent onSelect, onCloseUp, onDropDown;
  DrawItemEvent onDrawItem;  // owner-drawn styles

  // The user picks item `index` from the list: text, OnClick, then OnSelect, or OnChange
  // when there is no OnSelect. Every pick runs them, the item already shown too, as the
  // library's combo box does.
  void userSelect(int index);
  // The user types into an editable combo: a text equal to an item without regard to case
  // selects that item, any other leaves no selection (-1); the text stays as typed and
  // OnChange runs.
  void userSetText(const std::string& text);

 protected:
  bool takesFocus() const override { return true; }
  void textChanged() override;

 private:
  // Shows item `index` (-1: none) as the selection, also where an earlier item is equal.
  void showItem(int index);
  // The first item equal to `text` without regard to case; -1 for none or an empty text.
  int findItem(const std::string& text) const;

  ComboStyle style_ = ComboStyle::DropDown;
  int dropDownCount_ = 8;
  int dropDownWidth_ = 0;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

class ListBox : public Control {
 public:
  ListBox(Form& owner, std::string name, Control* parent = nullptr);
  const std::vector<std::string>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  void setItems(std::vector<std::string> items);
  void addItem(std::string item);
  void deleteItem(int index);
  void clearItems();
  void setItem(int index, std::string item);

  bool multiSelect() const { return multiSelect_; }
  void setMultiSelect(bool m);
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);  // runs no handler
  bool selected(int index) const;
  void setSelected(int index, bool selected);
  int selCount() const;

  // The user clicks item `index`: it becomes the (only) selection, or with `extend` (Ctrl,
  // multi-select only) it turns its own selection over; OnClick runs between the mouse
  // button's down and up.
  void userSelect(int index, bool extend = false);
  // The user left exactly the items `selected` selected, the caret on item `caret` (Shift and
  // Ctrl with clicks and arrow keys, which a multi-select list's window applies itself): OnClick
  // runs, as for any change of the selection. A single-select list takes the first of them.
  void userSetSelection(const std::vector<int>& selected, int caret);

 protected:
  bool takesFocus() const override { return true; }

 private:
  std::vector<std::string> items_;
  std::vector<bool> selected_;
  int itemIndex_ = -1;
  bool multiSelect_ = false;
};

struct ListColumn {
  std::string caption;
  int width = 50;
};

struct ListItem {
  std::string caption;
  std::vector<std::string> subItems;
  bool selected = false;
  std::any data;
};

class ListView : public Control {
 public:
  using SelectItemEvent = std::function<void(Component& sender, int index, bool selected)>;

  ListView(Form& owner, std::string name, Control* parent = nullptr);
  const std::vector<ListColumn>& columns() const { return columns_; }
  void setColumns(std::vector<ListColumn> columns);

  const std::vector<ListItem>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  const ListItem& item(int index) const { return items_.at(index); }
  int addItem(std::string caption, std::vector<std::string> subItems = {}, std::any data = {});
  void insertItem(int index, ListItem item);
  void deleteItem(int index);
  void clearItems();
  void setItemCaption(int index, std::string caption);
  void setSubItem(int index, int sub, std::string text);
  void setItemData(int index, std::any data);

  bool multiSelect() const { return multiSelect_; }
  void setMultiSelect(bool m) { multiSelect_ = m; }
  int itemIndex() const;  // the first selected item, -1 for none
  void setItemIndex(int index);  // the only selection (-1: none); OnSelectItem for each change
  void setSelected(int index, bool selected);  // OnSelectItem when it changes
  int selCount() const;

  SelectItemEvent onSelectItem;

  // The user clicks item `index` (-1: empty space); `extend` adds to the selection (Ctrl).
  void userSelect(int index, bool extend = false);
  // The user left exactly the items `selected` selected (Shift and Ctrl with clicks and arrow
  // keys, which a multi-select list's window applies itself): OnSelectItem for each change.
  void userSetSelection(const std::vector<int>& selected);

 protected:
  bool takesFocus() const override { return true; }

 private:
  std::vector<ListColumn> columns_;
  std::vector<ListItem> items_;
  bool multiSelect_ = false;
};

}  // namespace ui
