// Push buttons (with a picture for bit buttons), check boxes and radio buttons: windows that
// report their own clicks.
#include "platform/win32/wstr.h"
#include "ui/win32/kind_families.h"

namespace ui::win32 {

namespace {

// Base for the native button windows: a BN_CLICKED command becomes the control's userClick, and
// reportsClicks returns true for these kinds.
class ClickingKind : public KindView {
 public:
  void command(Win32View&, Native& n, WORD code) const override {
    if (code == BN_CLICKED) n.control->userClick();
  }
  bool reportsClicks() const override { return true; }
};

class ButtonKind : public ClickingKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& b = static_cast<Button&>(*n.control);
    // A default button gets BS_DEFPUSHBUTTON, the default-button look, and every other button gets
    // BS_PUSHBUTTON.
    n.hwnd = view.createWindow(n, 0, L"BUTTON",
                               kChildStyle | WS_TABSTOP | (b.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                               parent.client, plat::win32::widen(b.text()));
    // Only a BitBtn whose glyph the Gdi can load gets a bitmap; otherwise the button shows its
    // text alone.
    if (auto* bit = dynamic_cast<BitBtn*>(&b))
      if (HBITMAP glyph = view.gdi().picture(bit->glyph()))
        SendMessageW(n.hwnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph));
  }
};

// A box the view ticks itself: the model decides (BS_CHECKBOX, not BS_AUTOCHECKBOX).
template <class Model, DWORD kStyle>
class BoxKind : public ClickingKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    // Only a control that is a CheckBox can ask for word wrap; for any other the cast gives null
    // and no BS_MULTILINE is added.
    auto* box = dynamic_cast<CheckBox*>(n.control);
    const DWORD wrap = box && box->wordWrap() ? BS_MULTILINE : 0;
    n.hwnd = view.createWindow(n, 0, L"BUTTON", kChildStyle | WS_TABSTOP | kStyle | wrap,
                               parent.client, plat::win32::widen(n.control->text()));
    // Brings the new window's tick into line with the model straight after creation.
    view.updateState(n);
  }
  void state(Win32View&, Native& n) const override {
    // Model is CheckBox or RadioButton, as the template argument says; the static_cast relies on
    // the kind matching the control.
    bool checked = static_cast<Model&>(*n.control).checked();
    SendMessageW(n.hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

const ButtonKind theButton;
const BoxKind<CheckBox, BS_CHECKBOX> theCheckBox;
const BoxKind<RadioButton, BS_RADIOBUTTON> theRadio;

}  // namespace

const KindView& buttonKind = theButton;
const KindView& checkBoxKind = theCheckBox;
const KindView& radioKind = theRadio;

}  // namespace ui::win32
