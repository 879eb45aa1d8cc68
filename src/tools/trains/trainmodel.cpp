#include "tools/trains/trainmodel.h"

#include <utility>

#include "game/gameaddrs.h"
#include "main/carnames.h"
#include "main/texts.h"

namespace quarnel {

namespace {
constexpr std::uint16_t F = 537, FF = 569, S = 538, SC = 570, T = 449;
}  // namespace

const std::array<std::array<std::uint16_t, kTrainCars>, kTrainTypes> TrainModels{{
    {F, FF, FF, FF, FF},
    {F, FF, FF, FF},
    {F, FF, FF},
    {F, FF},
    {F, FF, FF, FF, F},
    {F, FF, FF, FF, FF, FF},
    {S, SC, SC},
    {S, SC, SC},
    {S, SC, SC},
    {S, SC, SC, SC},
    {S, SC, SC},
    {S, SC, SC},
    {S},
    {T, T},
    {T},
    {T},
}};

std::span<const ui::IniKey<TrainStored>> trainKeys() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int t = 0; t < kTrainTypes; ++t)
      for (int c = 0; c < kTrainCars; ++c)
        n.push_back("Train" + std::to_string(t) + "_C" + std::to_string(c));
    return n;
  }();
  static const std::vector<ui::IniKey<TrainStored>> keys = [] {
    std::vector<ui::IniKey<TrainStored>> k;
    for (std::size_t i = 0; i < names.size(); ++i)
      k.push_back(ui::iniElementKey<&TrainStored::models>("Trains", names[i].c_str(), i));
    return k;
  }();
  return keys;
}

bool offeredTrainModel(int model) {
  return model == 0 || (model >= 0 && model <= 0xFFFF && IntToCar(static_cast<std::uint16_t>(model)) != "none");
}

std::string trainTypeCaption(int type) {
  if (type < 6) return freightText + std::to_string(type + 1);
  if (type < 13) return passengerText + std::to_string(type - 5);
  return tramText + std::to_string(type - 12);
}

std::string trainCarCaption(int type, int car) {
  return car == 0 && type < 13 ? locoText : coachText;
}

std::string trainNodeText(const ui::TreeNode& node, int column) {
  const TTrainData* d = node.as<TTrainData>();
  if (!d) return {};
  if (column == 0) return d->caption;
  return d->isTrain ? std::string() : d->modelName;
}

std::vector<TrainType> trainTypes(const ui::Tree& tree) {
  std::vector<TrainType> types;
  for (const ui::TreeNode* node = tree.first(); node; node = tree.next(node)) {
    const TTrainData* d = node->as<TTrainData>();
    if (!d || !d->isTrain || d->trainIndex >= kTrainTypes) continue;
    TrainType t{d->trainIndex, {}};  // cleared first: a short list leaves no cars of another
    for (int c = 0; c < node->childCount() && c < kTrainCars; ++c)
      if (const TTrainData* car = std::as_const(*node->child(c)).as<TTrainData>())
        t.cars[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(car->model);
    types.push_back(t);
  }
  return types;
}

Addr trainRecordAddr(int type) {
  return gameAddrs.at(fixed::trainTypeAddrs[static_cast<std::size_t>(type)]);
}

void writeTrainCompositions(const GameMemory& game, const ui::Tree& tree) {
  for (const TrainType& t : trainTypes(tree)) game.write(trainRecordAddr(t.index), t.cars);
}

}  // namespace quarnel
