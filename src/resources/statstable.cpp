/*
 * Defines the statistics rows and the eight category runs declared in the header, plus two lookups
 * that turn a category number and a row within it into a row of the table. statsOf maps a category
 * to a subspan of statsTable using that category's first and count. statAt goes through statsOf
 * and then bounds-checks the row, so both give an empty span or null instead of reading past the
 * table. The runs are contiguous and cover the table exactly once: {0,21} ends at 21, where
 * {21,17} starts, and so on until {114,4} ends at 118, kStatCount. Moving a row between categories
 * therefore means changing two neighbouring runs together.
 */
#include "resources/statstable.h"

namespace quarnel {

namespace {
// Short local names for the enumerators, so each table row fits on one line; the unnamed namespace
// keeps them out of other files. Single marks a value kept as a 4-byte float: fat, stamina,
// respect, sex appeal, muscle, gambling, every Money row 21..37, the weapon skills 38..47 and
// pimping money 105. A row given the wrong type has its four bytes taken as the other kind of
// number.
constexpr StatType Single = StatType::Single;
// Integer marks a 32-bit count, read as unsigned, while max is an int32 capped at kStatMaxAny.
// Some Integer rows still use tenths, such as lung capacity, the four driving and flying skills,
// and luck.
constexpr StatType Integer = StatType::Integer;
// asIs is the default and covers the counts and budgets. Most of these rows pair it with scale 1
// and max kStatMaxAny, and the bounded ones carry their own max, for example girlfriends 6, unique
// jumps 70, tags 100 and vehicles exported 30.
constexpr StatShown asIs = StatShown::asIs;
// whole is used only by Gambling (row 10), a float with scale 1. Under the header's halves-to-even
// rule, a stored 12.5 shows as 12.
constexpr StatShown whole = StatShown::whole;
// tenths always comes with scale 10 and max 1000 in this table: rows 0..9, luck at 20, and the
// weapon skills 38..47. Following the header's rule, a stored 1000 shows as 100% and 500 as 50%.
constexpr StatShown tenths = StatShown::tenths;
// percent marks only the six girlfriend-progress rows 75..80. Their addresses step by 4 from
// girlProgressAddr2, so they are six consecutive 4-byte values, each with scale 1 and max 100; a
// stored 40 shows as 40%.
constexpr StatShown percent = StatShown::percent;
// rank is used only by the pilot ranking (row 11). It is also the only row with bytes set to 2
// instead of the default 4, and its max is 83. Its two bytes end where row 12's value begins, so
// widening bytes there would reach into Times drowned.
constexpr StatShown rank = StatShown::rank;
}  // namespace

// clang-format off
// The pilot ranking (11) is the one address that is not a multiple of 4: its two bytes lie
// just below "Times drowned" (12).
const std::array<StatRow, kStatCount> statsTable = {{
    // Player
    {{"Fat", "Полнота"}, fixed::fatStat, Single, 10, 1000, tenths},  // 0
    {{"Stamina", "Выносливость"}, fixed::staminaAddr, Single, 10, 1000, tenths},  // 1
    {{"Total respect", "Уважение"}, fixed::totalRespectStat, Single, 10, 1000, tenths},  // 2
    {{"Lung capacity", "Объем легких"}, fixed::lungAddr, Integer, 10, 1000, tenths},  // 3
    {{"Sex appeal", "Привлекательность"}, fixed::sexAppealStat, Single, 10, 1000, tenths},  // 4
    {{"Muscle", "Мускулатура"}, fixed::muscleStat, Single, 10, 1000, tenths},  // 5
    {{"Driving skill", "Навык вождения"}, fixed::drivingSkillStat, Integer, 10, 1000, tenths},  // 6
    {{"Flying skill", "Навык пилота"}, fixed::flyingSkillStat, Integer, 10, 1000, tenths},  // 7
    {{"Bike skill", "Навык байкера"}, fixed::bikeSkillStat, Integer, 10, 1000, tenths},  // 8
    {{"Cycling skill", "Навык велоезды"}, fixed::cyclingSkillStat, Integer, 10, 1000, tenths},  // 9
    {{"Gambling", "Навык азартных игр"}, fixed::gamblingAddr, Single, 1, kStatMaxAny, whole},  // 10
    {{"Pilot ranking", "Ранг пилота"}, fixed::pilotRankingStat, Integer, 1, 83, rank, 2},  // 11
    {{"Times drowned", "Раз утонул"}, fixed::timesDrownedStat, Integer, 1, kStatMaxAny, asIs},  // 12
    {{"Number of hospital visits", "Посещений больниц"}, fixed::hospitalVisitsStat, Integer, 1, kStatMaxAny, asIs},  // 13
    {{"Current number of girlfriends", "Текущее число подруг"}, fixed::girlfriendsStat, Integer, 1, 6, asIs},  // 14
    {{"Number of girls dated", "Свиданий"}, fixed::girlsDatedStat, Integer, 1, 6, asIs},  // 15
    {{"Number of successful dates", "Удачных свиданий"}, fixed::successfulDatesStat, Integer, 1, kStatMaxAny, asIs},  // 16
    {{"Number of times scored with a girl", "Кол-во посещений дома девушек"}, fixed::girlScoresStat, Integer, 1, kStatMaxAny, asIs},  // 17
    {{"Number of prostitutes visited", "Посещений проституток"}, fixed::prostitutesVisitedStat, Integer, 1, kStatMaxAny, asIs},  // 18
    {{"Number of meals eaten", "Съедено пищи"}, fixed::mealsEatenStat, Integer, 1, kStatMaxAny, asIs},  // 19
    {{"Luck", "Удача"}, fixed::luckStat, Integer, 10, 1000, tenths},  // 20
    // Money
    {{"Weapon Budget", "Потрачено на оружие"}, fixed::weaponBudgetStat, Single, 1, kStatMaxAny, asIs},  // 21
    {{"Fashion Budget", "Потрачено на одежду"}, fixed::fashionBudgetStat, Single, 1, kStatMaxAny, asIs},  // 22
    {{"Property Budget", "Потрачено на собственность"}, fixed::propertyBudgetStat, Single, 1, kStatMaxAny, asIs},  // 23
    {{"Auto Repair and Painting Budget", "Потрачено на авто ремонт и покраску"}, fixed::repairBudgetStat, Single, 1, kStatMaxAny, asIs},  // 24
    {{"Tattoo budget", "Потрачено на татуировки"}, fixed::tattooBudgetStat, Single, 1, kStatMaxAny, asIs},  // 25
    {{"Hairdressing budget", "Потрачено на парикмахерские"}, fixed::hairdressingBudgetStat, Single, 1, kStatMaxAny, asIs},  // 26
    {{"Prostitute budget", "Потрачено на проституток"}, fixed::prostituteBudgetStat, Single, 1, kStatMaxAny, asIs},  // 27
    {{"Strip club budget", "Потрачено на стрип клубы"}, fixed::stripClubBudgetStat, Single, 1, kStatMaxAny, asIs},  // 28
    {{"Car modification budget", "Потрачено на модификации машин"}, fixed::carModificationBudgetStat, Single, 1, kStatMaxAny, asIs},  // 29
    {{"Food Budget", "Потрачено на еду"}, fixed::foodBudgetStat, Single, 1, kStatMaxAny, asIs},  // 30
    {{"Total shopping budget", "Всего потрачено на покупки"}, fixed::totalShoppingBudgetStat, Single, 1, kStatMaxAny, asIs},  // 31
    {{"Money spent gambling", "Потрачено на азартные игры"}, fixed::moneySpentGamblingStat, Single, 1, kStatMaxAny, asIs},  // 32
    {{"Money won gambling", "Выйграно в азартные игры"}, fixed::moneyWonGamblingStat, Single, 1, kStatMaxAny, asIs},  // 33
    {{"Biggest gambling win", "Самый крупный выигрыш в азартные игры"}, fixed::biggestGamblingWinStat, Single, 1, kStatMaxAny, asIs},  // 34
    {{"Biggest gambling loss", "Самый крупный проигрыш в азартные игры"}, fixed::biggestGamblingLossStat, Single, 1, kStatMaxAny, asIs},  // 35
    {{"Money made from burglary", "Заработано ограблениями"}, fixed::burglaryMoneyStat, Single, 1, kStatMaxAny, asIs},  // 36
    {{"Largest burglary swag", "Самая крупная кража"}, fixed::largestBurglarySwagStat, Single, 1, kStatMaxAny, asIs},  // 37
    // Weapons
    {{"Pistol skill", "Навык пистолета"}, fixed::pistolSkillStat, Single, 10, 1000, tenths},  // 38
    {{"Silenced Pistol skill", "Навык пистолета с глушителем"}, fixed::silencedPistolSkillStat, Single, 10, 1000, tenths},  // 39
    {{"Desert Eagle skill", "Навык Desert Eagle"}, fixed::desertEagleSkillStat, Single, 10, 1000, tenths},  // 40
    {{"Shotgun skill", "Навык дробовика"}, fixed::shotgunSkillStat, Single, 10, 1000, tenths},  // 41
    {{"Sawn-off Shotgun skill", "Навык обреза"}, fixed::sawnOffShotgunSkillStat, Single, 10, 1000, tenths},  // 42
    {{"Combat Shotgun skill", "Навык боевого дробовика"}, fixed::combatShotgunSkillStat, Single, 10, 1000, tenths},  // 43
    {{"Machine Pistol skill", "Навык автоматического пистолета"}, fixed::machinePistolSkillStat, Single, 10, 1000, tenths},  // 44
    {{"SMG skill", "Навык СМГ"}, fixed::smgSkillStat, Single, 10, 1000, tenths},  // 45
    {{"AK47 skill", "Навык АК47"}, fixed::ak47SkillStat, Single, 10, 1000, tenths},  // 46
    {{"M4 skill", "Навык M4"}, fixed::m4SkillStat, Single, 10, 1000, tenths},  // 47
    {{"Bullets fired", "Выстрелено пуль"}, fixed::bulletsFiredStat, Integer, 1, kStatMaxAny, asIs},  // 48
    {{"Kgs of explosives used", "Киллограмм взрывчатки использовано"}, fixed::explosivesUsedStat, Integer, 1, kStatMaxAny, asIs},  // 49
    {{"Bullets that hit", "Выстрелов в цель"}, fixed::bulletsThatHitStat, Integer, 1, kStatMaxAny, asIs},  // 50
    // Crimes
    {{"Number of houses burgled", "Ограблено домов"}, fixed::housesBurgledStat, Integer, 1, kStatMaxAny, asIs},  // 51
    {{"Number of Police bribes", "Взяток полицейским"}, fixed::policeBribesStat, Integer, 1, kStatMaxAny, asIs},  // 52
    {{"Number of stolen items sold", "Украденных проданных предметов"}, fixed::stolenItemsSoldStat, Integer, 1, kStatMaxAny, asIs},  // 53
    {{"Total number of wanted stars attained", "Всего набрано звезд"}, fixed::starsAttainedStat, Integer, 1, kStatMaxAny, asIs},  // 54
    {{"Total number of wanted stars evaded", "Всего звезд убрано"}, fixed::starsEvadedStat, Integer, 1, kStatMaxAny, asIs},  // 55
    {{"Times busted", "Количество арестов"}, fixed::timesBustedStat, Integer, 1, kStatMaxAny, asIs},  // 56
    {{"Criminals wasted", "Убито преступников"}, fixed::criminalsWastedStat, Integer, 1, kStatMaxAny, asIs},  // 57
    {{"People wasted by others", "Убито другими"}, fixed::peopleWastedByOthersStat, Integer, 1, kStatMaxAny, asIs},  // 58
    {{"People you've wasted", "Убито вами"}, fixed::peopleYouWastedStat, Integer, 1, kStatMaxAny, asIs},  // 59
    {{"Road Vehicles destroyed", "Уничтожено транспортных средств"}, fixed::roadVehiclesDestroyedStat, Integer, 1, kStatMaxAny, asIs},  // 60
    {{"Boats destroyed", "Уничтожено лодок"}, fixed::boatsDestroyedStat, Integer, 1, kStatMaxAny, asIs},  // 61
    {{"Planes & Helicopters destroyed", "Уничтожено вертолетов и самолетов"}, fixed::aircraftDestroyedStat, Integer, 1, kStatMaxAny, asIs},  // 62
    {{"Cost of property damaged", "Стоимость разрушеной собственности"}, fixed::propertyDamageStat, Integer, 1, kStatMaxAny, asIs},  // 63
    {{"Tires popped with gunfire", "Прострелено шин"}, fixed::tiresPoppedStat, Integer, 1, kStatMaxAny, asIs},  // 64
    {{"Number of headshots", "Выстрелов в голову"}, fixed::headshotsStat, Integer, 1, kStatMaxAny, asIs},  // 65
    {{"Fires started", "Начато пожаров"}, fixed::firesStartedStat, Integer, 1, kStatMaxAny, asIs},  // 66
    {{"Total legitimate kills", "Законных убийств"}, fixed::totalLegitimateKillsStat, Integer, 1, kStatMaxAny, asIs},  // 67
    // Gangs
    {{"Territories taken over", "Захвачено территорий"}, fixed::territoriesTakenOverStat, Integer, 1, kStatMaxAny, asIs},  // 68
    {{"Territories held", "Территорий под контролем"}, fixed::territoriesHeldStat, Integer, 1, kStatMaxAny, asIs},  // 69
    {{"Highest number of territories held", "Максимальное число территорий под контролем"}, fixed::mostTerritoriesHeldStat, Integer, 1, kStatMaxAny, asIs},  // 70
    {{"Gang members recruited", "Взято в банду"}, fixed::gangMembersRecruitedStat, Integer, 1, kStatMaxAny, asIs},  // 71
    {{"Recruited gang members killed", "Убито нанятых членов банд"}, fixed::recruitsKilledStat, Integer, 1, kStatMaxAny, asIs},  // 72
    {{"Enemy gang members killed", "Убито вражеских членов банд"}, fixed::enemyGangKilledStat, Integer, 1, kStatMaxAny, asIs},  // 73
    {{"Friendly gang members killed", "Убито своих членов банд"}, fixed::friendlyGangKilledStat, Integer, 1, kStatMaxAny, asIs},  // 74
    // Achievements
    {{"Progress with Denise", "Прогресс с Denise"}, fixed::girlProgressAddr2, Integer, 1, 100, percent},  // 75
    {{"Progress with Michelle", "Прогресс с Michelle"}, fixed::girlProgressAddr2 + 4, Integer, 1, 100, percent},  // 76
    {{"Progress with Helena", "Прогресс с Helena"}, fixed::girlProgressAddr2 + 8, Integer, 1, 100, percent},  // 77
    {{"Progress with Barbara", "Прогресс с Barbara"}, fixed::girlProgressAddr2 + 12, Integer, 1, 100, percent},  // 78
    {{"Progress with Katie", "Прогресс с Katie"}, fixed::girlProgressAddr2 + 16, Integer, 1, 100, percent},  // 79
    {{"Progress with Millie", "Прогресс с Millie"}, fixed::girlProgressAddr2 + 20, Integer, 1, 100, percent},  // 80
    {{"Unique Jumps found", "Найдено уникальных прыжков"}, fixed::uniqueJumpsAddrs[0], Integer, 1, 70, asIs},  // 81
    {{"Unique Jumps done", "Выполнено уникальных прыжков"}, fixed::uniqueJumpsAddrs[1], Integer, 1, 70, asIs},  // 82
    {{"Maximum INSANE Jump height", "Самый высокий безумный прыжок"}, fixed::insaneJumpHeightStat, Integer, 1, kStatMaxAny, asIs},  // 83
    {{"Maximum INSANE Jump flips", "Максимальное число сальто безумного прыжка"}, fixed::insaneJumpFlipsStat, Integer, 1, kStatMaxAny, asIs},  // 84
    {{"Maximum INSANE Jump rotation", "Максимальное число оборотов безумного прыжка"}, fixed::insaneJumpRotationStat, Integer, 1, kStatMaxAny, asIs},  // 85
    {{"Last dance score", "Очки последнего танца"}, fixed::lastDanceScoreStat, Integer, 1, kStatMaxAny, asIs},  // 86
    {{"Tags sprayed", "Закрашено графити"}, fixed::tagsAddr, Integer, 1, 100, asIs},  // 87
    {{"Snapshots taken", "Сделано снимков"}, fixed::snapshotsAddr, Integer, 1, 50, asIs},  // 88
    {{"Oysters collected", "Собрано устриц"}, fixed::oystersAddr, Integer, 1, 50, asIs},  // 89
    {{"Horseshoes collected", "Собрано подков"}, fixed::horseshoesAddr, Integer, 1, 50, asIs},  // 90
    // Missions
    {{"Mission attempts", "Начато миссий"}, fixed::missionAttemptsStat, Integer, 1, kStatMaxAny, asIs},  // 91
    {{"Missions passed", "Пройдено миссий"}, fixed::missionsPassedStat, Integer, 1, kStatMaxAny, asIs},  // 92
    {{"Highest Vigilante Mission level", "Высший уровень в миссии копа"}, fixed::vigilanteBestLevelStat, Integer, 1, kStatMaxAny, asIs},  // 93
    {{"Criminals killed on Vigilante Mission", "Убито преступников в миссии копа"}, fixed::vigilanteKillsStat, Integer, 1, kStatMaxAny, asIs},  // 94
    {{"Highest Firefighter Mission level", "Высший уровень в миссии пожарника"}, fixed::firefighterBestLevelStat, Integer, 1, kStatMaxAny, asIs},  // 95
    {{"Total fires extinguished", "Потушено пожаров"}, fixed::firesStatAddr, Integer, 1, kStatMaxAny, asIs},  // 96
    {{"Highest Paramedic Mission level", "Высший уровень в миссии парамедика"}, fixed::paramedicBestLevelStat, Integer, 1, kStatMaxAny, asIs},  // 97
    {{"People saved in an Ambulance", "Спасено людей в миссии парамедика"}, fixed::peopleSavedStat, Integer, 1, kStatMaxAny, asIs},  // 98
    {{"Cash made in a Taxi", "Заработано денег в миссии таксиста"}, fixed::taxiCashStat, Integer, 1, kStatMaxAny, asIs},  // 99
    {{"Passengers dropped off", "Перевезено пассажиров в миссии таксиста"}, fixed::taxiPassengersStatAddr, Integer, 1, kStatMaxAny, asIs},  // 100
    {{"Number of Truck missions passed", "Пройдено миссий грузоперевозчика"}, fixed::truckPassedStatAddr, Integer, 1, kStatMaxAny, asIs},  // 101
    {{"Money made in Truck", "Заработано денег в миссии грузоперевозчика"}, fixed::truckMoneyStat, Integer, 1, kStatMaxAny, asIs},  // 102
    {{"Pimping level", "Уровень сутенера"}, fixed::pimpLevelStatAddr, Integer, 1, kStatMaxAny, asIs},  // 103
    {{"Number of girls pimped", "Устроено девушек"}, fixed::girlsPimpedStat, Integer, 1, kStatMaxAny, asIs},  // 104
    {{"Money made from pimping", "Заработано денег в миссии сутенера"}, fixed::pimpingMoneyStat, Single, 1, kStatMaxAny, asIs},  // 105
    {{"Number of vehicles exported", "Экспортировано машин"}, fixed::vehiclesExportedStat, Integer, 1, 30, asIs},  // 106
    {{"Packages Delivered", "Доставлено посылок"}, fixed::packagesDeliveredStat, Integer, 1, kStatMaxAny, asIs},  // 107
    {{"Photographs Taken", "Снято снимков"}, fixed::photographsTakenStat, Integer, 1, kStatMaxAny, asIs},  // 108
    {{"Highest Basketball Score", "Наивысший счет в соревновании по баскетболу"}, fixed::basketballBestStat, Integer, 1, kStatMaxAny, asIs, 4, fixed::basketballBestMirrorAddr},  // 109
    {{"Shooting range levels passed", "Пройдено уровней стрельбища"}, fixed::shootingRangeLevelsStat, Integer, 1, 12, asIs},  // 110
    {{"Most cars parked on 'Valet Parking'", "Припарковано машин в миссии парковщика"}, fixed::valetParkedStatAddr, Integer, 1, 25, asIs},  // 111
    {{"Number of 'Bloodring' kills", "Убито в кровавом ринге"}, fixed::bloodringKillsStat, Integer, 1, kStatMaxAny, asIs},  // 112
    {{"Kickstart best score", "Лучший результат Kickstart"}, fixed::kickstartBestScoreStat, Integer, 1, kStatMaxAny, asIs},  // 113
    // Misc
    {{"Days passed in game", "Прошло дней в игре"}, fixed::daysPassedAddr, Integer, 1, kStatMaxAny, asIs},  // 114
    {{"Safehouse visits", "Количество сохранений"}, fixed::safehouseVisitsStat, Integer, 1, kStatMaxAny, asIs},  // 115
    {{"Vehicle Resprays", "Покрасок транспорта"}, fixed::vehicleRespraysStat, Integer, 1, kStatMaxAny, asIs},  // 116
    {{"Times visited the gym", "Посещений спортзала"}, fixed::gymVisitsStat, Integer, 1, kStatMaxAny, asIs},  // 117
}};
// clang-format on

const std::array<StatCategory, 8> statCategories = {{
    {0, 21}, {21, 17}, {38, 13}, {51, 17}, {68, 7}, {75, 16}, {91, 23}, {114, 4},
}};

// Returns a view into statsTable, not a copy, so it stays valid for the whole program. Example:
// category 2 reads statCategories[2] = {38, 13} and yields table rows 38..50, from Pistol skill to
// Bullets that hit; category 7 yields rows 114..117.
std::span<const StatRow> statsOf(int category) {
  // Any number below 0, or 8 and above, yields an empty span, so a caller looping over the result
  // does nothing. The size is cast to int rather than the category to size_t, so a negative
  // category is caught here instead of turning into a huge index.
  if (category < 0 || category >= static_cast<int>(statCategories.size())) return {};
  // After the check the category is 0..7, so the cast to size_t keeps its value.
  const StatCategory& c = statCategories[static_cast<std::size_t>(category)];
  // subspan requires first + count to be at most 118, and every entry meets that, with the last
  // ending exactly at 118. An edited entry must keep to this rule, because subspan does not clamp
  // an out-of-range request.
  return std::span<const StatRow>(statsTable).subspan(static_cast<std::size_t>(c.first),
                                                      static_cast<std::size_t>(c.count));
}

// row counts from the start of the category, not from the start of the table. Example: statAt(6,
// 18) takes category 6 = {91, 23} and returns table row 109, Highest Basketball Score, which is
// the one row carrying a mirror address.
const StatRow* statAt(int category, int row) {
  // An unknown category gives an empty span, so the check below rejects every row and no separate
  // category test is needed.
  std::span<const StatRow> rows = statsOf(category);
  // Negative rows, and rows at or past the category's count, give null. For category 4, which has
  // 7 rows, row 7 is already outside.
  if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
  // Points into the static table, so the pointer is never null here and stays valid for the whole
  // program.
  return &rows[static_cast<std::size_t>(row)];
}

}  // namespace quarnel
