#include "tools/trains/trains.h"

#include "info/info.h"
#include "info/lang.h"
#include "info/settings.h"
#include "main/carnames.h"
#include "main/main.h"
#include "main/texts.h"
#include "platform/platform.h"
#include "ui/inifile.h"

namespace quarnel {

Ttrainfrm* trainfrm = nullptr;

namespace {

using enum ui::Kind;

constexpr int kEnterKey = 13;

// The rail models, then the spawn rows' vehicle list, then "none".
std::vector<std::string> modelItems() {
  std::vector<std::string> items(kRailNames.begin(), kRailNames.end());
  for (const std::string& name : vehicleItems()) items.push_back(name);
  items.emplace_back("none");
  return items;
}

constexpr ui::ColumnDesc kTreeColumns[] = {{"Trains", 204}, {"Model", 100}};

constexpr ui::ControlDesc kControls[] = {
    {"Tree", tree, "", {0, 0, 308, 283}, "", "", {.columns = kTreeColumns, .multiSelect = true}},
    {"Label1", label, "", {8, 299, 0, 13}, "Model:"},
    {"vehCombo", comboBox, "", {56, 295, 183, 21}, "", "",
     {.itemSource = modelItems, .comboStyle = ui::ComboStyle::DropDown}},
    {"defbtn", button, "", {8, 330, 90, 25}, "Default"},  // room for the Russian text
    {"cancelbtn", button, "", {225, 330, 75, 25}, "Close"},
};

const ui::EventRow<Ttrainfrm> kEvents[] = {
    {"", ui::Event::create, &Ttrainfrm::FormCreate},
    {"", ui::Event::destroy, &Ttrainfrm::FormDestroy},
    {"Tree", ui::Event::focusChanged, &Ttrainfrm::TreeFocusChanged},
    {"vehCombo", ui::Event::select, &Ttrainfrm::vehComboSelect},
    {"vehCombo", ui::Event::keyDown, &Ttrainfrm::vehComboKeyDown},
    {"defbtn", ui::Event::click, &Ttrainfrm::defbtnClick},
    {"cancelbtn", ui::Event::click, &Ttrainfrm::cancelbtnClick},
};

const TTrainData* record(const ui::TreeNode* node) {
  return node ? node->as<TTrainData>() : nullptr;
}

void setModel(ui::TreeNode& car, int model, std::string name) {
  TTrainData* d = car.as<TTrainData>();
  if (!d) return;
  d->model = model;
  d->modelName = std::move(name);
}

}  // namespace

const ui::FormDesc& trainDialogForm() {
  static constexpr ui::FormDesc kForm{.name = "trainfrm",
                                      .caption = "Trains settings",
                                      .border = ui::BorderStyle::ToolWindow,
                                      .icons = ui::biSystemMenu,
                                      .clientWidth = 308,
                                      .clientHeight = 363,
                                      .controls = kControls};
  return kForm;
}

Ttrainfrm::Ttrainfrm()
    : ui::Form(trainDialogForm()),
      Tree(get<ui::Tree>("Tree")),
      Label1(get<ui::Label>("Label1")),
      vehCombo(get<ui::ComboBox>("vehCombo")),
      defbtn(get<ui::Button>("defbtn")),
      cancelbtn(get<ui::Button>("cancelbtn")) {
  ui::joinEvents(*this, kEvents);
  // A model picked for types or for cars, never for both at once.
  Tree.levelSelectConstraint = true;
  // The tree's columns show the node's caption and, for a car, its model.
  Tree.onGetText = [this](ui::Tree&, const ui::TreeNode* node, int column, std::string& text) {
    if (node) text = TreeGetText(*node, column);
  };
}

// The compositions from the settings file; a value the dialog would not offer reads as the
// built-in model of its place.
void Ttrainfrm::FormCreate(ui::Component&) {
  if (PanelLanguage* panel = panelLanguage()) panel->ChangeTrainLang(curLang);
  Tree.clear();
  TrainStored stored;
  for (int t = 0; t < kTrainTypes; ++t)
    for (int c = 0; c < kTrainCars; ++c)
      stored.model(t, c) = TrainModels[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
  ui::readKeys(*settingsAtStart(), trainKeys(), stored);
  for (int t = 0; t < kTrainTypes; ++t) {
    const std::string typeCaption = trainTypeCaption(t);
    ui::TreeNode* type = Tree.add(nullptr, typeCaption,
                                  TTrainData{true, static_cast<std::uint8_t>(t), 0, typeCaption, {}});
    for (int c = 0; c < kTrainCars; ++c) {
      const int builtIn = TrainModels[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
      int model = stored.model(t, c);
      if (!offeredTrainModel(model)) model = builtIn;
      const std::string carCaption = trainCarCaption(t, c);
      Tree.add(type, carCaption,
               TTrainData{false, 0, model, carCaption, IntToCar(static_cast<std::uint16_t>(model))});
    }
  }
}

// All 240 keys, changed or not.
void Ttrainfrm::FormDestroy(ui::Component&) {
  if (!settingsWritable()) return;
  TrainStored stored;
  for (const ui::TreeNode* node = Tree.first(); node; node = Tree.next(node)) {
    const TTrainData* d = record(node);
    if (!d || !d->isTrain) continue;
    for (int c = 0; c < node->childCount() && c < kTrainCars; ++c)
      if (const TTrainData* car = record(node->child(c))) stored.model(d->trainIndex, c) = car->model;
  }
  ui::IniFile ini(settingsFile);
  ui::writeKeys(ini, trainKeys(), stored);
  ini.updateFile();  // a refused write reports itself
}

void Ttrainfrm::TreeFocusChanged(ui::Component&, ui::TreeNode* node) {
  const TTrainData* d = record(node);
  if (d && !d->isTrain) vehCombo.setText(d->modelName);
}

void Ttrainfrm::vehComboSelect(ui::Component&) {
  if (!Tree.focusedNode()) return;
  const std::string text = vehCombo.text();
  const std::uint16_t model = CarToInt(text);
  if (model == kUnknownCar) {
    plat::dialogs().messageBox(handle(), unknownCarMsg + "\r\n" + text, errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return;
  }
  for (ui::TreeNode* node : Tree.selectedNodes()) {
    const TTrainData* d = record(node);
    if (!d) continue;
    if (d->isTrain) {
      for (int c = 0; c < node->childCount(); ++c) setModel(*node->child(c), model, text);
    } else {
      setModel(*node, model, text);
    }
  }
}

void Ttrainfrm::vehComboKeyDown(ui::Component& sender, int& key, ui::ShiftState) {
  if (key == kEnterKey) vehComboSelect(sender);
}

void Ttrainfrm::defbtnClick(ui::Component&) {
  for (const auto& type : Tree.roots()) {
    const TTrainData* d = record(type.get());
    if (!d || !d->isTrain || d->trainIndex >= kTrainTypes) continue;
    for (int c = 0; c < type->childCount() && c < kTrainCars; ++c) {
      const std::uint16_t model = TrainModels[d->trainIndex][static_cast<std::size_t>(c)];
      setModel(*type->child(c), model, IntToCar(model));
    }
  }
}

void Ttrainfrm::cancelbtnClick(ui::Component&) { close(); }

}  // namespace quarnel
