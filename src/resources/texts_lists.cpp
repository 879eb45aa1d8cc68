#include "resources/texts_lists.h"

namespace quarnel {

// clang-format off
// Item index: the recruit weapon list.
const std::array<TextPair, 43> RecruitWeapons = {{
    {"Unarmed", "Без оружия"},  // 0
    {"Brass Knuckles", "Кастет"},  // 1
    {"Golf Club", "Клюшка для гольфа"},  // 2
    {"Nitestick", "Полицейская дубинка"},  // 3
    {"Knife", "Нож"},  // 4
    {"Baseball Bat", "Бейсбольная бита"},  // 5
    {"Shovel", "Лопата"},  // 6
    {"Pool Cue", "Кий"},  // 7
    {"Katana", "Катана"},  // 8
    {"Chainsaw", "Бензопила"},  // 9
    {"Purple Dildo", "Длинный фиолетовый фаллоимитатор"},  // 10
    {"White Dildo", "Белый фаллоимитатор"},  // 11
    {"Long White Dildo", "Длинный белый фаллоимитатор"},  // 12
    {"White Dildo 2", "Белый фаллоимитатор 2"},  // 13
    {"Flowers", "Цветы"},  // 14
    {"Cane", "Трость"},  // 15
    {"Grenades", "Граната"},  // 16
    {"Tear Gas", "Газовая граната"},  // 17
    {"Molotov Cocktail", "Коктейль молотова"},  // 18
    {"Pistol", "9мм пистолет"},  // 19
    {"Silenced Pistol", "9мм пистолет с глушителем"},  // 20
    {"Desert Eagle", "Desert Eagle"},  // 21
    {"Shotgun", "Дробовик"},  // 22
    {"Sawn Off Shotgun", "Обрез"},  // 23
    {"Combat Shotgun (SPAS-12)", "Боевой дробовик (SPAS-12)"},  // 24
    {"Micro Uzi", "Микро узи"},  // 25
    {"MP5", "MP5"},  // 26
    {"AK47", "AK47"},  // 27
    {"M4", "M4"},  // 28
    {"TEC-9", "TEC-9"},  // 29
    {"Rifle", "Винтовка"},  // 30
    {"Sniper Rifle", "Снайперская винтовка"},  // 31
    {"Rocket Launcher", "Базука"},  // 32
    {"Heat Seaking RPG", "Теплонаводящаяся базука"},  // 33
    {"Flame Thrower", "Огнемет"},  // 34
    {"Minigun", "Пулемет"},  // 35
    {"Sachet Charges", "Ранцевая взрывчатка"},  // 36
    {"Spray Paint", "Баллончик с краской"},  // 37
    {"Fire Extinguisher", "Огнетушитель"},  // 38
    {"Camera", "Фотокамера"},  // 39
    {"Nightvision Goggles", "Очки ночного видения"},  // 40
    {"Thermal Goggles", "Очки термального видения"},  // 41
    {"Parachute", "Парашют"},  // 42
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

// Item index: the weapon-set list.
const std::array<TextPair, 42> WeaponItems = {{
    {"Fist", "Кулак"},  // 0
    {"Brass Knuckles", "Кастет"},  // 1
    {"Golf Club", "Клюшка для гольфа"},  // 2
    {"Nitestick", "Полицейская дубинка"},  // 3
    {"Knife", "Нож"},  // 4
    {"Baseball Bat", "Бейсбольная бита"},  // 5
    {"Shovel", "Лопата"},  // 6
    {"Pool Cue", "Кий"},  // 7
    {"Katana", "Катана"},  // 8
    {"Chainsaw", "Бензопила"},  // 9
    {"Purple Dildo", "Длинный фиолетовый фаллоимитатор"},  // 10
    {"White Dildo", "Белый фаллоимитатор"},  // 11
    {"Long White Dildo", "Длинный белый фаллоимитатор"},  // 12
    {"White Dildo 2", "Белый фаллоимитатор 2"},  // 13
    {"Flowers", "Цветы"},  // 14
    {"Cane", "Трость"},  // 15
    {"Grenades", "Граната"},  // 16
    {"Tear Gas", "Газовая граната"},  // 17
    {"Molotov Cocktail", "Коктейль молотова"},  // 18
    {"Pistol", "9мм пистолет"},  // 19
    {"Silenced Pistol", "9мм пистолет с глушителем"},  // 20
    {"Desert Eagle", "Desert Eagle"},  // 21
    {"Shotgun", "Дробовик"},  // 22
    {"Sawn Off Shotgun", "Обрез"},  // 23
    {"Combat Shotgun (SPAS-12)", "Боевой дробовик (SPAS-12)"},  // 24
    {"Micro Uzi", "Микро узи"},  // 25
    {"MP5", "MP5"},  // 26
    {"AK47", "AK47"},  // 27
    {"M4", "M4"},  // 28
    {"TEC-9", "TEC-9"},  // 29
    {"Rifle", "Винтовка"},  // 30
    {"Sniper Rifle", "Снайперская винтовка"},  // 31
    {"Rocket Launcher", "Базука"},  // 32
    {"Heat Seaking RPG", "Теплонаводящаяся базука"},  // 33
    {"Flame Thrower", "Огнемет"},  // 34
    {"Minigun", "Пулемет"},  // 35
    {"Spray Paint", "Баллончик с краской"},  // 36
    {"Fire Extinguisher", "Огнетушитель"},  // 37
    {"Camera", "Фотокамера"},  // 38
    {"Nightvision Goggles", "Очки ночного видения"},  // 39
    {"Thermal Goggles", "Очки термального видения"},  // 40
    {"Parachute", "Парашют"},  // 41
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
