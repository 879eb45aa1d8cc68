#include "resources/statstable.h"

namespace quarnel {

namespace {
constexpr StatType Single = StatType::Single;
constexpr StatType Integer = StatType::Integer;
constexpr StatShown asIs = StatShown::asIs;
constexpr StatShown whole = StatShown::whole;
constexpr StatShown tenths = StatShown::tenths;
constexpr StatShown percent = StatShown::percent;
constexpr StatShown rank = StatShown::rank;
}  // namespace

// clang-format off
// The pilot ranking (11) is the one address that is not a multiple of 4: its two bytes lie
// just below "Times drowned" (12).
const std::array<StatRow, kStatCount> statsTable = {{
    // Player
    {{"Fat", "Полнота"}, 0xB793D4, Single, 10, 1000, tenths},  // 0
    {{"Stamina", "Выносливость"}, 0xB793D8, Single, 10, 1000, tenths},  // 1
    {{"Total respect", "Уважение"}, 0xB79480, Single, 10, 1000, tenths},  // 2
    {{"Lung capacity", "Объем легких"}, 0xB791A4, Integer, 10, 1000, tenths},  // 3
    {{"Sex appeal", "Привлекательность"}, 0xB793E4, Single, 10, 1000, tenths},  // 4
    {{"Muscle", "Мускулатура"}, 0xB793DC, Single, 10, 1000, tenths},  // 5
    {{"Driving skill", "Навык вождения"}, 0xB790A0, Integer, 10, 1000, tenths},  // 6
    {{"Flying skill", "Навык пилота"}, 0xB7919C, Integer, 10, 1000, tenths},  // 7
    {{"Bike skill", "Навык байкера"}, 0xB791B4, Integer, 10, 1000, tenths},  // 8
    {{"Cycling skill", "Навык велоезды"}, 0xB791B8, Integer, 10, 1000, tenths},  // 9
    {{"Gambling", "Навык азартных игр"}, 0xB794C4, Single, 1, kStatMaxAny, whole},  // 10
    {{"Pilot ranking", "Ранг пилота"}, 0xB790C6, Integer, 1, 83, rank, 2},  // 11
    {{"Times drowned", "Раз утонул"}, 0xB790C8, Integer, 1, kStatMaxAny, asIs},  // 12
    {{"Number of hospital visits", "Посещений больниц"}, 0xB7903C, Integer, 1, kStatMaxAny, asIs},  // 13
    {{"Current number of girlfriends", "Текущее число подруг"}, 0xB79100, Integer, 1, 6, asIs},  // 14
    {{"Number of girls dated", "Свиданий"}, 0xB79108, Integer, 1, 6, asIs},  // 15
    {{"Number of successful dates", "Удачных свиданий"}, 0xB79110, Integer, 1, kStatMaxAny, asIs},  // 16
    {{"Number of times scored with a girl", "Кол-во посещений дома девушек"}, 0xB7910C, Integer, 1, kStatMaxAny, asIs},  // 17
    {{"Number of prostitutes visited", "Посещений проституток"}, 0xB79118, Integer, 1, kStatMaxAny, asIs},  // 18
    {{"Number of meals eaten", "Съедено пищи"}, 0xB79140, Integer, 1, kStatMaxAny, asIs},  // 19
    {{"Luck", "Удача"}, 0xB791C4, Integer, 10, 1000, tenths},  // 20
    // Money
    {{"Weapon Budget", "Потрачено на оружие"}, 0xB793B4, Single, 1, kStatMaxAny, asIs},  // 21
    {{"Fashion Budget", "Потрачено на одежду"}, 0xB793B8, Single, 1, kStatMaxAny, asIs},  // 22
    {{"Property Budget", "Потрачено на собственность"}, 0xB793BC, Single, 1, kStatMaxAny, asIs},  // 23
    {{"Auto Repair and Painting Budget", "Потрачено на авто ремонт и покраску"}, 0xB793C0, Single, 1, kStatMaxAny, asIs},  // 24
    {{"Tattoo budget", "Потрачено на татуировки"}, 0xB793F8, Single, 1, kStatMaxAny, asIs},  // 25
    {{"Hairdressing budget", "Потрачено на парикмахерские"}, 0xB793FC, Single, 1, kStatMaxAny, asIs},  // 26
    {{"Prostitute budget", "Потрачено на проституток"}, 0xB79404, Single, 1, kStatMaxAny, asIs},  // 27
    {{"Strip club budget", "Потрачено на стрип клубы"}, 0xB79458, Single, 1, kStatMaxAny, asIs},  // 28
    {{"Car modification budget", "Потрачено на модификации машин"}, 0xB7945C, Single, 1, kStatMaxAny, asIs},  // 29
    {{"Food Budget", "Потрачено на еду"}, 0xB793D0, Single, 1, kStatMaxAny, asIs},  // 30
    {{"Total shopping budget", "Всего потрачено на покупки"}, 0xB79478, Single, 1, kStatMaxAny, asIs},  // 31
    {{"Money spent gambling", "Потрачено на азартные игры"}, 0xB7940C, Single, 1, kStatMaxAny, asIs},  // 32
    {{"Money won gambling", "Выйграно в азартные игры"}, 0xB79414, Single, 1, kStatMaxAny, asIs},  // 33
    {{"Biggest gambling win", "Самый крупный выигрыш в азартные игры"}, 0xB79418, Single, 1, kStatMaxAny, asIs},  // 34
    {{"Biggest gambling loss", "Самый крупный проигрыш в азартные игры"}, 0xB7941C, Single, 1, kStatMaxAny, asIs},  // 35
    {{"Money made from burglary", "Заработано ограблениями"}, 0xB79424, Single, 1, kStatMaxAny, asIs},  // 36
    {{"Largest burglary swag", "Самая крупная кража"}, 0xB79420, Single, 1, kStatMaxAny, asIs},  // 37
    // Weapons
    {{"Pistol skill", "Навык пистолета"}, 0xB79494, Single, 10, 1000, tenths},  // 38
    {{"Silenced Pistol skill", "Навык пистолета с глушителем"}, 0xB79498, Single, 10, 1000, tenths},  // 39
    {{"Desert Eagle skill", "Навык Desert Eagle"}, 0xB7949C, Single, 10, 1000, tenths},  // 40
    {{"Shotgun skill", "Навык дробовика"}, 0xB794A0, Single, 10, 1000, tenths},  // 41
    {{"Sawn-off Shotgun skill", "Навык обреза"}, 0xB794A4, Single, 10, 1000, tenths},  // 42
    {{"Combat Shotgun skill", "Навык боевого дробовика"}, 0xB794A8, Single, 10, 1000, tenths},  // 43
    {{"Machine Pistol skill", "Навык автоматического пистолета"}, 0xB794AC, Single, 10, 1000, tenths},  // 44
    {{"SMG skill", "Навык СМГ"}, 0xB794B0, Single, 10, 1000, tenths},  // 45
    {{"AK47 skill", "Навык АК47"}, 0xB794B4, Single, 10, 1000, tenths},  // 46
    {{"M4 skill", "Навык M4"}, 0xB794B8, Single, 10, 1000, tenths},  // 47
    {{"Bullets fired", "Выстрелено пуль"}, 0xB79018, Integer, 1, kStatMaxAny, asIs},  // 48
    {{"Kgs of explosives used", "Киллограмм взрывчатки использовано"}, 0xB7901C, Integer, 1, kStatMaxAny, asIs},  // 49
    {{"Bullets that hit", "Выстрелов в цель"}, 0xB79020, Integer, 1, kStatMaxAny, asIs},  // 50
    // Crimes
    {{"Number of houses burgled", "Ограблено домов"}, 0xB7911C, Integer, 1, kStatMaxAny, asIs},  // 51
    {{"Number of Police bribes", "Взяток полицейским"}, 0xB790F8, Integer, 1, kStatMaxAny, asIs},  // 52
    {{"Number of stolen items sold", "Украденных проданных предметов"}, 0xB79128, Integer, 1, kStatMaxAny, asIs},  // 53
    {{"Total number of wanted stars attained", "Всего набрано звезд"}, 0xB7902C, Integer, 1, kStatMaxAny, asIs},  // 54
    {{"Total number of wanted stars evaded", "Всего звезд убрано"}, 0xB79030, Integer, 1, kStatMaxAny, asIs},  // 55
    {{"Times busted", "Количество арестов"}, 0xB79034, Integer, 1, kStatMaxAny, asIs},  // 56
    {{"Criminals wasted", "Убито преступников"}, 0xB78EE0, Integer, 1, kStatMaxAny, asIs},  // 57
    {{"People wasted by others", "Убито другими"}, 0xB79000, Integer, 1, kStatMaxAny, asIs},  // 58
    {{"People you've wasted", "Убито вами"}, 0xB79004, Integer, 1, kStatMaxAny, asIs},  // 59
    {{"Road Vehicles destroyed", "Уничтожено транспортных средств"}, 0xB79008, Integer, 1, kStatMaxAny, asIs},  // 60
    {{"Boats destroyed", "Уничтожено лодок"}, 0xB7900C, Integer, 1, kStatMaxAny, asIs},  // 61
    {{"Planes & Helicopters destroyed", "Уничтожено вертолетов и самолетов"}, 0xB79010, Integer, 1, kStatMaxAny, asIs},  // 62
    {{"Cost of property damaged", "Стоимость разрушеной собственности"}, 0xB79014, Integer, 1, kStatMaxAny, asIs},  // 63
    {{"Tires popped with gunfire", "Прострелено шин"}, 0xB79024, Integer, 1, kStatMaxAny, asIs},  // 64
    {{"Number of headshots", "Выстрелов в голову"}, 0xB79028, Integer, 1, kStatMaxAny, asIs},  // 65
    {{"Fires started", "Начато пожаров"}, 0xB79180, Integer, 1, kStatMaxAny, asIs},  // 66
    {{"Total legitimate kills", "Законных убийств"}, 0xB790E4, Integer, 1, kStatMaxAny, asIs},  // 67
    // Gangs
    {{"Territories taken over", "Захвачено территорий"}, 0xB791C8, Integer, 1, kStatMaxAny, asIs},  // 68
    {{"Territories held", "Территорий под контролем"}, 0xB791D0, Integer, 1, kStatMaxAny, asIs},  // 69
    {{"Highest number of territories held", "Максимальное число территорий под контролем"}, 0xB791D4, Integer, 1, kStatMaxAny, asIs},  // 70
    {{"Gang members recruited", "Взято в банду"}, 0xB791D8, Integer, 1, kStatMaxAny, asIs},  // 71
    {{"Recruited gang members killed", "Убито нанятых членов банд"}, 0xB790AC, Integer, 1, kStatMaxAny, asIs},  // 72
    {{"Enemy gang members killed", "Убито вражеских членов банд"}, 0xB791DC, Integer, 1, kStatMaxAny, asIs},  // 73
    {{"Friendly gang members killed", "Убито своих членов банд"}, 0xB791E0, Integer, 1, kStatMaxAny, asIs},  // 74
    // Achievements
    {{"Progress with Denise", "Прогресс с Denise"}, 0xB79210, Integer, 1, 100, percent},  // 75
    {{"Progress with Michelle", "Прогресс с Michelle"}, 0xB79214, Integer, 1, 100, percent},  // 76
    {{"Progress with Helena", "Прогресс с Helena"}, 0xB79218, Integer, 1, 100, percent},  // 77
    {{"Progress with Barbara", "Прогресс с Barbara"}, 0xB7921C, Integer, 1, 100, percent},  // 78
    {{"Progress with Katie", "Прогресс с Katie"}, 0xB79220, Integer, 1, 100, percent},  // 79
    {{"Progress with Millie", "Прогресс с Millie"}, 0xB79224, Integer, 1, 100, percent},  // 80
    {{"Unique Jumps found", "Найдено уникальных прыжков"}, 0xB79060, Integer, 1, 70, asIs},  // 81
    {{"Unique Jumps done", "Выполнено уникальных прыжков"}, 0xB79064, Integer, 1, 70, asIs},  // 82
    {{"Maximum INSANE Jump height", "Самый высокий безумный прыжок"}, 0xB79050, Integer, 1, kStatMaxAny, asIs},  // 83
    {{"Maximum INSANE Jump flips", "Максимальное число сальто безумного прыжка"}, 0xB79054, Integer, 1, kStatMaxAny, asIs},  // 84
    {{"Maximum INSANE Jump rotation", "Максимальное число оборотов безумного прыжка"}, 0xB79058, Integer, 1, kStatMaxAny, asIs},  // 85
    {{"Last dance score", "Очки последнего танца"}, 0xB79090, Integer, 1, kStatMaxAny, asIs},  // 86
    {{"Tags sprayed", "Закрашено графити"}, 0xA9AD74, Integer, 1, 100, asIs},  // 87
    {{"Snapshots taken", "Сделано снимков"}, 0xB791BC, Integer, 1, 50, asIs},  // 88
    {{"Oysters collected", "Собрано устриц"}, 0xB791EC, Integer, 1, 50, asIs},  // 89
    {{"Horseshoes collected", "Собрано подков"}, 0xB791E4, Integer, 1, 50, asIs},  // 90
    // Missions
    {{"Mission attempts", "Начато миссий"}, 0xB79068, Integer, 1, kStatMaxAny, asIs},  // 91
    {{"Missions passed", "Пройдено миссий"}, 0xB7906C, Integer, 1, kStatMaxAny, asIs},  // 92
    {{"Highest Vigilante Mission level", "Высший уровень в миссии копа"}, 0xB79094, Integer, 1, kStatMaxAny, asIs},  // 93
    {{"Criminals killed on Vigilante Mission", "Убито преступников в миссии копа"}, 0xB79080, Integer, 1, kStatMaxAny, asIs},  // 94
    {{"Highest Firefighter Mission level", "Высший уровень в миссии пожарника"}, 0xB7909C, Integer, 1, kStatMaxAny, asIs},  // 95
    {{"Total fires extinguished", "Потушено пожаров"}, 0xB79084, Integer, 1, kStatMaxAny, asIs},  // 96
    {{"Highest Paramedic Mission level", "Высший уровень в миссии парамедика"}, 0xB79098, Integer, 1, kStatMaxAny, asIs},  // 97
    {{"People saved in an Ambulance", "Спасено людей в миссии парамедика"}, 0xB7907C, Integer, 1, kStatMaxAny, asIs},  // 98
    {{"Cash made in a Taxi", "Заработано денег в миссии таксиста"}, 0xB79074, Integer, 1, kStatMaxAny, asIs},  // 99
    {{"Passengers dropped off", "Перевезено пассажиров в миссии таксиста"}, 0xB79078, Integer, 1, kStatMaxAny, asIs},  // 100
    {{"Number of Truck missions passed", "Пройдено миссий грузоперевозчика"}, 0xB790A4, Integer, 1, kStatMaxAny, asIs},  // 101
    {{"Money made in Truck", "Заработано денег в миссии грузоперевозчика"}, 0xB790A8, Integer, 1, kStatMaxAny, asIs},  // 102
    {{"Pimping level", "Уровень сутенера"}, 0xB79168, Integer, 1, kStatMaxAny, asIs},  // 103
    {{"Number of girls pimped", "Устроено девушек"}, 0xB790CC, Integer, 1, kStatMaxAny, asIs},  // 104
    {{"Money made from pimping", "Заработано денег в миссии сутенера"}, 0xB79410, Single, 1, kStatMaxAny, asIs},  // 105
    {{"Number of vehicles exported", "Экспортировано машин"}, 0xB79174, Integer, 1, 30, asIs},  // 106
    {{"Packages Delivered", "Доставлено посылок"}, 0xB79088, Integer, 1, kStatMaxAny, asIs},  // 107
    {{"Photographs Taken", "Снято снимков"}, 0xB790B8, Integer, 1, kStatMaxAny, asIs},  // 108
    {{"Highest Basketball Score", "Наивысший счет в соревновании по баскетболу"}, 0xB7917C, Integer, 1, kStatMaxAny, asIs, 4, 0xA4B768},  // 109
    {{"Shooting range levels passed", "Пройдено уровней стрельбища"}, 0xB790D8, Integer, 1, 12, asIs},  // 110
    {{"Most cars parked on 'Valet Parking'", "Припарковано машин в миссии парковщика"}, 0xB790DC, Integer, 1, 25, asIs},  // 111
    {{"Number of 'Bloodring' kills", "Убито в кровавом ринге"}, 0xB790E8, Integer, 1, kStatMaxAny, asIs},  // 112
    {{"Kickstart best score", "Лучший результат Kickstart"}, 0xB7916C, Integer, 1, kStatMaxAny, asIs},  // 113
    // Misc
    {{"Days passed in game", "Прошло дней в игре"}, 0xB79038, Integer, 1, kStatMaxAny, asIs},  // 114
    {{"Safehouse visits", "Количество сохранений"}, 0xB79040, Integer, 1, kStatMaxAny, asIs},  // 115
    {{"Vehicle Resprays", "Покрасок транспорта"}, 0xB79048, Integer, 1, kStatMaxAny, asIs},  // 116
    {{"Times visited the gym", "Посещений спортзала"}, 0xB79138, Integer, 1, kStatMaxAny, asIs},  // 117
}};
// clang-format on

const std::array<StatCategory, 8> statCategories = {{
    {0, 21}, {21, 17}, {38, 13}, {51, 17}, {68, 7}, {75, 16}, {91, 23}, {114, 4},
}};

std::span<const StatRow> statsOf(int category) {
  if (category < 0 || category >= static_cast<int>(statCategories.size())) return {};
  const StatCategory& c = statCategories[static_cast<std::size_t>(category)];
  return std::span<const StatRow>(statsTable).subspan(static_cast<std::size_t>(c.first),
                                                      static_cast<std::size_t>(c.count));
}

const StatRow* statAt(int category, int row) {
  std::span<const StatRow> rows = statsOf(category);
  if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(row)];
}

}  // namespace quarnel
