#include "walk_check.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "drawn_tree.h"
#include "platform/win32/wstr.h"
#include "ui/application.h"
#include "ui/win32/kinds.h"
#include "walk_watch.h"

namespace wintest {

using plat::win32::narrow;
using plat::win32::widen;
using ui::win32::Kind;
using ui::win32::Native;

namespace {

std::string nameOf(const ui::Component& c) {
  const auto* control = dynamic_cast<const ui::Control*>(&c);
  const std::string form = control ? control->form().name() : std::string();
  return form == c.name() ? form : form + "." + c.name();
}

std::string quoted(const std::wstring& text) { return "\"" + narrow(text) + "\""; }
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

struct ThreadWindows {
  const wchar_t* cls;
  std::vector<HWND> found;
};

BOOL CALLBACK collectThreadWindow(HWND hwnd, LPARAM lp) {
  auto& s = *reinterpret_cast<ThreadWindows*>(lp);
  wchar_t cls[32] = {};
  GetClassNameW(hwnd, cls, 32);
  if (std::wstring(cls) == s.cls && IsWindowVisible(hwnd)) s.found.push_back(hwnd);
  return TRUE;
}

// The text of item `i` of a list box or a combo box, through the control's pair of messages.
std::wstring itemText(HWND control, UINT lengthMessage, UINT textMessage, int i) {
  const auto length = SendMessageW(control, lengthMessage, i, 0);
  if (length < 0) return L"<none>";
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(control, textMessage, i, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::wstring listBoxItem(HWND list, int i) { return itemText(list, LB_GETTEXTLEN, LB_GETTEXT, i); }

std::wstring comboItem(HWND combo, int i) {
  return itemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, i);
}

std::wstring listViewText(HWND list, int item, int sub) {
  wchar_t buffer[512] = {};
  LVITEMW li{};
  li.iSubItem = sub;
  li.pszText = buffer;
  li.cchTextMax = 512;
  SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&li));
  return buffer;
}

template <class Kind>
const Kind* as(const ui::Control& c) {
  return dynamic_cast<const Kind*>(&c);
}

// The tree as it draws itself now (WM_PRINTCLIENT paints what WM_PAINT paints, custom drawing
// included), whatever lies on top of it on the screen.
class TreePicture {
 public:
  explicit TreePicture(HWND tree) {
    GetClientRect(tree, &client_);
    HDC screen = GetDC(tree);
    dc_ = CreateCompatibleDC(screen);
    bits_ = CreateCompatibleBitmap(screen, std::max<LONG>(client_.right, 1),
                                   std::max<LONG>(client_.bottom, 1));
    ReleaseDC(tree, screen);
    old_ = dc_ && bits_ ? SelectObject(dc_, bits_) : nullptr;
    if (old_)
      SendMessageW(tree, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_),
                   PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  }
  ~TreePicture() {
    if (old_) SelectObject(dc_, old_);
    if (bits_) DeleteObject(bits_);
    if (dc_) DeleteDC(dc_);
  }
  // Whether the tree was painted into the picture.
  bool painted() const { return old_ != nullptr; }
  TreePicture(const TreePicture&) = delete;
  TreePicture& operator=(const TreePicture&) = delete;

  // Whether the caption in `r` (the item's text place) is drawn on the selection colour:
  // its four inner corners, which text never reaches, mostly are.
  enum class Drawn { selected, plain, unclear };
  Drawn caption(const RECT& r) const {
    if (r.right - r.left < 4 || r.bottom - r.top < 4) return Drawn::unclear;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const POINT corners[] = {{r.left + 1, r.top + 1},
                             {r.right - 2, r.top + 1},
                             {r.left + 1, r.bottom - 2},
                             {r.right - 2, r.bottom - 2}};
    int on = 0;
    for (POINT p : corners) on += GetPixel(dc_, p.x, p.y) == highlight;
    return on >= 3 ? Drawn::selected : on <= 1 ? Drawn::plain : Drawn::unclear;
  }
  bool inside(const RECT& r) const {
    return r.top >= 0 && r.bottom <= client_.bottom && r.left >= 0 && r.right <= client_.right;
  }

 private:
  RECT client_{};
  HDC dc_ = nullptr;
  HBITMAP bits_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The part of a window's client area that shows on the screen (within its parents and the
// screen), in client coordinates; empty when none does.
RECT visiblePart(HWND hwnd) {
  RECT shown{};
  GetClientRect(hwnd, &shown);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&shown), 2);
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&shown, &shown, &screen);
  for (HWND up = GetParent(hwnd); up; up = GetParent(up)) {
    RECT client{};
    GetClientRect(up, &client);
    MapWindowPoints(up, nullptr, reinterpret_cast<POINT*>(&client), 2);
    IntersectRect(&shown, &shown, &client);
  }
  MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&shown), 2);
  return shown;
}

// A part of a window's client area in 32-bit pixels as the screen holds it (read from the
// window's own context): as it was (`screen`), or once the window painted it anew from the
// model (`paintedNow`).
class Pixels {
 public:
  enum Source { screen, paintedNow };
  Pixels(HWND hwnd, const RECT& part, Source source) : part_(part) {
    if (source == paintedNow &&
        !RedrawWindow(hwnd, &part, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN)) {
      failed_ = "RedrawWindow";
      return;
    }
    const int w = part.right - part.left, h = part.bottom - part.top;
    if (w <= 0 || h <= 0) {
      failed_ = "an empty part";
      return;
    }
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC window = GetDC(hwnd);
    HDC dc = window ? CreateCompatibleDC(window) : nullptr;
    HBITMAP bitmap = dc ? CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    HGDIOBJ old = bitmap ? SelectObject(dc, bitmap) : nullptr;
    if (!window || !dc || !bitmap || !bits || !old) {
      failed_ = !window ? "GetDC" : !dc ? "CreateCompatibleDC" : !bitmap || !bits ? "CreateDIBSection" : "SelectObject";
    } else if (!BitBlt(dc, 0, 0, w, h, window, part.left, part.top, SRCCOPY)) {
      failed_ = "BitBlt";
    } else {
      GdiFlush();
      const auto* p = static_cast<const std::uint32_t*>(bits);
      pixels_.assign(p, p + static_cast<std::size_t>(w) * h);
    }
    if (!failed_.empty()) failed_ += " failed (error " + std::to_string(GetLastError()) + ")";
    if (old) SelectObject(dc, old);
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
    if (window) ReleaseDC(hwnd, window);
  }
  // Empty when the pixels were read; else what failed.
  const std::string& failure() const { return failed_; }
  // The pixels of `r` (client coordinates) that differ from `other`'s, those under `covered`
  // (the child windows) aside. Both must have been read, of the same part.
  int differing(const Pixels& other, const RECT& r, const std::vector<RECT>& covered) const {
    RECT in{};
    if (!IntersectRect(&in, &r, &part_)) return 0;
    const int w = part_.right - part_.left;
    int count = 0;
    for (int y = in.top; y < in.bottom; ++y)
      for (int x = in.left; x < in.right; ++x) {
        const auto i = static_cast<std::size_t>(y - part_.top) * w + (x - part_.left);
        if (pixels_[i] == other.pixels_[i]) continue;
        const POINT p{x, y};
        bool under = false;
        for (const RECT& c : covered) under = under || PtInRect(&c, p);
        count += !under;
      }
    return count;
  }

 private:
  RECT part_;
  std::vector<std::uint32_t> pixels_;
  std::string failed_;
};

// The screen as it was and as the window paints it now, both read; else the line that says
// which capture failed.
bool bothRead(const Pixels& onScreen, const Pixels& now, const std::string& name,
              std::vector<std::string>& out) {
  for (const auto& [what, pixels] : {std::pair{"on the screen", &onScreen}, std::pair{"painted now", &now}})
    if (!pixels->failure().empty()) {
      out.push_back(name + ": the capture of its pixels " + what + " failed: " + pixels->failure());
      return false;
    }
  return true;
}

// The places of a window's visible child windows, in its client coordinates.
std::vector<RECT> childWindows(HWND hwnd) {
  std::vector<RECT> places;
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    places.push_back(r);
  }
  return places;
}

// The point of a window's client area shows that window on the screen (no other window of
// the program, a box or a menu lies over it).
bool onTop(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return WindowFromPoint(client) == hwnd;
}

// The whole client area of the window shows on the screen: nothing covers or cuts it.
bool wholeOnTop(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const RECT shown = visiblePart(hwnd);
  if (!EqualRect(&client, &shown) || client.right < 3 || client.bottom < 3) return false;
  for (LONG x : {client.left + 1, client.right / 2, client.right - 2})
    for (LONG y : {client.top + 1, client.bottom / 2, client.bottom - 2})
      if (!onTop(hwnd, {x, y})) return false;
  return true;
}

// The model's tree in one line: captions in display order, children in braces, "*" on the
// selected nodes, "@" before the focused one, "+" after an open one.
std::string outline(const ui::Tree& tree, const std::vector<std::unique_ptr<ui::TreeNode>>& nodes) {
  std::string text;
  for (const auto& node : nodes) {
    if (!text.empty()) text += ", ";
    if (node.get() == tree.focusedNode()) text += "@";
    text += tree.nodeText(node.get());
    if (node->selected()) text += "*";
    if (node->childCount() > 0)
      text += std::string(node->expanded() ? "+" : "") + "{" + outline(tree, node->children()) + "}";
  }
  return text;
}

}  // namespace

std::vector<HWND> foreignWindows(const wchar_t* cls) {
  ThreadWindows s{cls, {}};
  EnumThreadWindows(GetCurrentThreadId(), collectThreadWindow, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

bool treeItemRect(HWND tree, HTREEITEM item, RECT& r) {
  std::memcpy(&r, &item, sizeof item);  // the message takes the item in the rectangle
  return SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) != FALSE;
}

bool modelShown(const ui::Control& c) {
  for (const ui::Control* x = &c; x; x = x->parent()) {
    if (!x->visible()) return false;
    if (const auto* sheet = as<ui::TabSheet>(*x); sheet && sheet->pageControl().activePage() != sheet)
      return false;
  }
  return true;
}

ui::Control* controlOfWindow(ui::win32::Win32View& view, HWND hwnd) {
  for (int depth = 0; hwnd && depth < 3; ++depth, hwnd = GetParent(hwnd)) {
    for (ui::Form* form : ui::app().forms()) {
      if (view.windowOf(*form) == hwnd) return form;
      for (ui::Component* component : form->components()) {
        Native* n = view.find(component);
        if (n && (n->hwnd == hwnd || n->client == hwnd || n->updown == hwnd)) return n->control;
      }
    }
  }
  return nullptr;
}

ui::Control* controlAt(ui::win32::Win32View& view, POINT screen) {
  HWND hwnd = WindowFromPoint(screen);
  ui::Control* c = controlOfWindow(view, hwnd);
  if (!c) return nullptr;
  Native* n = view.find(c);
  if (!n || !ui::win32::isContainer(n->kind) || hwnd != n->client) return c;
  POINT at = screen;
  ScreenToClient(hwnd, &at);
  const auto& kids = c->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Native* k = view.find(*it);
    if (k && ui::win32::isGraphic(k->kind) && (*it)->visible() && PtInRect(&k->rect, at)) return *it;
  }
  return c;
}

std::vector<std::string> Checker::disagreements() {
  std::vector<std::string> out;
  for (ui::Form* form : ui::app().forms()) checkForm(*form, out);
  checkFocus(out);
  return out;
}

void Checker::checkForm(ui::Form& form, std::vector<std::string>& out) {
  Native* n = view_.find(&form);
  if (!n || !n->hwnd) return;
  const std::string name = form.name();
  const bool shown = IsWindowVisible(n->hwnd) != FALSE;
  if (shown != form.visible())
    out.push_back(name + ": window " + (shown ? "shown" : "hidden") + ", model " +
                  (form.visible() ? "shown" : "hidden"));
  if (!form.visible()) return;
  if (const std::wstring title = ui::win32::windowTextW(n->hwnd); title != widen(form.caption()))
    out.push_back(name + ": title " + quoted(title) + ", model " + quoted(form.caption()));
  // A message box disables its owner as the window system's own modal loop; the model knows
  // only its own modal forms.
  if (foreignWindows(L"#32770").empty()) {
    const bool enabled = IsWindowEnabled(n->hwnd) != FALSE;
    if (enabled != ui::app().takesUserInput(form))
      out.push_back(name + ": window " + (enabled ? "takes" : "refuses") + " input, model " +
                    (ui::app().takesUserInput(form) ? "takes" : "refuses") + " it");
  }
  for (ui::Component* component : form.components())
    if (auto* c = dynamic_cast<ui::Control*>(component)) checkControl(*c, out);
  // The labels on the form itself (the main window's menu), as those on its containers.
  checkGraphics(form, n->client, out);
}

void Checker::checkControl(ui::Control& c, std::vector<std::string>& out) {
  Native* n = view_.find(&c);
  if (!n || n->deferred) return;
  const std::string name = nameOf(c);
  if (auto* label = dynamic_cast<ui::Label*>(&c); label && label->onMouseEnter) checkHover(*label, out);
  if (!n->hwnd) return;
  HWND h = n->hwnd;
  auto differ = [&](const std::string& what, const std::string& window, const std::string& model) {
    if (window != model) out.push_back(name + ": " + what + " " + window + ", model " + model);
  };

  const bool shown = modelShown(c);
  differ("visible", IsWindowVisible(h) ? "yes" : "no", shown ? "yes" : "no");
  if (!shown) return;  // hidden: what it would show is for later
  if (n->kind != Kind::Form)
    differ("enabled", IsWindowEnabled(h) ? "yes" : "no", c.enabled() ? "yes" : "no");
  if (n->updown && n->kind == Kind::Spin)
    differ("arrows enabled", IsWindowEnabled(n->updown) ? "yes" : "no", c.enabled() ? "yes" : "no");

  switch (n->kind) {
    case Kind::Edit:
    case Kind::Spin:
    case Kind::Memo:
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::Radio:
      differ("text", quoted(ui::win32::windowTextW(h)), quoted(c.text()));
      break;
    default:
      break;
  }

  if (const auto* box = as<ui::CheckBox>(c)) {
    const bool checked = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    differ("check", checked ? "on" : "off", box->checked() ? "on" : "off");
  } else if (const auto* radio = as<ui::RadioButton>(c)) {
    const bool checked = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    differ("tick", checked ? "on" : "off", radio->checked() ? "on" : "off");
  } else if (const auto* combo = as<ui::ComboBox>(c)) {
    const int index = combo->itemIndex();
    const std::string shownText =
        combo->editable() ? combo->text()
                          : index >= 0 ? combo->items()[static_cast<std::size_t>(index)] : "";
    differ("text", quoted(ui::win32::windowTextW(h)), quoted(shownText));
    const bool dropped = SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (n->listFilled) {
      const auto count = static_cast<int>(SendMessageW(h, CB_GETCOUNT, 0, 0));
      differ("items", std::to_string(count), std::to_string(combo->itemCount()));
      for (int i = 0; i < std::min(count, combo->itemCount()); ++i)
        differ("item " + std::to_string(i), quoted(comboItem(h, i)),
               quoted(combo->items()[static_cast<std::size_t>(i)]));
      // While the player types with the list dropped, the list marks what the text begins.
      if (!(dropped && combo->editable() && index < 0))
        differ("item", std::to_string(SendMessageW(h, CB_GETCURSEL, 0, 0)), std::to_string(index));
    }
    if (!(combo->ownerDrawn() && combo->onDrawItem)) checkCaptions(c, comboRows(h, *combo), out);
  } else if (const auto* list = as<ui::ListBox>(c)) {
    const auto count = static_cast<int>(SendMessageW(h, LB_GETCOUNT, 0, 0));
    differ("items", std::to_string(count), std::to_string(list->itemCount()));
    for (int i = 0; i < std::min(count, list->itemCount()); ++i) {
      differ("item " + std::to_string(i), quoted(listBoxItem(h, i)), quoted(list->items()[i]));
      if (list->multiSelect())
        differ("selection of item " + std::to_string(i),
               SendMessageW(h, LB_GETSEL, i, 0) > 0 ? "yes" : "no", list->selected(i) ? "yes" : "no");
    }
    if (!list->multiSelect())
      differ("item", std::to_string(SendMessageW(h, LB_GETCURSEL, 0, 0)),
             std::to_string(list->itemIndex()));
    checkCaptions(c, listBoxRows(h, list->items(), list->font()), out);
  } else if (const auto* lv = as<ui::ListView>(c)) {
    const auto count = static_cast<int>(SendMessageW(h, LVM_GETITEMCOUNT, 0, 0));
    differ("items", std::to_string(count), std::to_string(lv->itemCount()));
    for (int i = 0; i < std::min(count, lv->itemCount()); ++i) {
      const ui::ListItem& item = lv->item(i);
      differ("item " + std::to_string(i), quoted(listViewText(h, i, 0)), quoted(item.caption));
      for (std::size_t s = 0; s < item.subItems.size(); ++s)
        differ("item " + std::to_string(i) + " column " + std::to_string(s + 1),
               quoted(listViewText(h, i, static_cast<int>(s) + 1)), quoted(item.subItems[s]));
      const bool selected = SendMessageW(h, LVM_GETITEMSTATE, i, LVIS_SELECTED) & LVIS_SELECTED;
      differ("selection of item " + std::to_string(i), selected ? "yes" : "no",
             item.selected ? "yes" : "no");
    }
    checkCaptions(c, listViewRows(h, *lv), out);
  } else if (auto* tree = dynamic_cast<ui::Tree*>(&c)) {
    checkTree(*tree, h, out);
    checkPainted(c, h, out);
    if (wholeOnTop(h))
      for (const std::string& fault : drawnRowFaults(h, *tree))
        out.push_back(nameOf(*tree) + ": drawn " + fault);
  } else if (const auto* track = as<ui::TrackBar>(c)) {
    differ("position", std::to_string(SendMessageW(h, TBM_GETPOS, 0, 0)),
           std::to_string(track->position()));
  } else if (const auto* pages = as<ui::PageControl>(c)) {
    const auto tab = SendMessageW(h, TCM_GETCURSEL, 0, 0);
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    const bool got = tab >= 0 && SendMessageW(h, TCM_GETITEMW, tab, reinterpret_cast<LPARAM>(&item));
    const auto* sheet = got ? reinterpret_cast<const ui::TabSheet*>(item.lParam) : nullptr;
    differ("page", sheet ? sheet->name() : "none",
           pages->activePage() ? pages->activePage()->name() : "none");
  } else if (const auto* bar = as<ui::StatusBar>(c)) {
    for (std::size_t i = 0; i < bar->panels().size(); ++i) {
      wchar_t buffer[512] = {};
      SendMessageW(h, SB_GETTEXTW, i, reinterpret_cast<LPARAM>(buffer));
      differ("panel " + std::to_string(i), quoted(std::wstring(buffer)), quoted(bar->panels()[i]));
    }
  } else if (const auto* box = as<ui::ScrollBox>(c)) {
    // The canvas the children sit on lies at minus the scrolled position.
    RECT canvas{};
    GetWindowRect(n->client, &canvas);
    POINT at{canvas.left, canvas.top};
    ScreenToClient(h, &at);
    differ("scrolled to", std::to_string(-at.y), std::to_string(box->vertPosition()));
  }
  if (ui::win32::isContainer(n->kind) && n->client) checkGraphics(c, n->client, out);
}

// The graphic controls on a container's window (labels, speed buttons, images, shapes) show
// on the screen what the window paints now from the model: a caption, a font colour or a
// picture the model changed is drawn, not left as it was. Where the control shows on top.
void Checker::checkGraphics(ui::Control& box, HWND client, std::vector<std::string>& out) {
  const RECT part = visiblePart(client);
  if (part.right <= part.left || part.bottom <= part.top) return;
  std::vector<std::pair<ui::Control*, RECT>> shown;
  for (ui::Control* child : box.children()) {
    Native* k = view_.find(child);
    RECT r{};
    if (!k || !ui::win32::isGraphic(k->kind) || !modelShown(*child) ||
        !IntersectRect(&r, &k->rect, &part) || !onTop(client, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}))
      continue;
    shown.emplace_back(child, r);
  }
  if (shown.empty()) return;
  const Pixels onScreen(client, part, Pixels::screen), now(client, part, Pixels::paintedNow);
  if (!bothRead(onScreen, now, nameOf(box), out)) return;
  const std::vector<RECT> covered = childWindows(client);
  for (const auto& [control, r] : shown) {
    if (const int wrong = onScreen.differing(now, r, covered); wrong > 0)
      out.push_back(nameOf(*control) + ": drawn otherwise than the model shows it now (caption " +
                    quoted(control->text()) + ", colour " + std::to_string(control->font().color) +
                    "; " + std::to_string(wrong) + " pixels)");
  }
}

// A window that draws the model's texts itself (a tree's captions) shows on the screen what
// it paints now: a caption the model changed is drawn anew. Its caption editor aside.
void Checker::checkPainted(ui::Control& c, HWND hwnd, std::vector<std::string>& out) {
  const RECT part = visiblePart(hwnd);
  if (part.right <= part.left || part.bottom <= part.top ||
      !onTop(hwnd, {(part.left + part.right) / 2, (part.top + part.bottom) / 2}))
    return;
  const Pixels onScreen(hwnd, part, Pixels::screen), now(hwnd, part, Pixels::paintedNow);
  if (!bothRead(onScreen, now, nameOf(c), out)) return;
  if (const int wrong = onScreen.differing(now, part, childWindows(hwnd)); wrong > 0)
    out.push_back(nameOf(c) + ": drawn otherwise than it paints now (" + std::to_string(wrong) +
                  " pixels)");
}

// The rows of a list or combo box on the screen show their items' names with the letters
// they hold. A name of ASCII letters alone draws alike in either variant of the font: only
// the others are looked at, which keeps the look cheap.
void Checker::checkCaptions(ui::Control& c, std::vector<DrawnRow> rows,
                            std::vector<std::string>& out) {
  std::erase_if(rows, [](const DrawnRow& row) {
    return std::all_of(row.name.begin(), row.name.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  });
  for (const std::string& fault : undrawnNames(rows)) out.push_back(nameOf(c) + ": " + fault);
}

// The nodes in display order against the items in the window's order: the same nodes, open
// where the model's are, drawn selected exactly where the model selects, and the caption
// editor open on the node the model edits, showing its caption when it opens.
void Checker::checkTree(ui::Tree& tree, HWND h, std::vector<std::string>& out) {
  const std::string name = nameOf(tree);
  const std::size_t before = out.size();
  checkTreeItems(tree, h, out);
  if (out.size() > before) out.push_back(name + " holds: " + outline(tree, tree.roots()));
}

void Checker::checkTreeItems(ui::Tree& tree, HWND h, std::vector<std::string>& out) {
  const std::string name = nameOf(tree);
  const auto count = static_cast<int>(SendMessageW(h, TVM_GETCOUNT, 0, 0));
  if (count != tree.totalCount()) {
    out.push_back(name + ": items " + std::to_string(count) + ", model nodes " +
                  std::to_string(tree.totalCount()));
    return;
  }
  const TreePicture picture(h);
  if (!picture.painted()) {
    out.push_back(name + ": the capture of its picture failed (error " + std::to_string(GetLastError()) + ")");
    return;
  }
  const HWND editor = reinterpret_cast<HWND>(SendMessageW(h, TVM_GETEDITCONTROL, 0, 0));
  HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageW(h, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  for (ui::TreeNode* node = tree.first(); node && item; node = tree.next(node)) {
    TVITEMW tv{};
    tv.mask = TVIF_PARAM | TVIF_STATE;
    tv.hItem = item;
    tv.stateMask = TVIS_EXPANDED;
    SendMessageW(h, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    const std::string caption = quoted(tree.nodeText(node));
    if (reinterpret_cast<ui::TreeNode*>(tv.lParam) != node) {
      out.push_back(name + ": item in the place of node " + caption + " is another node's");
      return;
    }
    if (node->childCount() > 0 && ((tv.state & TVIS_EXPANDED) != 0) != node->expanded())
      out.push_back(name + ": node " + caption + (node->expanded() ? " open" : " closed") +
                    " in the model, not in the window");
    RECT r{};
    if (treeItemRect(h, item, r) && picture.inside(r) && editor && node == tree.editingNode()) {
      // The caption editor stands over the node it edits (a click on the focused node opens
      // it a moment later): the player sees the editor there, not the node's colours.
      RECT box{};
      GetWindowRect(editor, &box);
      MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&box), 2);
      if (!IsWindowVisible(editor) || box.bottom <= r.top || box.top >= r.bottom)
        out.push_back(name + ": caption editor away from node " + caption);
    } else if (treeItemRect(h, item, r) && picture.inside(r)) {
      const auto drawn = picture.caption(r);
      const bool selected = node->selected();
      if (drawn == TreePicture::Drawn::unclear ||
          (drawn == TreePicture::Drawn::selected) != selected)
        out.push_back(name + ": node " + caption + " drawn " +
                      (drawn == TreePicture::Drawn::selected ? "selected"
                       : drawn == TreePicture::Drawn::plain  ? "not selected"
                                                             : "half selected") +
                      ", model " + (selected ? "selected" : "not selected"));
    }
    // The next item in the window's order, into closed parents too (the model's walk).
    HTREEITEM next = reinterpret_cast<HTREEITEM>(
        SendMessageW(h, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
    for (HTREEITEM up = item; !next && up;
         up = reinterpret_cast<HTREEITEM>(
             SendMessageW(h, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(up))))
      next = reinterpret_cast<HTREEITEM>(
          SendMessageW(h, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(up)));
    item = next;
  }
  const ui::TreeNode* editing = tree.editingNode();
  if ((editor != nullptr) != (editing != nullptr))
    out.push_back(name + ": caption editor " + (editor ? "open" : "closed") + ", model " +
                  (editing ? "edits " + quoted(tree.nodeText(editing)) : std::string("edits none")));
  // A caption editor opens on the node's caption (then it shows what the player types).
  HWND& seen = editorSeen_[name];
  if (editor && editing && editor != seen) {
    const std::wstring shown = ui::win32::windowTextW(editor);
    if (shown != widen(tree.nodeText(editing))) {
      out.push_back(name + ": caption editor opened with " + quoted(shown) + " on node " +
                    quoted(tree.nodeText(editing)));
      return;  // still unseen: a second look finds it again
    }
  }
  seen = editor;
}

// The keyboard focus is in the control the model's active form focuses (or on a form without
// a focused control, the form itself). A message box owned by a hidden form leaves the focus
// on that form's window when it closes, where the model shows nothing.
void Checker::checkFocus(std::vector<std::string>& out) {
  if (!foreignWindows(L"#32770").empty() || !foreignWindows(L"#32768").empty()) return;
  HWND focus = GetFocus();
  ui::Control* holder = controlOfWindow(view_, focus);
  ui::Form* active = ui::app().activeForm();
  if (!holder || !active || !holder->form().visible()) return;
  ui::Control* model = active->activeControl() ? active->activeControl() : active;
  // A focused control that was disabled or hidden meanwhile keeps the model's focus; the
  // window system leaves the keys with its form.
  if (holder == active && model != active && !(modelShown(*model) && model->acceptsInput()))
    return;
  if (holder != model)
    out.push_back("focus: in " + nameOf(*holder) + ", model " + nameOf(*model));
}

// A hover label the pointer is away from heard it go, and shows the font it had before the
// pointer first came onto it, however often it came and went since. (The other way round is
// the window system's: a label that comes under a still pointer, a box closing above it,
// hears the pointer at its next move.)
void Checker::checkHover(ui::Label& label, std::vector<std::string>& out) {
  if (ui::app().modalForm() || !foreignWindows(L"#32770").empty() ||
      !foreignWindows(L"#32768").empty() || !label.form().visible())
    return;
  Native* n = view_.find(&label);
  Native* box = label.parent() ? view_.find(label.parent()) : nullptr;
  if (!n || !box || !box->client) return;
  POINT pointer{};
  GetCursorPos(&pointer);
  POINT at = pointer;
  ScreenToClient(box->client, &at);
  const bool over = WindowFromPoint(pointer) == box->client && PtInRect(&n->rect, at) &&
                    modelShown(label) && label.acceptsInput();
  const bool entered = ModelWatch::instance().entered(label);
  if (over) return;
  if (entered) {
    HWND under = WindowFromPoint(pointer);
    wchar_t cls[64] = {};
    GetClassNameW(under, cls, 64);
    const ui::Control* there = controlAt(view_, pointer);
    out.push_back(nameOf(label) + ": the pointer is away from it, the label heard it come" +
                  " (under the pointer at " + std::to_string(pointer.x) + "," +
                  std::to_string(pointer.y) + ": " + (there ? nameOf(*there) : narrow(cls)) + ")");
    return;
  }
  // Its look before the pointer first came: as the watch saw it come, else as first seen.
  auto [seen, first] = restFont_.try_emplace(nameOf(label), label.font());
  const ui::Font* before = ModelWatch::instance().fontBeforeHover(label);
  if (!before) before = &seen->second;
  if (!(*before == label.font()))
    out.push_back(nameOf(label) + ": the pointer away, drawn in colour " +
                  std::to_string(label.font().color) + ", before the pointer first came " +
                  std::to_string(before->color));
}

}  // namespace wintest
