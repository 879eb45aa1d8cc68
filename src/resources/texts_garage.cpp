// The garage editor's texts (ChangeGarageLang).
#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// The garage editor; its other fifteen garages keep the game's place names.
constexpr LangText kGarage[] = {
    caption("", "Garage Editor", "Редактор гаража"),
    caption("applybtn", "Apply", "Применить"),
    caption("refbtn", "Refresh", "Обновить"),
    caption("Label1", "Car", "Машина"),
    caption("Label2", "Body Color", "Цвет Кузова"),
    caption("Label3", "Stripe Color", "Второй Цвет"),
    caption("Label9", "Car", "Машина"),
    caption("Label10", "Body Color", "Цвет Кузова"),
    caption("Label11", "Stripe Color", "Второй Цвет"),
    caption("Garage12", "Verdant Meadows (Garage)", "Verdant Meadows (Гараж)"),
    caption("Garage13", "Verdant Meadows (Hangar)", "Verdant Meadows (Ангар)"),
    hint("ProofCheck1", "Bullet Proof", "Устойчивость к пулям"),
    hint("ProofCheck2", "Fire Proof", "Устойчивость к огню"),
    hint("ProofCheck3", "Explosion Proof", "Устойчивость к взрывам"),
    hint("ProofCheck4", "Dent Proof", "Устойчивость к повреждениям"),
    hint("ProofCheck5", "Kick Proof", "Устойчивость к ударам человека"),
    hint("ProofCheck6", "Bullet Proof", "Устойчивость к пулям"),
    hint("ProofCheck7", "Fire Proof", "Устойчивость к огню"),
    hint("ProofCheck8", "Explosion Proof", "Устойчивость к взрывам"),
    hint("ProofCheck9", "Dent Proof", "Устойчивость к повреждениям"),
    hint("ProofCheck10", "Kick Proof", "Устойчивость к ударам человека"),
    caption("Label8", "Wheels", "Колеса"),
    caption("Label7", "Nitro", "Нитро"),
    caption("HydCheck1", "Hydraulics", "Гидравлика"),
    caption("Label12", "Wheels", "Колеса"),
    caption("Label13", "Nitro", "Нитро"),
    caption("Label15", "Paint Job", "Покраска"),
    caption("Label16", "Paint Job", "Покраска"),
    caption("HydCheck2", "Hydraulics", "Гидравлика"),
    caption("StereoCheck1", "Stereo", "Стерео"),
    caption("StereoCheck2", "Stereo", "Стерео"),
    caption("TunCheck1", "Tuning", "Тюнинг"),
    caption("TunCheck2", "Tuning", "Тюнинг"),
    caption("Label14", "Garage must be closed!", "Гараж должен быть закрыт!"),
    hint("lCheck1", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    hint("lCheck2", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    // The quick slots' hotkey labels show the hint of the first delivery box.
    hint("Label17", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    hint("Label18", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    caption("N1", "Save", "Сохранить"),
    caption("N2", "Load", "Загрузить"),
    caption("N3", "Save", "Сохранить"),
    caption("N4", "Load", "Загрузить"),
    caption("savebtn", "Save", "Сохранить"),
    caption("loadbtn", "Load", "Загрузить"),
    variable("unknownCarMsg", "Unknown car:", "Неизвестная машина:"),
};
// clang-format on

}  // namespace

// Returns a read-only view of the garage editor's entries in declaration order. Each entry pairs a
// control or variable name with its English and Russian text. The view refers to the static
// constexpr array, so it stays valid for the program's lifetime and nothing is copied. Much of the
// text is repeated across twin controls, such as Label1 and Label9, ProofCheck1..5 and
// ProofCheck6..10, N1 and N3, and lCheck1, lCheck2, Label17 and Label18, so changing one wording
// means changing each twin too. unknownCarMsg is the only entry made with variable rather than
// caption or hint.
std::span<const LangText> garageTexts() { return kGarage; }

}  // namespace quarnel
