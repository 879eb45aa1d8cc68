// The garage editor: the two cars stored in each of the game's 17 safe-house garages, read
// into the car controls, edited and written back; garage files (".ggf") of all garages; two
// quick slots ("Quarnel_Garage.gar") whose hotkeys (slots 111 and 112) deliver the saved car
// into the garage the player stands in.
//
// The record and the garages' places are in storedcar.h, the meaning of the controls in
// cartables.h, the two files in garagefile.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/unitstate.h"
#include "tools/garageed/garagefile.h"
#include "tools/garageed/storedcar.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/timer.h"

namespace ui {
struct FormDesc;
}

namespace quarnel {

// The window's description.
const ui::FormDesc& garageForm();

// One car's controls.
struct CarControls {
  ui::ComboBox* name;
  ui::ComboBox* body;    // body colour
  ui::ComboBox* stripe;  // stripe colour
  std::array<ui::CheckBox*, 5> proofs;  // "BP", "FP", "EP", "DP", "KP"
  ui::ComboBox* wheels;
  ui::ComboBox* nitro;
  ui::ComboBox* paint;
  ui::CheckBox* hydraulics;
  ui::CheckBox* stereo;
  ui::CheckBox* tuning;
  ui::SpinEdit* extra;
  ui::Label* bodyCaption;
  ui::Label* stripeCaption;
  ui::Label* wheelsCaption;
  ui::Label* nitroCaption;
  ui::Label* paintCaption;
};

// How a record is shown: read from a garage (the extra value too, names set for both cars
// before the enabled states), or loaded from a quick slot (with its tuning flag).
enum class ShowForm { garageRead, quickSlot };

class Tgarfrm : public ui::Form {
 public:
  Tgarfrm();
  ui::Label &Label17, &Label18;    // hotkey labels of the quick slots (Tags 111, 112)
  ui::CheckBox &lCheck1, &lCheck2;  // the quick slots' delivery boxes
  ui::Button &applybtn, &refbtn, &savebtn, &loadbtn;
  ui::MenuItem &N1, &N2, &N3, &N4;  // quick slot 1 Save, Load; quick slot 2 Save, Load
  ui::Timer &Timer1, &Timer2;       // the quick-slot hotkeys and the release wait

  // Car 0 (car 1 of the window) or car 1.
  const CarControls& car(int car) const { return cars_.at(static_cast<std::size_t>(car)); }
  // Garage1..Garage17.
  ui::RadioButton& garageButton(int garage) const {
    return *garages_.at(static_cast<std::size_t>(garage - 1));
  }
  // The first checked garage button, 0 when none is.
  int checkedGarage() const;

  // The two hotkey labels show their slots' bindings; the window's creation and each showing
  // call it.
  void CaptionKeyLabels();
  // Fills an owner-drawn colour box's item rectangle with a vehicle colour; the item's index
  // is not used and no text is drawn. The cheat panel's colour boxes paint through it too.
  static void ComboColor(ui::Canvas& canvas, int index, const ui::Rect& rect, ui::TColor color);

  // --- Records and controls ---
  // Builds carRec from car `car`'s controls alone and places it in slot `car` of garage
  // `garage` (1..17; slotAddr follows); another garage keeps the place. With toSlot the
  // record is copied into slotRec1 (car 0) or slotRec2. False, with nothing built, when the
  // car's extra part field holds no number.
  bool MakeCarRec(int garage, int car, bool toSlot);
  // Sets the control that stands for one upgrade id and its found flag.
  void ShowUpgrade(std::uint16_t id, int car);
  // Fills car `car`'s controls from a record; the quick-slot form takes the slot's tuning flag.
  void ShowStoredCar(const TStoredCar& rec, int car, ShowForm form, std::uint8_t tuningFlag = 0);
  // The enabled states of both cars' controls from their model names.
  void UpdateCarControls();
  // Both cars into garage 1..17 of the game (looked up by class). False, with the failure
  // told, when the game is missing or a write fails; false with nothing written when a car
  // cannot be built.
  bool WriteGarage(int garage);
  // Garage 1..17 from the game into both cars. A failed read changes no control and is told
  // (unless `quiet`); false then, or when the game is missing.
  bool ReadGarage(int garage, bool quiet = false);

  // A car's controls as a garage file keeps them, and back (the enabled states stay).
  CarFields carFields(int car) const;
  void setCarFields(int car, const CarFields& fields);

  // --- Delivery ---
  // The garage whose box holds the player, kNoGarage without one or without the game.
  std::uint8_t GetNearGarage();
  // slotAddr := slot `slot` of `garage`, and that place into slotRec1 (slot 0) or slotRec2.
  void PrepareDelivery(int garage, int slot);
  // The record into the game at slotAddr; false when the game is missing or the write fails.
  bool DeliverCar(int garage, const TStoredCar& rec);

  // --- Handlers ---
  void refbtnClick(ui::Component& sender);
  void applybtnClick(ui::Component& sender);
  void savebtnClick(ui::Component& sender);
  void loadbtnClick(ui::Component& sender);
  // A garage file into the game, garage by garage (Load and a dropped file).
  void LoadGarageFile(const std::string& fileName);
  // The first file dropped on the window.
  void WMDropFiles(const std::string& fileName);
  void N1Click(ui::Component& sender);
  void N2Click(ui::Component& sender);
  void N3Click(ui::Component& sender);
  void N4Click(ui::Component& sender);
  void lCheck1Click(ui::Component& sender);
  void lCheck2Click(ui::Component& sender);
  void Timer1Timer(ui::Component& sender);
  void Timer2Timer(ui::Component& sender);
  void FormCreate(ui::Component& sender);
  void FormShow(ui::Component& sender);
  void FormDestroy(ui::Component& sender);

 private:
  // Apply without the game question: false when a name is unknown or the write failed.
  bool applyGarage();
  // After cars that did not go into the garage: the window shows again the cars it showed,
  // then what the game holds, as Refresh shows it (nothing from a game the gate refuses).
  void showGarageAgain(int garage, const std::array<CarFields, 2>& shown);
  void saveQuickSlot(int slot);
  void loadQuickSlot(int slot);
  void deliverQuickSlot(int slot);
  void readQuickSlotFile();

  std::array<CarControls, 2> cars_{};
  std::array<ui::RadioButton*, kGarageCount> garages_{};
  // Save and Load walk the garages with the garage reads quiet; however the walk ends, the
  // guard chooses the garage chosen before again and lets the reads speak again.
  ui::ScopeGuard<std::function<void()>> beginBatch();
  // Set while Save or Load walks the garages: a garage read then tells nothing itself.
  bool batch_ = false;
  bool batchFailed_ = false;
};

extern Tgarfrm* garfrm;

using QuickSlotFlags = std::array<bool, 2>;

// Unit-level state of the garage editor.
#define QUARNEL_GARAGE_STATE(X)                                                               \
  X(hidden, TStoredCar, carRec, kInitialCar)   /* the record MakeCarRec builds */              \
  X(hidden, TStoredCar, slotRec1, kInitialCar) /* the quick slots' records */                  \
  X(hidden, TStoredCar, slotRec2, kInitialCar)                                                \
  X(hidden, TStoredCar, readRec, kInitialCar)  /* where a garage read lands */                 \
  X(var, std::uint32_t, slotAddr, 0)     /* 1.0 address of the slot chosen last */            \
  X(var, bool, slotTuning1, false)       /* the quick slots' tuning flags */                  \
  X(var, bool, slotTuning2, false)                                                            \
  X(var, std::uint8_t, heldKey, 0)       /* the key whose release Timer2 waits for */         \
  /* The quick slots whose last save the file refused: memory holds them for this run. */    \
  X(hidden, QuickSlotFlags, quickSlotUnsaved)                                                 \
  X(var, std::string, lastOpenDir)       /* folders of the last garage files */               \
  X(var, std::string, lastSaveDir)                                                            \
  /* Upgrades found while a record is shown. */                                               \
  X(hidden, bool, hasNitro, false)                                                            \
  X(hidden, bool, hasHydraulic, false)                                                        \
  X(hidden, bool, hasWheels, false)                                                           \
  X(hidden, bool, hasStereo, false)
QUARNEL_UNIT_STATE(GarageUnit, QUARNEL_GARAGE_STATE);
extern GarageUnit garageUnit;
#define QUARNEL_GARAGE_NAME(access, type, name, ...) inline auto& name = garageUnit.name;
QUARNEL_GARAGE_STATE(QUARNEL_GARAGE_NAME)
#undef QUARNEL_GARAGE_NAME

}  // namespace quarnel
