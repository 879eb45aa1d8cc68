// The train dialog's texts (ChangeTrainLang).
#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// The train dialog.
constexpr LangText kTrain[] = {
    caption("cancelbtn", "Close", "Закрыть"),
    caption("defbtn", "Default", "По умолчанию"),
    caption("", "Trains settings", "Настройка поездов"),
    caption("Label1", "Model:", "Модель:"),
    column("Tree", 0, "Trains", "Поезда"),
    column("Tree", 1, "Model", "Модель"),
    variable("coachText", "Coach", "Вагон"),
    variable("locoText", "Locomotive", "Локомотив"),
    variable("freightText", "Freight train ", "Грузовой поезд "),
    variable("passengerText", "Passenger train ", "Пассажирский поезд "),
    variable("tramText", "Tram ", "Трамвай "),
};
// clang-format on

}  // namespace

// Returns the train dialog's table as a view. The two column rows set the headers of the Tree
// list's columns 0 and 1. The freight, passenger and tram texts end in a space in both languages,
// unlike coachText and locoText.
std::span<const LangText> trainTexts() { return kTrain; }

}  // namespace quarnel
