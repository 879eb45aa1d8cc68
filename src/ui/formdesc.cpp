// The builder of described forms and the join of their event tables.
#include "ui/formdesc.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/utf8.h"

namespace ui {

namespace {

// Every mistake in a description ends here as std::logic_error with the form's name first, then
// the row's, then the reason, as in "telfrm: applybtn is a button: it takes no items".
[[noreturn]] void fail(const Form& form, std::string_view name, const std::string& what) {
  throw std::logic_error(form.name() + ": " + std::string(name) + " " + what);
}

// --- What each kind takes ------------------------------------------------------------------

// The properties of a row, as bits, for the check that the kind has them.
enum Prop : std::uint64_t {
  // One bit per property a row can set, so a row's properties and a kind's allowed ones are each
  // one 64-bit mask; bits from 32 up need the 64-bit literal.
  pCaption = 1ull << 0, pHint = 1ull << 1, pBounds = 1ull << 2, pTabOrder = 1ull << 3,
  pTag = 1ull << 4, pColor = 1ull << 5, pFont = 1ull << 6, pShowHint = 1ull << 7,
  pHidden = 1ull << 8, pDisabled = 1ull << 9, pItems = 1ull << 10, pIndex = 1ull << 11,
  pColumns = 1ull << 12, pRange = 1ull << 13, pValue = 1ull << 14, pIncrement = 1ull << 15,
  pMaxLength = 1ull << 16, pComboStyle = 1ull << 17, pDropDown = 1ull << 18,
  pAlignment = 1ull << 19, pAutoSize = 1ull << 20, pWordWrap = 1ull << 21,
  pChecked = 1ull << 22, pReadOnly = 1ull << 23, pFlat = 1ull << 24, pMultiSelect = 1ull << 25,
  pTransparent = 1ull << 26, pStretch = 1ull << 27, pButtonResult = 1ull << 28,
  pResource = 1ull << 29, pShapeColors = 1ull << 30, pPopupMenu = 1ull << 31,
  pBordered = 1ull << 32, pScrollRanges = 1ull << 33, pTabHidden = 1ull << 34,
  pMenuItem = 1ull << 35, pAutoPopup = 1ull << 36, pInterval = 1ull << 37,
};

struct PropName {
  std::uint64_t bit;
  const char* name;
};
// Scanned in this order when a row has properties its kind does not take, so the first extra one
// in this order is the one named; a bit without an entry here is never reported.
constexpr PropName kPropNames[] = {
    {pCaption, "caption"},          {pHint, "hint"},
    {pBounds, "bounds"},            {pTabOrder, "tab order"},
    {pTag, "tag"},                  {pColor, "colour"},
    {pFont, "font"},                {pShowHint, "showHint"},
    {pHidden, "hidden"},            {pDisabled, "disabled"},
    {pItems, "items"},              {pIndex, "index"},
    {pColumns, "columns"},          {pRange, "range"},
    {pValue, "value"},              {pIncrement, "increment"},
    {pMaxLength, "maximum length"}, {pComboStyle, "combo style"},
    {pDropDown, "drop-down size"},  {pAlignment, "alignment"},
    {pAutoSize, "autoSize"},        {pWordWrap, "wordWrap"},
    {pChecked, "checked"},          {pReadOnly, "readOnly"},
    {pFlat, "flat"},                {pMultiSelect, "multiSelect"},
    {pTransparent, "transparent"},  {pStretch, "stretch"},
    {pButtonResult, "modal result, default or cancel"}, {pResource, "resource"},
    {pShapeColors, "brush or pen colour"}, {pPopupMenu, "popup menu"},
    {pBordered, "bordered"},        {pScrollRanges, "scroll range"},
    {pTabHidden, "tabHidden"},      {pMenuItem, "menu item style"},
    {pAutoPopup, "autoPopup"},      {pInterval, "interval"},
};

// What every visual control takes; the four kinds that are no controls (popup menu, menu item,
// tray icon, timer) list what they take bit by bit instead.
constexpr std::uint64_t kAnyControl = pCaption | pHint | pBounds | pTabOrder | pTag | pColor |
                                      pFont | pShowHint | pHidden | pDisabled | pPopupMenu;

struct KindInfo {
  Kind kind;
  const char* name;
  std::uint64_t takes;
};
// One row per Kind; infoOf finds a kind's row by a linear search, so a kind added to the enum
// without a row here fails the first description that uses it.
constexpr KindInfo kKinds[] = {
    {Kind::label, "label", kAnyControl | pAlignment | pAutoSize | pWordWrap | pTransparent},
    {Kind::shape, "shape", kAnyControl | pShapeColors},
    {Kind::image, "image", kAnyControl | pResource | pStretch | pTransparent},
    {Kind::button, "button", kAnyControl | pButtonResult},
    {Kind::bitBtn, "bitmap button", kAnyControl | pButtonResult | pResource},
    {Kind::speedButton, "speed button", kAnyControl | pResource | pFlat},
    {Kind::checkBox, "check box", kAnyControl | pChecked | pWordWrap},
    {Kind::radioButton, "radio button", kAnyControl | pChecked},
    {Kind::edit, "edit", kAnyControl | pReadOnly | pMaxLength},
    {Kind::spinEdit, "spin edit",
     kAnyControl | pReadOnly | pMaxLength | pRange | pValue | pIncrement},
    {Kind::memo, "memo", kAnyControl | pReadOnly | pWordWrap | pItems},
    {Kind::trackBar, "track bar", kAnyControl | pRange | pValue},
    {Kind::comboBox, "combo box", kAnyControl | pItems | pIndex | pComboStyle | pDropDown},
    {Kind::listBox, "list box", kAnyControl | pItems | pIndex | pMultiSelect},
    {Kind::listView, "list view", kAnyControl | pColumns | pMultiSelect},
    {Kind::panel, "panel", kAnyControl},
    {Kind::groupBox, "group box", kAnyControl},
    {Kind::statusBar, "status bar", kAnyControl | pItems},
    {Kind::scrollBox, "scroll box", kAnyControl | pBordered | pScrollRanges},
    {Kind::pageControl, "page control", kAnyControl | pIndex},
    {Kind::tabSheet, "tab sheet", kAnyControl | pTabHidden},
    {Kind::tree, "tree", kAnyControl | pMultiSelect | pColumns},
    {Kind::popupMenu, "popup menu", pTag | pAutoPopup},
    {Kind::menuItem, "menu item", pCaption | pTag | pChecked | pHidden | pDisabled | pMenuItem},
    {Kind::trayIcon, "tray icon", pHint | pTag | pResource | pPopupMenu},
    {Kind::timer, "timer", pTag | pDisabled | pInterval},
};

const KindInfo& infoOf(Kind kind) {
  for (const KindInfo& k : kKinds)
    if (k.kind == kind) return k;
  throw std::logic_error("a kind of control without its row in the builder");
}

// Reads off which properties a row sets by comparing each with its default, so a property written
// with its default value (tag 0, checked false) counts as not given and passes any kind; bounds
// count when any of the four is nonzero, and items and an item source set the same bit.
std::uint64_t given(const ControlDesc& d) {
  const ControlProps& p = d.props;
  std::uint64_t bits = 0;
  auto set = [&](bool is, std::uint64_t bit) {
    if (is) bits |= bit;
  };
  set(!d.caption.empty(), pCaption);
  set(!d.hint.empty(), pHint);
  set(d.bounds.left || d.bounds.top || d.bounds.width || d.bounds.height, pBounds);
  set(p.tabOrder >= 0, pTabOrder);
  set(p.tag != 0, pTag);
  set(p.color.has_value(), pColor);
  set(p.fontStyle || p.fontColor || p.fontHeight, pFont);
  set(p.showHint, pShowHint);
  set(p.hidden, pHidden);
  set(p.disabled, pDisabled);
  set(!p.items.empty() || p.itemSource, pItems);
  set(p.index.has_value(), pIndex);
  set(!p.columns.empty(), pColumns);
  set(p.range.has_value(), pRange);
  set(p.value.has_value(), pValue);
  set(p.increment.has_value(), pIncrement);
  set(p.maxLength != 0, pMaxLength);
  set(p.comboStyle.has_value(), pComboStyle);
  set(p.dropDownCount != 0 || p.dropDownWidth != 0, pDropDown);
  set(p.alignment.has_value(), pAlignment);
  set(p.autoSize.has_value(), pAutoSize);
  set(p.wordWrap.has_value(), pWordWrap);
  set(p.checked, pChecked);
  set(p.readOnly, pReadOnly);
  set(p.flat, pFlat);
  set(p.multiSelect, pMultiSelect);
  set(p.transparent, pTransparent);
  set(p.stretch, pStretch);
  set(p.modalResult != mrNone || p.isDefault || p.isCancel, pButtonResult);
  set(!p.resource.empty(), pResource);
  set(p.brushColor || p.penColor, pShapeColors);
  set(!p.popupMenu.empty(), pPopupMenu);
  set(p.bordered.has_value(), pBordered);
  set(p.vertRange != 0 || p.horzRange != 0, pScrollRanges);
  set(p.tabHidden, pTabHidden);
  set(p.radioItem || p.autoCheck || p.groupIndex != 0, pMenuItem);
  set(p.autoPopup.has_value(), pAutoPopup);
  set(p.interval.has_value(), pInterval);
  // A row with only a name, a kind and bounds {8, 40, 184, 21} gives just pBounds; tabOrder 0
  // already counts, since -1 is the unset default.
  return bits;
}

// Masks off what the kind takes: a button row with {.items = kModes} leaves pItems, which is
// reported as "takes no items".
void checkProps(const Form& form, const ControlDesc& d) {
  const KindInfo& kind = infoOf(d.kind);
  const std::uint64_t extra = given(d) & ~kind.takes;
  // fail throws, so only the first extra property is reported.
  for (const PropName& p : kPropNames)
    if (extra & p.bit) fail(form, d.name, std::string("is a ") + kind.name + ": it takes no " + p.name);
  // Both set would pass the mask check as one bit, and itemsOf would then use the source and drop
  // the items, so the row is refused.
  if (!d.props.items.empty() && d.props.itemSource)
    fail(form, d.name, "has items and an item source: one of them");
}

// The source runs each time this is called, at build time; fixed items are copied from their views
// into owned strings.
std::vector<std::string> itemsOf(const ControlProps& p) {
  if (p.itemSource) return p.itemSource();
  return {p.items.begin(), p.items.end()};
}

// --- Making the components -----------------------------------------------------------------

class Builder {
 public:
  // Holds the form and what later rows can change: popup menu names and tab orders are queued here
  // and settled by finish.
  explicit Builder(Form& form) : form_(form) {}

  void row(const ControlDesc& d) {
    // Components are added and found by name, so a nameless row could not be reached by later rows
    // or event tables.
    if (d.name.empty()) throw std::logic_error(form_.name() + ": a row without a name");
    checkProps(form_, d);
    // The four non-control kinds have makers of their own; every other kind goes through control.
    switch (d.kind) {
      case Kind::popupMenu: return popupMenu(d);
      case Kind::menuItem: return menuItem(d);
      case Kind::trayIcon: return trayIcon(d);
      case Kind::timer: return timer(d);
      default: return control(d);
    }
  }

  // What can only be joined once every row is there: popup menus and tab order.
  void finish() {
    // A popup menu may come after the controls that name it, so names are looked up only here;
    // only control and trayIcon queue entries, so one of the two casts matches.
    for (auto& [component, menuName] : popups_) {
      auto* menu = form_.find<PopupMenu>(menuName);
      if (!menu) fail(form_, component->name(), "names no popup menu " + std::string(menuName));
      if (auto* c = dynamic_cast<Control*>(component)) c->setPopupMenu(menu);
      if (auto* t = dynamic_cast<TrayIcon*>(component)) t->setPopupMenu(menu);
    }
    // Each parent's children are numbered on their own.
    for (auto& [parent, ordered] : tabOrders_) orderTabs(ordered);
  }

 private:
  // An empty parent is the form (nullptr); any other must already be on the form, made by an
  // earlier row or present before build.
  Control* parentControl(const ControlDesc& d) {
    if (d.parent.empty()) return nullptr;
    auto* parent = form_.find<Control>(d.parent);
    if (!parent) fail(form_, d.name, "has no parent control " + std::string(d.parent) + " before it");
    return parent;
  }

  template <class T>
  T& make(const ControlDesc& d) {
    // Name and parent are resolved here, so the parent check runs before the component exists.
    return form_.add<T>(std::string(d.name), parentControl(d));
  }

  Control& makeControl(const ControlDesc& d) {
    switch (d.kind) {
      case Kind::label: return make<Label>(d);
      case Kind::shape: return make<Shape>(d);
      case Kind::image: return make<Image>(d);
      case Kind::button: return make<Button>(d);
      case Kind::bitBtn: return make<BitBtn>(d);
      case Kind::speedButton: return make<SpeedButton>(d);
      case Kind::checkBox: return make<CheckBox>(d);
      case Kind::radioButton: return make<RadioButton>(d);
      case Kind::edit: return make<Edit>(d);
      case Kind::spinEdit: return make<SpinEdit>(d);
      case Kind::memo: return make<Memo>(d);
      case Kind::trackBar: return make<TrackBar>(d);
      case Kind::comboBox: return make<ComboBox>(d);
      case Kind::listBox: return make<ListBox>(d);
      case Kind::listView: return make<ListView>(d);
      case Kind::panel: return make<Panel>(d);
      case Kind::groupBox: return make<GroupBox>(d);
      case Kind::statusBar: return make<StatusBar>(d);
      case Kind::scrollBox: return make<ScrollBox>(d);
      case Kind::pageControl: return make<PageControl>(d);
      case Kind::tree: return make<Tree>(d);
      // A tab sheet is added to its page control rather than through parentControl, so its parent
      // must be a page control, not just any earlier control.
      case Kind::tabSheet: {
        auto* pages = form_.find<PageControl>(d.parent);
        if (!pages) fail(form_, d.name, "is a tab sheet: its parent must be a page control before it");
        return form_.add<TabSheet>(std::string(d.name), *pages);
      }
      default: break;
    }
    // Reached only for the non-control kinds, which row sends elsewhere first.
    throw std::logic_error(form_.name() + ": " + std::string(d.name) + " is no control");
  }

  // Styles, then bounds, then the font, then the caption: an auto-sized label measures its
  // caption in its own font, a word-wrapped one keeps its bounds.
  void control(const ControlDesc& d) {
    Control& c = makeControl(d);
    const ControlProps& p = d.props;
    styles(c, p);
    c.setBounds(d.bounds.left, d.bounds.top, d.bounds.width, d.bounds.height);
    if (p.color) c.setColor(*p.color);
    // Starts from the control's current font and overwrites only the parts given, so a row giving
    // only fontColor keeps the style and height.
    if (p.fontStyle || p.fontColor || p.fontHeight) {
      Font f = c.font();
      if (p.fontStyle) f.style = *p.fontStyle;
      if (p.fontColor) f.color = *p.fontColor;
      if (p.fontHeight) f.height = *p.fontHeight;
      c.setFont(f);
    }
    if (!d.caption.empty()) c.setCaption(std::string(d.caption));
    if (!d.hint.empty()) c.setHint(std::string(d.hint));
    // A hint alone switches ShowHint on; showHint turns it on for a control without a hint of the
    // row's own.
    if (!d.hint.empty() || p.showHint) c.setShowHint(true);
    if (p.tag) c.setTag(p.tag);
    if (p.disabled) c.setEnabled(false);
    if (p.hidden) c.setVisible(false);
    values(c, p);
    // Kept as a view into the description; finish resolves it before build returns.
    if (!p.popupMenu.empty()) popups_.emplace_back(&c, p.popupMenu);
    // Grouped by parent (nullptr for the form's own children); a control without a tabOrder is not
    // queued and so not renumbered.
    if (p.tabOrder >= 0) tabOrders_[c.parent()].emplace_back(p.tabOrder, &c);
  }

  // What must stand before the bounds and the caption.
  static void styles(Control& c, const ControlProps& p) {
    // One else-if chain: only the first branch whose cast matches runs.
    if (auto* l = dynamic_cast<Label*>(&c)) {
      if (p.autoSize) l->setAutoSize(*p.autoSize);
      if (p.wordWrap) l->setWordWrap(*p.wordWrap);
      if (p.alignment) l->setAlignment(*p.alignment);
      if (p.transparent) l->setTransparent(true);
    } else if (auto* box = dynamic_cast<CheckBox*>(&c)) {
      if (p.wordWrap) box->setWordWrap(*p.wordWrap);
    } else if (auto* memo = dynamic_cast<Memo*>(&c)) {
      if (p.wordWrap) memo->setWordWrap(*p.wordWrap);
      // Written on every memo, so readOnly false is also set explicitly.
      memo->setReadOnly(p.readOnly);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
      if (p.comboStyle) combo->setStyle(*p.comboStyle);
      // Only the drop-down count is a style; the width waits for values.
      if (p.dropDownCount) combo->setDropDownCount(p.dropDownCount);
    } else if (auto* scroll = dynamic_cast<ScrollBox*>(&c)) {
      if (p.bordered) scroll->setBordered(*p.bordered);
    }
  }

  // Values, lists and states, once the control has its place and caption.
  static void values(Control& c, const ControlProps& p) {
    // Spin edit is tested before Edit, so a spin edit that is also an Edit gets only its own
    // branch, which repeats the edit settings.
    if (auto* spin = dynamic_cast<SpinEdit*>(&c)) {
      spin->setReadOnly(p.readOnly);
      if (p.maxLength) spin->setMaxLength(p.maxLength);
      // The range is set before the value, so the value is set against the described bounds; the
      // minimum goes in before the maximum.
      if (p.range) spin->setMinValue(p.range->min), spin->setMaxValue(p.range->max);
      if (p.increment) spin->setIncrement(*p.increment);
      if (p.value) spin->setValue(*p.value);
    } else if (auto* edit = dynamic_cast<Edit*>(&c)) {
      edit->setReadOnly(p.readOnly);
      if (p.maxLength) edit->setMaxLength(p.maxLength);
    } else if (auto* track = dynamic_cast<TrackBar*>(&c)) {
      if (p.range) track->setMin(p.range->min), track->setMax(p.range->max);
      if (p.value) track->setPosition(*p.value);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
      if (p.dropDownWidth) combo->setDropDownWidth(p.dropDownWidth);
      if (!p.items.empty() || p.itemSource) combo->setItems(itemsOf(p));
      // The index is set after the items so that it selects among the items just given.
      if (p.index) combo->setItemIndex(*p.index);
    } else if (auto* list = dynamic_cast<ListBox*>(&c)) {
      if (p.multiSelect) list->setMultiSelect(true);
      if (!p.items.empty() || p.itemSource) list->setItems(itemsOf(p));
      if (p.index) list->setItemIndex(*p.index);
    } else if (auto* view = dynamic_cast<ListView*>(&c)) {
      // multiSelect is written whether true or false, unlike the list box, which only switches it
      // on.
      view->setMultiSelect(p.multiSelect);
      std::vector<ListColumn> columns;
      // Each column's caption is copied out of the description into an owned string.
      for (const ColumnDesc& col : p.columns) columns.push_back({std::string(col.caption), col.width});
      if (!columns.empty()) view->setColumns(std::move(columns));
    } else if (auto* memo = dynamic_cast<Memo*>(&c)) {
      if (!p.items.empty() || p.itemSource) memo->setLines(itemsOf(p));
    } else if (auto* bar = dynamic_cast<StatusBar*>(&c)) {
      // Panels counted from the items: three items make three panels with texts at 0, 1 and 2; no
      // items leave the bar's panels as they are.
      const std::vector<std::string> panels = itemsOf(p);
      if (!panels.empty()) bar->setPanelCount(static_cast<int>(panels.size()));
      for (std::size_t i = 0; i < panels.size(); ++i) bar->setPanelText(static_cast<int>(i), panels[i]);
    } else if (auto* scroll = dynamic_cast<ScrollBox*>(&c)) {
      if (p.vertRange) scroll->setVertRange(p.vertRange);
      if (p.horzRange) scroll->setHorzRange(p.horzRange);
    } else if (auto* sheet = dynamic_cast<TabSheet*>(&c)) {
      if (p.tabHidden) sheet->setTabVisible(false);
    } else if (auto* tree = dynamic_cast<Tree*>(&c)) {
      tree->multiSelect = p.multiSelect;
      // Described columns come with their header.
      std::vector<TreeColumn> columns;
      for (const ColumnDesc& col : p.columns) columns.push_back({std::string(col.caption), col.width});
      if (!columns.empty()) {
        tree->setColumns(std::move(columns));
        tree->setHeaderVisible(true);
      }
    } else if (auto* image = dynamic_cast<Image*>(&c)) {
      if (!p.resource.empty()) image->setPicture(std::string(p.resource));
      if (p.stretch) image->setStretch(true);
      if (p.transparent) image->setTransparent(true);
    } else if (auto* shape = dynamic_cast<Shape*>(&c)) {
      if (p.brushColor) shape->setBrushColor(*p.brushColor);
      if (p.penColor) shape->setPenColor(*p.penColor);
    }
    // Outside the chain: this and the checks below run whatever branch above matched, so a bitmap
    // or speed button that is also a Button gets both.
    if (auto* button = dynamic_cast<Button*>(&c)) {
      // Modal result and both flags are always written, defaults included.
      button->setModalResult(p.modalResult);
      button->isDefault = p.isDefault;
      button->isCancel = p.isCancel;
    }
    if (auto* bit = dynamic_cast<BitBtn*>(&c); bit && !p.resource.empty())
      bit->setGlyph(std::string(p.resource));
    if (auto* speed = dynamic_cast<SpeedButton*>(&c)) {
      if (!p.resource.empty()) speed->setGlyph(std::string(p.resource));
      if (p.flat) speed->setFlat(true);
    }
    if (auto* box = dynamic_cast<CheckBox*>(&c); box && p.checked) box->setChecked(true);
    if (auto* radio = dynamic_cast<RadioButton*>(&c); radio && p.checked) radio->setChecked(true);
  }

  void popupMenu(const ControlDesc& d) {
    // Refused with a parent; popup menus are found by name from any control's popupMenu.
    if (!d.parent.empty()) fail(form_, d.name, "is a popup menu: it belongs to the form");
    auto& menu = form_.add<PopupMenu>(std::string(d.name));
    if (d.props.tag) menu.setTag(d.props.tag);
    if (d.props.autoPopup) menu.autoPopup = *d.props.autoPopup;
  }

  void menuItem(const ControlDesc& d) {
    // The parent name is tried first as a popup menu, then as an item; an item nested under an
    // item joins that item's menu, with the item as its parent.
    PopupMenu* menu = form_.find<PopupMenu>(d.parent);
    MenuItem* parentItem = menu ? nullptr : form_.find<MenuItem>(d.parent);
    if (parentItem) menu = &parentItem->menu();
    if (!menu) fail(form_, d.name, "is a menu item: its parent must be a menu or an item before it");
    auto& item = form_.add<MenuItem>(std::string(d.name), *menu, parentItem);
    const ControlProps& p = d.props;
    // The menu item flags are copied as they are, false included.
    item.radioItem = p.radioItem;
    item.autoCheck = p.autoCheck;
    item.groupIndex = p.groupIndex;
    if (!d.caption.empty()) item.setCaption(std::string(d.caption));
    if (p.tag) item.setTag(p.tag);
    if (p.checked) item.setChecked(true);
    if (p.disabled) item.setEnabled(false);
    if (p.hidden) item.setVisible(false);
  }

  // No parent check: a tray icon row's parent is not read.
  void trayIcon(const ControlDesc& d) {
    auto& tray = form_.add<TrayIcon>(std::string(d.name));
    if (!d.hint.empty()) tray.setHint(std::string(d.hint));
    if (!d.props.resource.empty()) tray.setIcon(std::string(d.props.resource));
    if (d.props.tag) tray.setTag(d.props.tag);
    // The tray's popup menu is resolved in finish like a control's.
    if (!d.props.popupMenu.empty()) popups_.emplace_back(&tray, d.props.popupMenu);
  }

  void timer(const ControlDesc& d) {
    auto& t = form_.add<Timer>(std::string(d.name));
    // Without an interval the timer keeps its own default.
    if (d.props.interval) t.setInterval(*d.props.interval);
    if (d.props.disabled) t.setEnabled(false);
    if (d.props.tag) t.setTag(d.props.tag);
  }

  // The ordered children first, by their order, the others after them as they stand.
  static void orderTabs(std::vector<std::pair<int, Control*>>& ordered) {
    // Stable, so children with the same tabOrder keep their table order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int place = 0;
    // Places are renumbered from 0: orders 5, 2, 9 become places 1, 0, 2.
    for (auto& [order, control] : ordered) control->setTabOrder(place++);
  }

  Form& form_;
  // The component and its popup menu's name, a view into the description's data.
  std::vector<std::pair<Component*, std::string_view>> popups_;
  // Keyed by parent pointer; each list holds the described order and the control.
  std::map<Control*, std::vector<std::pair<int, Control*>>> tabOrders_;
};

// The page controls' active pages, once their sheets are there.
void activatePages(Form& form, std::span<const ControlDesc> controls) {
  // Runs after finish because a page control's sheets are rows after it; an index outside 0 to
  // pageCount()-1 is refused, for example index 2 with two sheets.
  for (const ControlDesc& d : controls) {
    if (d.kind != Kind::pageControl || !d.props.index) continue;
    auto& pages = form.get<PageControl>(d.name);
    if (*d.props.index < 0 || *d.props.index >= pages.pageCount())
      fail(form, d.name, "has no page " + std::to_string(*d.props.index));
    pages.setActivePageIndex(*d.props.index);
  }
}

}  // namespace

// Rows in table order, then the deferred joins, then the active pages; a throw at any step leaves
// the components made so far on the form.
void build(Form& form, std::span<const ControlDesc> controls) {
  Builder builder(form);
  for (const ControlDesc& d : controls) builder.row(d);
  builder.finish();
  activatePages(form, controls);
}

void applyFrame(Form& form, const FormDesc& desc) {
  // Border style, icons and caption are always set; the colour, size and constraints only when
  // given.
  form.setBorderStyle(desc.border);
  form.setBorderIcons(desc.icons);
  form.setCaption(std::string(desc.caption));
  if (desc.color) form.setColor(*desc.color);
  // Client size is set when either dimension is nonzero, so one zero dimension is written as 0.
  if (desc.clientWidth || desc.clientHeight) form.setClientSize(desc.clientWidth, desc.clientHeight);
  if (desc.minWidth || desc.maxWidth || desc.minHeight || desc.maxHeight)
    form.setConstraints(desc.minWidth, desc.maxWidth, desc.minHeight, desc.maxHeight);
  form.keyPreview = desc.keyPreview;
}

// Delegating: when the build fails, the form's destructor takes back what was made.
Form::Form(const FormDesc& desc) : Form(std::string(desc.name)) {
  // The frame comes first, so the controls are built into a form that already has its client size.
  applyFrame(*this, desc);
  build(*this, desc.controls);
}

// A linear search comparing ASCII-lowered names; with two rows differing only in case the first is
// returned.
const ControlDesc* findDesc(std::span<const ControlDesc> controls, std::string_view name) {
  const std::string key = plat::asciiLower(name);
  for (const ControlDesc& d : controls)
    if (plat::asciiLower(d.name) == key) return &d;
  return nullptr;
}

// --- Events --------------------------------------------------------------------------------

std::string_view eventName(Event event) {
  // Indexed by the Event value, so the order must follow the enum's; "OnChange" stands twice
  // because a tree's nodeChange has the library name OnChange.
  static constexpr std::array<std::string_view, 33> kNames = {
      "OnClick",      "OnDblClick",   "OnChange",    "OnEnter",     "OnExit",
      "OnMouseEnter", "OnMouseLeave", "OnMouseDown", "OnMouseUp",   "OnKeyDown",
      "OnKeyUp",      "OnKeyPress",   "OnMouseWheel", "OnSelect",   "OnCloseUp",
      "OnDropDown",   "OnDrawItem",   "OnChanging",  "OnSelectItem", "OnChange",
      "OnFocusChanged", "OnPopup",    "OnTimer",     "OnCreate",    "OnDestroy",
      "OnShow",       "OnHide",       "OnActivate",  "OnDeactivate", "OnPaint",
      "WMActivate",   "OnClose",      "OnCloseQuery"};
  const auto i = static_cast<std::size_t>(event);
  // A value past the table gives "?".
  return i < kNames.size() ? kNames[i] : "?";
}

namespace detail {

void eventError(const Form& form, std::string_view component, Event event, std::string_view what) {
  // An empty component name is the form: "telfrm: the form.OnShow has a handler already".
  const std::string name = component.empty() ? std::string("the form") : std::string(component);
  throw std::logic_error(form.name() + ": " + name + "." + std::string(eventName(event)) + " " +
                         std::string(what));
}

// Returns the address of the component's std::function for the event, which joinEvents fills;
// monostate when the component has no such event.
EventSlot slotOf(Component& c, Event event) {
  auto* control = dynamic_cast<Control*>(&c);
  auto* form = dynamic_cast<Form*>(&c);
  auto* combo = dynamic_cast<ComboBox*>(&c);
  auto* tree = dynamic_cast<Tree*>(&c);
  switch (event) {
    case Event::click:
      // Menu items and tray icons are tried before the Control cast.
      if (auto* item = dynamic_cast<MenuItem*>(&c)) return &item->onClick;
      if (auto* tray = dynamic_cast<TrayIcon*>(&c)) return &tray->onClick;
      if (control) return &control->onClick;
      break;
    case Event::dblClick:
      if (auto* tray = dynamic_cast<TrayIcon*>(&c)) return &tray->onDblClick;
      if (control) return &control->onDblClick;
      break;
    case Event::change:
      // A tree refuses change so its table rows use nodeChange.
      if (tree) break;  // a tree's OnChange tells the node: nodeChange
      if (control) return &control->onChange;
      break;
    case Event::enter: if (control) return &control->onEnter; break;
    case Event::exit: if (control) return &control->onExit; break;
    case Event::mouseEnter: if (control) return &control->onMouseEnter; break;
    case Event::mouseLeave: if (control) return &control->onMouseLeave; break;
    case Event::mouseDown: if (control) return &control->onMouseDown; break;
    case Event::mouseUp: if (control) return &control->onMouseUp; break;
    case Event::keyDown: if (control) return &control->onKeyDown; break;
    case Event::keyUp: if (control) return &control->onKeyUp; break;
    case Event::keyPress: if (control) return &control->onKeyPress; break;
    case Event::mouseWheel: if (control) return &control->onMouseWheel; break;
    case Event::select: if (combo) return &combo->onSelect; break;
    case Event::closeUp: if (combo) return &combo->onCloseUp; break;
    case Event::dropDown: if (combo) return &combo->onDropDown; break;
    case Event::drawItem: if (combo) return &combo->onDrawItem; break;
    case Event::changing:
      if (auto* pages = dynamic_cast<PageControl*>(&c)) return &pages->onChanging;
      break;
    case Event::selectItem:
      if (auto* view = dynamic_cast<ListView*>(&c)) return &view->onSelectItem;
      break;
    case Event::nodeChange: if (tree) return &tree->onNodeChange; break;
    case Event::focusChanged: if (tree) return &tree->onFocusChanged; break;
    case Event::popup:
      if (auto* menu = dynamic_cast<PopupMenu*>(&c)) return &menu->onPopup;
      break;
    case Event::timer:
      if (auto* timer = dynamic_cast<Timer*>(&c)) return &timer->onTimer;
      break;
    case Event::create: if (form) return &form->onCreate; break;
    case Event::destroy: if (form) return &form->onDestroy; break;
    case Event::show: if (form) return &form->onShow; break;
    case Event::hide: if (form) return &form->onHide; break;
    case Event::activate: if (form) return &form->onActivate; break;
    case Event::deactivate: if (form) return &form->onDeactivate; break;
    case Event::paint: if (form) return &form->onPaint; break;
    case Event::activateMessage: if (form) return &form->onActivateMessage; break;
    case Event::close: if (form) return &form->onClose; break;
    case Event::closeQuery: if (form) return &form->onCloseQuery; break;
  }
  // Any event the component's kind does not have, and a kind that matches none of the casts.
  return std::monostate{};
}

}  // namespace detail

}  // namespace ui
