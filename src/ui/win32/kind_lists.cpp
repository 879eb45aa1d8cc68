// Lists of items: combo boxes (their lists filled when first needed), list boxes and list
// views (trees: kind_tree.cpp). The view writes the model's items and selection into the
// window; the user's choice goes back through the model's userSelect, a multi-select list's
// whole selection through userSetSelection. The windows hold the items' texts (the keys that
// find an item by its first letters, the tests that read them back) but draw them in the
// view's own way (Win32View::drawItem, the list view's drawListRow), each in the variants of
// the font its letters need.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/win32/wstr.h"
#include "ui/win32/kind_families.h"

namespace ui::win32 {

using plat::win32::widen;

namespace {

bool ctrlDown() { return GetKeyState(VK_CONTROL) < 0; }

std::vector<int> listBoxSelection(HWND list) {
  const auto count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
  std::vector<int> selected(static_cast<std::size_t>(std::max<LRESULT>(count, 0)));
  if (!selected.empty())
    SendMessageW(list, LB_GETSELITEMS, selected.size(), reinterpret_cast<LPARAM>(selected.data()));
  return selected;
}

std::vector<int> listViewSelection(HWND list) {
  std::vector<int> selected;
  for (auto i = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); i >= 0;
       i = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))
    selected.push_back(static_cast<int>(i));
  return selected;
}

// --- Combo boxes ---------------------------------------------------------------------------

// A combo box's list is filled when it is first dropped or focused: the panel holds a score
// of vehicle lists of two hundred names each, and filling them all would double the time the
// panel takes to open. Until then a list that shows its selection holds that one item.
void fillCombo(Native& n) {
  auto& cb = static_cast<ComboBox&>(*n.control);
  ++n.updating;
  SendMessageW(n.hwnd, CB_RESETCONTENT, 0, 0);
  if (n.listFilled) {
    SendMessageW(n.hwnd, CB_INITSTORAGE, cb.itemCount(), cb.itemCount() * 16);
    for (const std::string& item : cb.items())
      SendMessageW(n.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    SendMessageW(n.hwnd, CB_SETCURSEL, cb.itemIndex(), 0);
  } else if (!cb.editable() && cb.itemIndex() >= 0) {
    std::wstring item = widen(cb.items()[static_cast<std::size_t>(cb.itemIndex())]);
    SendMessageW(n.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageW(n.hwnd, CB_SETCURSEL, 0, 0);
  }
  if (cb.editable()) SetWindowTextW(n.hwnd, widen(cb.text()).c_str());
  --n.updating;
}

DWORD comboStyle(ComboStyle style) {
  constexpr DWORD drawn = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
  switch (style) {
    case ComboStyle::DropDown: return CBS_DROPDOWN | CBS_AUTOHSCROLL | drawn;
    case ComboStyle::Simple: return CBS_SIMPLE | CBS_AUTOHSCROLL | drawn;
    case ComboStyle::DropDownList:
    case ComboStyle::OwnerDrawFixed: return CBS_DROPDOWNLIST | drawn;
    case ComboStyle::OwnerDrawVariable:
      return CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
  }
  return CBS_DROPDOWN | drawn;
}

// The selection field fills the box's height, its frame aside. The window asks for it when it
// is made (Win32View::measureItem), but takes its font's height once it gets a font.
int fieldHeight(const ComboBox& cb) { return std::max(13, cb.height() - 6); }

// The rows a dropped list shows: the common controls of version 6 size the list by the
// count they are told (30 unless told), the older ones by the window's height, which
// includes the dropped list.
void showRows(Native& n) {
  const auto& cb = static_cast<ComboBox&>(*n.control);
  const int rows = std::max(1, cb.dropDownCount());
  SendMessageW(n.hwnd, CB_SETMINVISIBLE, static_cast<WPARAM>(rows), 0);
  SendMessageW(n.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight(cb));
  SetWindowPos(n.hwnd, nullptr, 0, 0, cb.width(), cb.height() + fieldHeight(cb) * rows + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class ComboKind : public KindView {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& cb = static_cast<ComboBox&>(*n.control);
    n.hwnd = view.createWindow(n, 0, L"COMBOBOX",
                               kChildStyle | WS_TABSTOP | WS_VSCROLL | comboStyle(cb.style()),
                               parent.client);
    if (cb.dropDownWidth() > 0)
      SendMessageW(n.hwnd, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(cb.dropDownWidth()), 0);
    showRows(n);
    n.listFilled = false;
    fillCombo(n);
  }
  void text(Win32View& view, Native& n) const override {
    auto& cb = static_cast<ComboBox&>(*n.control);
    if (n.typing || !cb.editable()) return;
    if (widen(cb.text()) != windowTextW(n.hwnd)) view.setWindowText(n, cb.text());
  }
  void state(Win32View& view, Native& n) const override {
    auto& cb = static_cast<ComboBox&>(*n.control);
    if (n.typing) return;
    if (!n.listFilled) return fillCombo(n);
    // While the user types with the list dropped, the list marks the first item that begins
    // with the text: the window's own help, which Enter takes.
    const bool marking = cb.editable() && cb.itemIndex() < 0 &&
                         SendMessageW(n.hwnd, CB_GETDROPPEDSTATE, 0, 0);
    if (!marking && SendMessageW(n.hwnd, CB_GETCURSEL, 0, 0) != cb.itemIndex())
      SendMessageW(n.hwnd, CB_SETCURSEL, cb.itemIndex(), 0);
    text(view, n);  // a selected item shows its text; a typed text that is no item, itself
  }
  // Each item draws itself in the variants of the font it needs: the window's font serves
  // the text typed into a box that takes typing. A box that takes none has its items' font,
  // which no choice changes: Wine hides a dropped list whose font changes and leaves the
  // pointer held by the hidden list.
  Script script(const Control& c) const override {
    const auto& cb = static_cast<const ComboBox&>(c);
    return cb.editable() ? KindView::script(c) : scriptOfAny(cb.items());
  }
  // A font that changes all the same (letters typed that the font lacks) closes a dropped
  // list first, as the player's Escape would.
  void font(Win32View& view, Native& n) const override {
    if (SendMessageW(n.hwnd, CB_GETDROPPEDSTATE, 0, 0)) SendMessageW(n.hwnd, CB_SHOWDROPDOWN, FALSE, 0);
    KindView::font(view, n);
    showRows(n);
  }
  void items(Win32View&, Native& n) const override {
    HWND focus = GetFocus();
    n.listFilled = focus == n.hwnd || (n.hwnd && GetParent(focus) == n.hwnd);
    fillCombo(n);
  }
  void other(Win32View& view, Native& n) const override {
    auto& cb = static_cast<ComboBox&>(*n.control);
    SendMessageW(n.hwnd, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(cb.dropDownWidth()), 0);
    showRows(n);
    view.invalidate(n);
  }
  bool ownHeight() const override { return true; }
  // A press that dropped the list has ended: Wine writes the item's own spelling over the
  // text typed then.
  void released(Win32View& view, Native& n) const override {
    if (SendMessageW(n.hwnd, CB_GETDROPPEDSTATE, 0, 0)) view.updateState(n);
  }
  // A dropped list's ends: Windows tells a choice made there by CBN_SELCHANGE (before or
  // after CBN_CLOSEUP), and a cancelled close (CBN_SELENDCANCEL: Escape, Alt+Up, F4, a click
  // elsewhere, the focus gone) changes nothing the model holds. Wine's list changes its
  // current item under the pointer without telling, takes it on Enter without telling, and on
  // a cancelled close keeps it or puts back the item from before the drop, also after a
  // choice it told; its drop writes the item's own spelling over the text typed. So once
  // the window has said all it says of a drop or a close, the field shows the model again;
  // an item the window shows after a close on a choice, unheard of, is the player's pick.
  void command(Win32View& view, Native& n, WORD code) const override {
    auto& cb = static_cast<ComboBox&>(*n.control);
    switch (code) {
      case CBN_SETFOCUS:
      case CBN_DROPDOWN:
        if (!n.listFilled) {
          n.listFilled = true;
          fillCombo(n);
        }
        if (code == CBN_DROPDOWN) {
          n.listChosen = false;
          PostMessageW(view.messageWindow(), kMsgListSettled, 0, reinterpret_cast<LPARAM>(n.hwnd));
        }
        return;
      case CBN_SELENDOK:
      case CBN_SELENDCANCEL:
        n.listChosen = code == CBN_SELENDOK;
        return;
      case CBN_CLOSEUP:
        PostMessageW(view.messageWindow(), kMsgListSettled, 0, reinterpret_cast<LPARAM>(n.hwnd));
        return;
      case CBN_SELCHANGE: {
        auto index = static_cast<int>(SendMessageW(n.hwnd, CB_GETCURSEL, 0, 0));
        if (!n.listFilled) return;
        cb.userSelect(index);
        view.updateState(n);  // a refused choice goes back
        return;
      }
      case CBN_EDITCHANGE: {
        COMBOBOXINFO parts{sizeof parts};
        if (!GetComboBoxInfo(n.hwnd, &parts)) return;
        passTyping(view, n, parts.hwndItem, [&] { cb.userSetText(windowText(n.hwnd)); });
        return;
      }
      default:
        return;
    }
  }
};

}  // namespace

void comboListSettled(Win32View& view, Native& n) {
  auto& cb = static_cast<ComboBox&>(*n.control);
  const bool chosen = std::exchange(n.listChosen, false);
  const auto shown = static_cast<int>(SendMessageW(n.hwnd, CB_GETCURSEL, 0, 0));
  if (chosen && n.listFilled && shown >= 0 && shown != cb.itemIndex() &&
      !SendMessageW(n.hwnd, CB_GETDROPPEDSTATE, 0, 0))
    cb.userSelect(shown);
  view.updateState(n);
}

namespace {

// --- List boxes ----------------------------------------------------------------------------

class ListBoxKind : public KindView {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& lb = static_cast<ListBox&>(*n.control);
    n.hwnd = view.createWindow(n, WS_EX_CLIENTEDGE, L"LISTBOX",
                               kChildStyle | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY |
                                   LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                   (lb.multiSelect() ? LBS_EXTENDEDSEL : 0),
                               parent.client);
    items(view, n);
  }
  // Its rows are as high as a line in either variant of its font.
  void font(Win32View& view, Native& n) const override {
    SendMessageW(n.hwnd, LB_SETITEMHEIGHT, 0, view.gdi().lineHeight(n.control->font()));
    KindView::font(view, n);
  }
  void items(Win32View& view, Native& n) const override {
    auto& lb = static_cast<ListBox&>(*n.control);
    ++n.updating;
    SendMessageW(n.hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(n.hwnd, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : lb.items())
      SendMessageW(n.hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    SendMessageW(n.hwnd, WM_SETREDRAW, TRUE, 0);
    --n.updating;
    view.updateState(n);
  }
  // Only what differs is written: selecting an item moves the anchor of the player's next
  // Shift selection to it.
  void state(Win32View&, Native& n) const override {
    auto& lb = static_cast<ListBox&>(*n.control);
    if (lb.multiSelect()) {
      for (int i = 0; i < lb.itemCount(); ++i)
        if ((SendMessageW(n.hwnd, LB_GETSEL, i, 0) > 0) != lb.selected(i))
          SendMessageW(n.hwnd, LB_SETSEL, lb.selected(i), i);
    } else if (SendMessageW(n.hwnd, LB_GETCURSEL, 0, 0) != lb.itemIndex()) {
      SendMessageW(n.hwnd, LB_SETCURSEL, lb.itemIndex(), 0);
    }
  }
  void command(Win32View& view, Native& n, WORD code) const override {
    if (code == LBN_SELCHANGE) {
      auto& lb = static_cast<ListBox&>(*n.control);
      auto index = static_cast<int>(SendMessageW(n.hwnd, LB_GETCARETINDEX, 0, 0));
      if (lb.multiSelect()) {
        lb.userSetSelection(listBoxSelection(n.hwnd), index);
      } else {
        lb.userSelect(index);
      }
      view.updateState(n);
    } else if (code == LBN_DBLCLK) {
      view.doubleClick(*n.control);
    }
  }
};

// --- List views ----------------------------------------------------------------------------

class ListViewKind : public KindView {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& lv = static_cast<ListView&>(*n.control);
    n.hwnd = view.createWindow(n, WS_EX_CLIENTEDGE, WC_LISTVIEWW,
                               kChildStyle | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS |
                                   LVS_OWNERDRAWFIXED | (lv.multiSelect() ? 0 : LVS_SINGLESEL),
                               parent.client);
    SendMessageW(n.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    items(view, n);
  }
  void items(Win32View&, Native& n) const override {
    auto& lv = static_cast<ListView&>(*n.control);
    ++n.updating;
    SendMessageW(n.hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(n.hwnd, LVM_DELETEALLITEMS, 0, 0);
    while (SendMessageW(n.hwnd, LVM_DELETECOLUMN, 0, 0)) {
    }
    int col = 0;
    for (const ListColumn& column : lv.columns()) {
      std::wstring caption = widen(column.caption);
      LVCOLUMNW lc{};
      lc.mask = LVCF_TEXT | LVCF_WIDTH;
      lc.pszText = caption.data();
      lc.cx = column.width;
      SendMessageW(n.hwnd, LVM_INSERTCOLUMNW, col++, reinterpret_cast<LPARAM>(&lc));
    }
    for (int i = 0; i < lv.itemCount(); ++i) {
      const ListItem& item = lv.item(i);
      std::wstring caption = widen(item.caption);
      LVITEMW li{};
      li.mask = LVIF_TEXT | LVIF_STATE;
      li.iItem = i;
      li.pszText = caption.data();
      li.stateMask = LVIS_SELECTED;
      li.state = item.selected ? LVIS_SELECTED : 0;
      SendMessageW(n.hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&li));
      for (std::size_t s = 0; s < item.subItems.size(); ++s) {
        std::wstring text = widen(item.subItems[s]);
        LVITEMW si{};
        si.iSubItem = static_cast<int>(s) + 1;
        si.pszText = text.data();
        SendMessageW(n.hwnd, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&si));
      }
    }
    SendMessageW(n.hwnd, WM_SETREDRAW, TRUE, 0);
    --n.updating;
  }
  // The window's font draws its header: the columns' captions.
  Script script(const Control& c) const override {
    const auto& lv = static_cast<const ListView&>(c);
    for (const ListColumn& column : lv.columns())
      if (scriptOf(std::string_view(column.caption)) == Script::cyrillic) return Script::cyrillic;
    return Script::western;
  }
  void state(Win32View&, Native& n) const override {
    auto& lv = static_cast<ListView&>(*n.control);
    for (int i = 0; i < lv.itemCount(); ++i) {
      const bool shown = SendMessageW(n.hwnd, LVM_GETITEMSTATE, i, LVIS_SELECTED) & LVIS_SELECTED;
      if (shown == lv.item(i).selected) continue;
      LVITEMW li{};
      li.stateMask = LVIS_SELECTED;
      li.state = lv.item(i).selected ? LVIS_SELECTED : 0;
      SendMessageW(n.hwnd, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&li));
    }
  }
  LRESULT notify(Win32View& view, Native& n, NMHDR& header) const override {
    auto& lv = static_cast<ListView&>(*n.control);
    if (lv.multiSelect()) return notifyMulti(view, n, lv, header);
    if (header.code == NM_CLICK) {
      auto& item = reinterpret_cast<NMITEMACTIVATE&>(header);
      lv.userSelect(item.iItem, ctrlDown());
      view.updateState(n);
    } else if (header.code == NM_DBLCLK) {
      view.doubleClick(lv);
    } else if (header.code == LVN_ITEMCHANGED && GetKeyState(VK_LBUTTON) >= 0) {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      const bool taken = (change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED);
      const bool dropped = !(change.uNewState & LVIS_SELECTED) && (change.uOldState & LVIS_SELECTED);
      if (taken && change.iItem >= 0 && !lv.item(change.iItem).selected) {
        lv.userSelect(change.iItem, ctrlDown());
        view.updateState(n);
      } else if (dropped && lv.selCount() > 0 && listViewSelection(n.hwnd).empty()) {
        // The window let go of its selection without a left click (a right click on empty
        // space): the model's goes too.
        lv.userSetSelection({});
        view.updateState(n);
      }
    }
    return 0;
  }

 private:
  // The window selects ranges and turns items over itself (Shift, Ctrl, with the mouse and
  // the arrow keys): each change of it reaches the model whole.
  LRESULT notifyMulti(Win32View& view, Native& n, ListView& lv, NMHDR& header) const {
    if (header.code == NM_DBLCLK) {
      view.doubleClick(lv);
      return 0;
    }
    if (header.code == LVN_ITEMCHANGED) {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      if (!(change.uChanged & LVIF_STATE) ||
          !((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
        return 0;
    } else if (header.code != NM_CLICK) {
      return 0;
    }
    lv.userSetSelection(listViewSelection(n.hwnd));
    if (header.code == NM_CLICK) lv.userClick();
    view.updateState(n);
    return 0;
  }
};

}  // namespace

// A row of a list view: its cells' texts where the window places its columns, on the
// selection colour when selected; grey in a list view disabled.
void drawListRow(Win32View& view, Native& n, const DRAWITEMSTRUCT& row) {
  const auto& lv = static_cast<const ListView&>(*n.control);
  const int index = static_cast<int>(row.itemID);
  if (index < 0 || index >= lv.itemCount()) return;
  const ListItem& item = lv.item(index);
  const bool selected = (row.itemState & ODS_SELECTED) != 0;
  Font font = lv.font();
  if (selected) {
    font.color = clHighlightText;
  } else if (!IsWindowEnabled(n.hwnd)) {
    font.color = clGrayText;
  }
  FillRect(row.hDC, &row.rcItem, view.gdi().brush(selected ? clHighlight : lv.color()));
  SetBkMode(row.hDC, TRANSPARENT);
  SetTextColor(row.hDC, Gdi::rgb(font.color));
  const int lineHeight = view.gdi().lineHeight(font);
  const std::size_t columns = std::max<std::size_t>(1, lv.columns().size());
  for (std::size_t col = 0; col < columns; ++col) {
    if (col > item.subItems.size()) break;
    RECT cell{};
    cell.top = static_cast<LONG>(col);
    cell.left = LVIR_LABEL;
    if (!SendMessageW(n.hwnd, LVM_GETSUBITEMRECT, index, reinterpret_cast<LPARAM>(&cell))) continue;
    const int saved = SaveDC(row.hDC);
    IntersectClipRect(row.hDC, cell.left, cell.top, cell.right, cell.bottom);
    const std::string& text = col == 0 ? item.caption : item.subItems[col - 1];
    const int room = static_cast<int>(cell.bottom - cell.top);
    const int top = cell.top + std::max(0, room - lineHeight) / 2;
    view.gdi().textOut(row.hDC, font, cell.left + (col == 0 ? 2 : 6), top, widen(text));
    RestoreDC(row.hDC, saved);
  }
  if (row.itemState & ODS_FOCUS) DrawFocusRect(row.hDC, &row.rcItem);
}

namespace {

const ComboKind theCombo;
const ListBoxKind theListBox;
const ListViewKind theListView;

}  // namespace

const KindView& comboKind = theCombo;
const KindView& listBoxKind = theListBox;
const KindView& listViewKind = theListView;

}  // namespace ui::win32
