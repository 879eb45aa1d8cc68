#include "resources/texts_lists.h"

namespace quarnel {

// clang-format off
// Item index: the recruit weapon list. Columns: name, the game's weapon type.
const std::array<RecruitWeapon, 43> RecruitWeapons = {{
    {{"Unarmed", "Без оружия"}, 0},  // 0
    {{"Brass Knuckles", "Кастет"}, 1},  // 1
    {{"Golf Club", "Клюшка для гольфа"}, 2},  // 2
    {{"Nitestick", "Полицейская дубинка"}, 3},  // 3
    {{"Knife", "Нож"}, 4},  // 4
    {{"Baseball Bat", "Бейсбольная бита"}, 5},  // 5
    {{"Shovel", "Лопата"}, 6},  // 6
    {{"Pool Cue", "Кий"}, 7},  // 7
    {{"Katana", "Катана"}, 8},  // 8
    {{"Chainsaw", "Бензопила"}, 9},  // 9
    {{"Purple Dildo", "Длинный фиолетовый фаллоимитатор"}, 10},  // 10
    {{"White Dildo", "Белый фаллоимитатор"}, 11},  // 11
    {{"Long White Dildo", "Длинный белый фаллоимитатор"}, 12},  // 12
    {{"White Dildo 2", "Белый фаллоимитатор 2"}, 13},  // 13
    {{"Flowers", "Цветы"}, 14},  // 14
    {{"Cane", "Трость"}, 15},  // 15
    {{"Grenades", "Граната"}, 16},  // 16
    {{"Tear Gas", "Газовая граната"}, 17},  // 17
    {{"Molotov Cocktail", "Коктейль молотова"}, 18},  // 18
    {{"Pistol", "9мм пистолет"}, 22},  // 19
    {{"Silenced Pistol", "9мм пистолет с глушителем"}, 23},  // 20
    {{"Desert Eagle", "Desert Eagle"}, 24},  // 21
    {{"Shotgun", "Дробовик"}, 25},  // 22
    {{"Sawn Off Shotgun", "Обрез"}, 26},  // 23
    {{"Combat Shotgun (SPAS-12)", "Боевой дробовик (SPAS-12)"}, 27},  // 24
    {{"Micro Uzi", "Микро узи"}, 28},  // 25
    {{"MP5", "MP5"}, 29},  // 26
    {{"AK47", "AK47"}, 30},  // 27
    {{"M4", "M4"}, 31},  // 28
    {{"TEC-9", "TEC-9"}, 32},  // 29
    {{"Rifle", "Винтовка"}, 33},  // 30
    {{"Sniper Rifle", "Снайперская винтовка"}, 34},  // 31
    {{"Rocket Launcher", "Базука"}, 35},  // 32
    {{"Heat Seaking RPG", "Теплонаводящаяся базука"}, 36},  // 33
    {{"Flame Thrower", "Огнемет"}, 37},  // 34
    {{"Minigun", "Пулемет"}, 38},  // 35
    {{"Sachet Charges", "Ранцевая взрывчатка"}, 39},  // 36
    {{"Spray Paint", "Баллончик с краской"}, 41},  // 37
    {{"Fire Extinguisher", "Огнетушитель"}, 42},  // 38
    {{"Camera", "Фотокамера"}, 43},  // 39
    {{"Nightvision Goggles", "Очки ночного видения"}, 44},  // 40
    {{"Thermal Goggles", "Очки термального видения"}, 45},  // 41
    {{"Parachute", "Парашют"}, 46},  // 42
}};

// Item index: day of the week from Monday.
const std::array<TextPair, 7> WeekDays = {{
    {"Monday", "Понедельник"},  // 0
    {"Tuesday", "Вторник"},  // 1
    {"Wednesday", "Среда"},  // 2
    {"Thursday", "Четверг"},  // 3
    {"Friday", "Пятница"},  // 4
    {"Saturday", "Суббота"},  // 5
    {"Sunday", "Воскресенье"},  // 6
}};

// Item index: the game's weather id.
const std::array<TextPair, 46> WeatherNames = {{
    {"Blue skies/clouds 1", "Голубое небо/облака 1"},  // 0
    {"Blue skies/clouds 2", "Голубое небо/облака 2"},  // 1
    {"Blue skies/clouds 3", "Голубое небо/облака 3"},  // 2
    {"Blue skies/clouds 4", "Голубое небо/облака 4"},  // 3
    {"Blue skies/clouds 5", "Голубое небо/облака 5"},  // 4
    {"Blue skies/clouds 6", "Голубое небо/облака 6"},  // 5
    {"Blue skies/clouds 7", "Голубое небо/облака 7"},  // 6
    {"Blue skies/clouds 8", "Голубое небо/облака 8"},  // 7
    {"Stormy", "Шторм"},  // 8
    {"Cloudy and foggy", "Облака и туман"},  // 9
    {"Clear blue sky", "Чистое голубое небо"},  // 10
    {"Scorching hot (heat waves)", "Жара (волны)"},  // 11
    {"Very dull, colorless, hazy 1", "Серая, туманная 1"},  // 12
    {"Very dull, colorless, hazy 2", "Серая, туманная 2"},  // 13
    {"Very dull, colorless, hazy 3", "Серая, туманная 3"},  // 14
    {"Very dull, colorless, hazy 4", "Серая, туманная 4"},  // 15
    {"Dull, cloudy, rainy", "Облачно, дождь"},  // 16
    {"Scorching hot 1", "Жара 1"},  // 17
    {"Scorching hot 2", "Жара 2"},  // 18
    {"Sandstorm", "Песчаная буря"},  // 19
    {"Foggy/greenish", "Пасмурно, туман"},  // 20
    {"Very dark, gradiented skyline, purple", "Очень темно 1"},  // 21
    {"Very dark, gradiented skyline, green", "Очень темно 2"},  // 22
    {"Pale orange 1", "Бледно оранжевая 1"},  // 23
    {"Pale orange 2", "Бледно оранжевая 2"},  // 24
    {"Pale orange 3", "Бледно оранжевая 3"},  // 25
    {"Pale orange 4", "Бледно оранжевая 4"},  // 26
    {"Fresh blue 1", "Свежо голубая 1"},  // 27
    {"Fresh blue 2", "Свежо голубая 2"},  // 28
    {"Fresh blue 3", "Свежо голубая 3"},  // 29
    {"Dark, cloudy, teal 1", "Темно, облачно 1"},  // 30
    {"Dark, cloudy, teal 2", "Темно, облачно 2"},  // 31
    {"Dark, cloudy, teal 3", "Темно, облачно 3"},  // 32
    {"Dark, cloudy, brown", "Темно, облачно, коричневая"},  // 33
    {"Blue/purple, regular", "Голубая/фиолетовая"},  // 34
    {"Dull brown", "Тускло коричневая"},  // 35
    {"Bright, foggy, orange 1", "Ярко, туман, оранжевая 1"},  // 36
    {"Bright, foggy, orange 2", "Ярко, туман, оранжевая 2"},  // 37
    {"Bright, foggy, orange 3", "Ярко, туман, оранжевая 3"},  // 38
    {"Extremely bright", "Очень ярко"},  // 39
    {"Blue/purple cloudy 1", "Оранжевые облака 1"},  // 40
    {"Blue/purple cloudy 2", "Оранжевые облака 2"},  // 41
    {"Blue/purple cloudy 3", "Сильный туман"},  // 42
    {"Dark toxic clouds", "Темные облака"},  // 43
    {"Black/white sky", "Синее/белое небо"},  // 44
    {"Black/purple sky", "Черное/белое небо"},  // 45
}};

// Item index: the weapon-set list. Columns: name, the game's model id, the game's weapon type.
const std::array<WeaponItem, 42> WeaponItems = {{
    {{"Fist", "Кулак"}, 331, 0},  // 0
    {{"Brass Knuckles", "Кастет"}, 331, 1},  // 1
    {{"Golf Club", "Клюшка для гольфа"}, 333, 2},  // 2
    {{"Nitestick", "Полицейская дубинка"}, 334, 3},  // 3
    {{"Knife", "Нож"}, 335, 4},  // 4
    {{"Baseball Bat", "Бейсбольная бита"}, 336, 5},  // 5
    {{"Shovel", "Лопата"}, 337, 6},  // 6
    {{"Pool Cue", "Кий"}, 338, 7},  // 7
    {{"Katana", "Катана"}, 339, 8},  // 8
    {{"Chainsaw", "Бензопила"}, 341, 9},  // 9
    {{"Purple Dildo", "Длинный фиолетовый фаллоимитатор"}, 321, 10},  // 10
    {{"White Dildo", "Белый фаллоимитатор"}, 322, 11},  // 11
    {{"Long White Dildo", "Длинный белый фаллоимитатор"}, 323, 12},  // 12
    {{"White Dildo 2", "Белый фаллоимитатор 2"}, 324, 13},  // 13
    {{"Flowers", "Цветы"}, 325, 14},  // 14
    {{"Cane", "Трость"}, 326, 15},  // 15
    {{"Grenades", "Граната"}, 342, 16},  // 16
    {{"Tear Gas", "Газовая граната"}, 343, 17},  // 17
    {{"Molotov Cocktail", "Коктейль молотова"}, 344, 18},  // 18
    {{"Pistol", "9мм пистолет"}, 346, 22},  // 19
    {{"Silenced Pistol", "9мм пистолет с глушителем"}, 347, 23},  // 20
    {{"Desert Eagle", "Desert Eagle"}, 348, 24},  // 21
    {{"Shotgun", "Дробовик"}, 349, 25},  // 22
    {{"Sawn Off Shotgun", "Обрез"}, 350, 26},  // 23
    {{"Combat Shotgun (SPAS-12)", "Боевой дробовик (SPAS-12)"}, 351, 27},  // 24
    {{"Micro Uzi", "Микро узи"}, 352, 28},  // 25
    {{"MP5", "MP5"}, 353, 29},  // 26
    {{"AK47", "AK47"}, 355, 30},  // 27
    {{"M4", "M4"}, 356, 31},  // 28
    {{"TEC-9", "TEC-9"}, 372, 32},  // 29
    {{"Rifle", "Винтовка"}, 357, 33},  // 30
    {{"Sniper Rifle", "Снайперская винтовка"}, 358, 34},  // 31
    {{"Rocket Launcher", "Базука"}, 359, 35},  // 32
    {{"Heat Seaking RPG", "Теплонаводящаяся базука"}, 360, 36},  // 33
    {{"Flame Thrower", "Огнемет"}, 361, 37},  // 34
    {{"Minigun", "Пулемет"}, 362, 38},  // 35
    {{"Spray Paint", "Баллончик с краской"}, 365, 41},  // 36
    {{"Fire Extinguisher", "Огнетушитель"}, 366, 42},  // 37
    {{"Camera", "Фотокамера"}, 367, 43},  // 38
    {{"Nightvision Goggles", "Очки ночного видения"}, 368, 44},  // 39
    {{"Thermal Goggles", "Очки термального видения"}, 369, 45},  // 40
    {{"Parachute", "Парашют"}, 371, 46},  // 41
}};

// Item index: the statistics category.
const std::array<TextPair, 8> StatsCategories = {{
    {"Player", "Игрок"},  // 0
    {"Money", "Деньги"},  // 1
    {"Weapons", "Оружие"},  // 2
    {"Crimes", "Преступления"},  // 3
    {"Gangs", "Банды"},  // 4
    {"Achievements", "Достижения"},  // 5
    {"Missions", "Миссии"},  // 6
    {"Misc", "Другое"},  // 7
}};

// clang-format on

}  // namespace quarnel
