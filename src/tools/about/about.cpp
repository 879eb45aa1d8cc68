/*
 * Builds the about box from a static form description and labels made at run time from its own
 * copy of a MakerData. The constructor joins the event table, so FormCreate fills every row
 * through CreateLabels and centres the box on the screen. A language switch calls
 * CreateLabels(false), which remakes only the two caption labels. The site and e-mail rows act as
 * links: hovering recolours them, a click hands the site to the shell, and releasing the mouse
 * over the e-mail pops a menu whose item starts a mailto address. Both shell calls are gated by
 * isOpenableAddress.
 */
#include "tools/about/about.h"

#include <cstdio>

#include "main/main.h"
#include "main/texts.h"
#include "platform/platform.h"
#include "ui/application.h"
#include "ui/formdesc.h"

namespace quarnel {

Taboutfrm* aboutfrm = nullptr;

namespace {

using enum ui::Kind;

// The site and e-mail rows' colour, and the colour under the mouse.
constexpr ui::TColor kLinkColor = ui::clBackground;
constexpr ui::TColor kLinkHotColor = 0xFF0000;
constexpr ui::TColor kTitleColor = 0x00323258;

// Only the designed controls; the labels come from CreateLabels. N1 sits inside PopupMenu1, the
// menu that Label5MouseUp pops over the e-mail row.
constexpr ui::ControlDesc kControls[] = {
    {"SpeedButton1", speedButton, "", {228, 234, 90, 25}, "OK", "",
     {.fontStyle = ui::fsBold, .flat = true}},
    {"Image1", image, "", {274, 41, 32, 32}, "", "", {.resource = "MAINICON"}},
    {"Panel1", panel, "", {1, 6, 318, 25}, "", "", {.color = ui::clWhite}},
    {"PopupMenu1", popupMenu, "", {}, ""},
    {"N1", menuItem, "PopupMenu1", {}, "Write the letter"},
};

// Rows with an empty name bind the form's own events; the others bind the named control's events.
const ui::EventRow<Taboutfrm> kEvents[] = {
    {"", ui::Event::create, &Taboutfrm::FormCreate},
    {"", ui::Event::paint, &Taboutfrm::FormPaint},
    {"SpeedButton1", ui::Event::click, &Taboutfrm::SpeedButton1Click},
    {"N1", ui::Event::click, &Taboutfrm::N1Click},
};

}  // namespace

// The program gives its name and version and nothing more: it has no author, site, address
// or notice of its own to show, so those rows stay out.
const MakerData& programMaker() {
  // Only the title is set, so CreateLabels leaves the author, site, e-mail, ICQ and notice rows
  // out.
  static const MakerData kMaker{.title = kProgramTitle};
  return kMaker;
}

const ui::FormDesc& aboutForm() {
  static constexpr ui::FormDesc kForm{.name = "aboutfrm",
                                      .caption = "About...",
                                      .border = ui::BorderStyle::Single,
                                      .icons = ui::biSystemMenu,
                                      .clientWidth = 321,
                                      .clientHeight = 263,
                                      .color = ui::clWhite,
                                      .controls = kControls};
  return kForm;
}

bool isOpenableAddress(std::string_view address) {
  auto startsNoCase = [&](std::string_view prefix) {
    if (address.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char c = address[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  return startsNoCase("http://") || startsNoCase("https://") || startsNoCase("mailto:");
}

std::string mailtoAddress(std::string_view email, std::string_view subject) {
  // The e-mail goes in unchanged; only the subject is encoded.
  std::string out = "mailto:" + std::string(email) + "?subject=";
  // As unsigned char, a byte of 0x80 or above prints as two hex digits: for example, "Ä" in UTF-8
  // gives "%C3%84" and a blank gives "%20".
  for (unsigned char c : subject) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      // Four bytes hold "%", two hex digits and the terminator.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

Taboutfrm::Taboutfrm(const MakerData& maker) : ui::Form(aboutForm()), maker_(maker) {
  ui::joinEvents(*this, kEvents);
}

ui::Label& Taboutfrm::addLabel(const std::string& name, ui::Control* parent, int left, int top,
                               const std::string& caption, bool bold) {
  // A null parent puts the label on the form itself.
  ui::Label& label = add<ui::Label>(name, parent ? parent : this);
  label.setBounds(left, top, 0, 13);
  if (bold) label.setFontStyle(label.font().style | ui::fsBold);
  label.setCaption(caption);
  return label;
}

void Taboutfrm::CreateLabels(bool first) {
  // The old caption labels are freed first, so the remade ones don't sit beside them.
  if (!first) {
    for (const char* name : {"authorlbl", "siteslbl"})
      if (ui::Component* old = findComponent(name)) freeComponent(*old);
  }
  // The two language captions are always there (the language switch relies on them); the
  // data beside them only where the maker gives them.
  addLabel("authorlbl", nullptr, 6, 41, authorText, true);
  addLabel("siteslbl", nullptr, 6, 59, siteText, true);
  // A language switch stops here, because the data rows don't change with the language.
  if (!first) return;

  if (!maker_.title.empty()) {
    // The title sits inside Panel1, at the panel's own coordinates (5, 5).
    ui::Label& title = addLabel("", &get<ui::Panel>("Panel1"), 5, 5, maker_.title, false);
    title.setFontColor(kTitleColor);
    title.setFontHeight(-16);  // 12 points
    title.setFontStyle(title.font().style | ui::fsBold);
  }
  if (!maker_.author.empty()) addLabel("", nullptr, 60, 41, maker_.author, false);
  // A site row opens on a click, while an e-mail row only pops the menu on mouse-up, so clicking
  // the address never starts a mail by itself.
  auto link = [&](int top, const std::string& address, bool mail) {
    ui::Label& label = addLabel("", nullptr, 60, top, address, false);
    label.setFontColor(kLinkColor);
    label.onMouseEnter = [this](ui::Component& c) { Label7MouseEnter(c); };
    label.onMouseLeave = [this](ui::Component& c) { Label7MouseLeave(c); };
    if (mail) {
      label.onMouseUp = [this](ui::Component& c, ui::MouseButton b, ui::ShiftState s, int x,
                               int y) { Label5MouseUp(c, b, s, x, y); };
    } else {
      label.onClick = [this](ui::Component& c) { Label7Click(c); };
    }
  };
  // Each row keeps a fixed top (author 41, site 59, e-mail 77, ICQ 95, notices 135 and 153), so a
  // missing row leaves a gap rather than moving the others up.
  if (!maker_.site.empty()) link(59, maker_.site, false);
  if (!maker_.email.empty()) {
    addLabel("", nullptr, 6, 77, "E-mail:", true);
    link(77, maker_.email, true);
  }
  if (!maker_.icq.empty()) {
    addLabel("", nullptr, 6, 95, "ICQ:", true);
    addLabel("", nullptr, 60, 95, maker_.icq, false);
  }
  if (!maker_.notice1.empty()) addLabel("", nullptr, 6, 135, maker_.notice1, true);
  if (!maker_.notice2.empty()) addLabel("", nullptr, 6, 153, maker_.notice2, true);
}

void Taboutfrm::FormCreate(ui::Component&) {
  CreateLabels(true);
  auto& sys = plat::system();
  // Halves are taken separately with integer division: on a 1920-wide screen, a box 331 wide gets
  // left 960 - 165 = 795.
  setLeft(sys.screenWidth() / 2 - width() / 2);
  setTop(sys.screenHeight() / 2 - height() / 2);
}

void Taboutfrm::FormPaint(ui::Component&) {
  if (ui::View* view = ui::app().view()) view->restoreTopMosts();
}

void Taboutfrm::SpeedButton1Click(ui::Component&) { close(); }

void Taboutfrm::Label7Click(ui::Component& sender) {
  // A sender that isn't a label does nothing.
  auto* label = dynamic_cast<ui::Label*>(&sender);
  if (label && isOpenableAddress(label->caption()))
    plat::system().shellOpen(label->caption(), "", "");
}

void Taboutfrm::Label7MouseEnter(ui::Component& sender) {
  if (auto* label = dynamic_cast<ui::Label*>(&sender)) label->setFontColor(kLinkHotColor);
}

void Taboutfrm::Label7MouseLeave(ui::Component& sender) {
  if (auto* label = dynamic_cast<ui::Label*>(&sender)) label->setFontColor(kLinkColor);
}

// The menu opens where the mouse let go of the address.
void Taboutfrm::Label5MouseUp(ui::Component& sender, ui::MouseButton, ui::ShiftState, int x,
                              int y) {
  auto* label = dynamic_cast<ui::Label*>(&sender);
  if (!label) return;
  // The label's left and top are client coordinates, and x and y are relative to the label. With
  // the client at (400, 300), the label at (60, 77) and a release at (10, 5), the menu opens at
  // (470, 382).
  get<ui::PopupMenu>("PopupMenu1")
      .popup(clientScreenLeft() + label->left() + x, clientScreenTop() + label->top() + y);
}

void Taboutfrm::N1Click(ui::Component&) {
  // With no e-mail there is nothing to send. The subject is the title, which here is the program's
  // title.
  if (maker_.email.empty()) return;
  const std::string mail = mailtoAddress(maker_.email, maker_.title);
  if (isOpenableAddress(mail)) plat::system().shellOpen(mail, "", "");
}

}  // namespace quarnel
