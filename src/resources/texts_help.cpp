/*
 * Gives each help button a text in two languages in two steps: kButtons turns a button's name into
 * a handler name, and kTexts turns that handler name into its English and Russian text.
 * findHelpText runs both lookups as linear scans with exact string comparisons and takes the first
 * match in each. Because texts are keyed by handler rather than by button, two buttons can share
 * one text, as SpeedButton57 and SpeedButton50 do through SpeedButton50Click. Both tables are
 * constexpr arrays, so spans and pointers into them stay valid for the whole program.
 */
#include "resources/texts_help.h"

#include <algorithm>

namespace quarnel {

namespace {

// clang-format off
constexpr HelpText kTexts[] = {
    {"SpeedButton56Click",
     {"Default 45.",
      "По умолчанию 45."}},
    {"SpeedButton59Click",
     {"Freezing it is switched off at planting of the player in vehicle and at vehicle explosion.\r\nReplaces a freezing from options \"Teleport Player X to Me\" and \"Teleport Vehicle X to Me\".",
      "Заморозка выключается при посадке игрока в транспорт и при взрыве транспорта.\r\nЗаменяет заморозку от опций \"Переместить игрока X к себе\" и \"Переместить транспорт X к себе\"."}},
    {"SpeedButton46Click",
     {"If vehicle not on Packer, it is attach to last Packer.",
      "Если транспорт не на Packer`е, то он закрепляется на последний Packer."}},
    {"SpeedButton62Click",
     {"Fast rotation and the increased corner of a gun, opportunity to shoot without delays between shots. \r\nActs on all tanks.",
      "Быстрое вращение и увеличенный угол пушки, возможность стрелять без задержек между выстрелами. \r\nДействует на все танки."}},
    {"SpeedButton52Click",
     {"That models were applied, it is necessary to switch on a code anew.\r\n0 - model by default.\r\nNumbers of models look in a file \"peds.ide\".",
      "Чтобы модели применились, нужно включить код заново.\r\n0 - модель по умолчанию.\r\nНомера моделей смотрите в файле \"peds.ide\"."}},
    {"SpeedButton38Click",
     {"The sprint button to hold it is not necessary.",
      "Кнопку спринта держать не нужно."}},
    {"SpeedButton55Click",
     {"Default 25.",
      "По умолчанию 25."}},
    {"SpeedButton50Click",
     {"Not work in SA-MP.",
      "Не работает в SA-MP."}},
    {"SpeedButton47Click",
     {"If the human aimed, it is marked.",
      "Если человек под прицелом, то помечается он."}},
    {"SpeedButton10Click",
     {"When not in the vehicle.\r\nAnd also works in missions of the courier and Kickstart.",
      "Когда не в транспорте.\r\nРаботает в миссиях курьера и в соревновании Kickstart."}},
    {"SpeedButton12Click",
     {"The owner of the house all the same wakes up from noise.\r\nIf it you will notice that cops will arrive!",
      "От шума хозяин дома все равно просыпается.\r\nЕсли он Вас заметит, то копы приедут!"}},
    {"SpeedButton13Click",
     {"Mission should be started!\r\nFor end it is necessary to pass one level.",
      "Миссия должна быть запущена!\r\nДля завершения нужно пройти один уровень."}},
    {"SpeedButton29Click",
     {"Mission should be started!\r\nFor end it is necessary to pass up to the next station.",
      "Миссия должна быть запущена!\r\nДля завершения нужно проехать до следующей станции."}},
    {"SpeedButton25Click",
     {"For end it is necessary to pass one level.",
      "Для завершения нужно пройти один уровень."}},
    {"SpeedButton14Click",
     {"Mission should be started!\r\nFor end it is necessary to drop off one passenger.",
      "Миссия должна быть запущена!\r\nДля завершения нужно привезти одного пассажира."}},
    {"SpeedButton15Click",
     {"Mission should be started!\r\nFor end it is necessary to pick up one girl.",
      "Миссия должна быть запущена!\r\nДля завершения нужно взять одну шлюху."}},
    {"SpeedButton54Click",
     {"Mission needs to be started during of 5 seconds after activation of an option.",
      "Миссию нужно запускать в течении 5 секунд после активации опции."}},
    {"SpeedButton16Click",
     {"Mission should be started!\r\nFor end it is necessary to unload items.",
      "Миссия должна быть запущена!\r\nДля завершения нужно выгрузить вещи."}},
    {"SpeedButton17Click",
     {"For end it is necessary to throw one box.",
      "Для завершения нужно бросить один ящик."}},
    {"SpeedButton7Click",
     {"For end of school it is necessary to complete last task!",
      "Для завершения школы нужно пройти последнее задание!"}},
    {"SpeedButton33Click",
     {"Only for recruited or in vehicles.",
      "Только для нанятых, или на транспорте."}},
    {"SpeedButton63Click",
     {"999999999 health, armor and ammo, 100% accuracy, weapon skill Hitman, $51720, stability to all damages, style of punch Kickboxing, opportunity to swim.",
      "999999999 здоровья, брони и патронов, 100% меткость, навык оружия Hitman, $51720, устойчивость ко всем повреждениям, стиль ударов Кикбоксинг, возможность плавать."}},
    {"SpeedButton51Click",
     {"Known walk: 56, 68, 69, 70, 118-137.",
      "Известные походки: 56, 68, 69, 70, 118-137."}},
    {"SpeedButton61Click",
     {"Freezing it is switched off at death of the player.\r\nReplaces a freezing from options \"Teleport Vehicle X to Me\" and \"Bring My Last Vehicle to Me\".",
      "Заморозка выключается при смерти игрока.\r\nЗаменяет заморозку от опций \"Переместить к себе последний транспорт\" и \"Переместить транспорт X к себе\"."}},
    {"SpeedButton60Click",
     {"Freezing it is switched off at planting of the player in vehicle and at vehicle explosion.\r\nReplaces a freezing from options \"Teleport Player X to Me\" and \"Bring My Last Vehicle to Me\".",
      "Заморозка выключается при посадке игрока в транспорт и при взрыве транспорта.\r\nЗаменяет заморозку от опций \"Переместить игрока X к себе\" и \"Переместить к себе последний транспорт\"."}},
    {"SpeedButton11Click",
     {"On crash.",
      "При зависании."}},
    {"SpeedButton45Click",
     {"Any option will not work.",
      "Ни одна опция не будет срабатывать."}},
    {"SpeedButton39Click",
     {"[*] - Operates on the player and the aimed human\r\n[**] - Operates on the current vehicle and last touched (on foot) vehicle\r\n[MP] - Works in SA-MP 0.2.2 ([MP*] - the error is possible)",
      "[*] - Действует на игрока и человека под прицелом\r\n[**] - Действует на текущий транспорт и последний касаемый (пешком) транспорт\r\n[MP] - Работает в SA-MP 0.2.2 ([MP*] - возможна ошибка)"}},
};

// Every handler named here has an entry in kTexts, so a lookup fails only for a button that is not
// listed. A new button needs either an existing handler name or a new kTexts entry, or
// findHelpText returns null for it. If a button name appeared twice, only its first occurrence
// would ever be found.
constexpr HelpButton kButtons[] = {
    {"SpeedButton56", "SpeedButton56Click"},
    {"SpeedButton59", "SpeedButton59Click"},
    {"SpeedButton46", "SpeedButton46Click"},
    {"SpeedButton62", "SpeedButton62Click"},
    {"SpeedButton52", "SpeedButton52Click"},
    {"SpeedButton38", "SpeedButton38Click"},
    {"SpeedButton55", "SpeedButton55Click"},
    {"SpeedButton57", "SpeedButton50Click"},
    {"SpeedButton47", "SpeedButton47Click"},
    {"SpeedButton10", "SpeedButton10Click"},
    {"SpeedButton12", "SpeedButton12Click"},
    {"SpeedButton13", "SpeedButton13Click"},
    {"SpeedButton29", "SpeedButton29Click"},
    {"SpeedButton25", "SpeedButton25Click"},
    {"SpeedButton14", "SpeedButton14Click"},
    {"SpeedButton15", "SpeedButton15Click"},
    {"SpeedButton54", "SpeedButton54Click"},
    {"SpeedButton16", "SpeedButton16Click"},
    {"SpeedButton17", "SpeedButton17Click"},
    {"SpeedButton7", "SpeedButton7Click"},
    {"SpeedButton33", "SpeedButton33Click"},
    {"SpeedButton63", "SpeedButton63Click"},
    {"SpeedButton51", "SpeedButton51Click"},
    {"SpeedButton50", "SpeedButton50Click"},
    {"SpeedButton61", "SpeedButton61Click"},
    {"SpeedButton60", "SpeedButton60Click"},
    {"SpeedButton11", "SpeedButton11Click"},
    {"SpeedButton45", "SpeedButton45Click"},
    {"SpeedButton39", "SpeedButton39Click"},
};
// clang-format on

}  // namespace

// Views over the static arrays in declaration order. kTexts holds one entry fewer than kButtons
// because two buttons share a handler, so the two spans must not be paired by index.
std::span<const HelpText> helpTexts() { return kTexts; }
// Same as above, over the button-to-handler table.
std::span<const HelpButton> helpButtons() { return kButtons; }

// Returns null when the button is not in kButtons or its handler has no text. Example:
// "SpeedButton57" matches the eighth entry of kButtons, whose handler is "SpeedButton50Click". The
// second scan then returns the kTexts entry with that name, the same one "SpeedButton50" gets.
const HelpText* findHelpText(std::string_view button) {
  // First step: the whole button name is compared with each HelpButton's button field, and find_if
  // stops at the first match.
  auto b = std::find_if(std::begin(kButtons), std::end(kButtons),
                        [&](const HelpButton& h) { return h.button == button; });
  // An unlisted name stops here and is not tried as a handler name, so passing
  // "SpeedButton50Click" itself returns null.
  if (b == std::end(kButtons)) return nullptr;
  // Second step: the handler found above is matched against the handler field of kTexts, and again
  // the first match wins.
  auto t = std::find_if(std::begin(kTexts), std::end(kTexts),
                        [&](const HelpText& h) { return h.handler == b->handler; });
  // The pointer refers into the static kTexts array, so a caller may keep it and must not free it.
  return t == std::end(kTexts) ? nullptr : &*t;
}

}  // namespace quarnel
