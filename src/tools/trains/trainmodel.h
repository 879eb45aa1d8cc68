// The train compositions: the game's 16 train types of up to 15 cars each, as the train
// dialog's tree holds them (one node per type, 15 car nodes below it), the built-in
// compositions, their settings keys and their records in the game.
//
//   for (TrainType t : trainTypes(tree)) t.cars ...      // the models of a type, in car order
//   writeTrainCompositions(game, trainfrm->Tree);           // "Apply Trains Settings"
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/gameaccess.h"
#include "ui/controls/tree.h"
#include "ui/inikeys.h"

namespace quarnel {

inline constexpr int kTrainTypes = 16, kTrainCars = 15;

// A node's record: a type node (first level) or a car node (second level).
struct TTrainData {
  bool isTrain = false;
  std::uint8_t trainIndex = 0;  // type nodes: 0..15
  std::int32_t model = 0;       // car nodes: the vehicle model, 0 none
  std::string caption;          // the first column
  std::string modelName;        // car nodes: the second column
};

// The game's own compositions, the default of every key and the source of "Default".
extern const std::array<std::array<std::uint16_t, kTrainCars>, kTrainTypes> TrainModels;

// The rail models first in the model box, in this order.
inline constexpr std::array<std::string_view, 6> kRailNames{"freight", "streak", "freiflat",
                                                            "streakc", "freibox", "tram"};

// The dialog's keys of the settings file: the model of every car of every type, keys
// "Train<type>_C<car>" of section "Trains", type by type.
struct TrainStored {
  std::array<int, kTrainTypes * kTrainCars> models{};
  int& model(int type, int car) {
    return models.at(static_cast<std::size_t>(type * kTrainCars + car));
  }
};
std::span<const ui::IniKey<TrainStored>> trainKeys();

// Whether a stored model is one the dialog offers (a vehicle model or 0, none); any other
// value reads as the built-in model of its place.
bool offeredTrainModel(int model);

// The caption of a type node and of a car node in the language texts of now.
std::string trainTypeCaption(int type);
std::string trainCarCaption(int type, int car);

// The text of a node's column: the caption, or for car nodes the model name.
std::string trainNodeText(const ui::TreeNode& node, int column);

// The models of each type node of the tree, in tree order: at most 15 per type (0 pads).
struct TrainType {
  int index = 0;
  std::array<std::uint32_t, kTrainCars> cars{};
};
std::vector<TrainType> trainTypes(const ui::Tree& tree);

// Writes every type's 15 models (60 bytes) into its record in the game.
void writeTrainCompositions(const GameMemory& game, const ui::Tree& tree);

// The game's record of a type (the train type table's order differs from the dialog's).
Addr trainRecordAddr(int type);

}  // namespace quarnel
