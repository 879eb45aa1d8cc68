/*
 * Checks the two-way mapping between vehicle model ids and names against a second copy of the
 * table, kModels, which holds ids 400 through 611. IntToCar is tried on every 16-bit id and must
 * give "none" for any id the table lacks. CarToInt is tried on every name in several letter cases,
 * then on text outside the table: "none" gives 0, other unknown text gives kUnknownCar, and blanks
 * are never trimmed.
 */
#include "main/carnames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "resources/vehiclenames.h"

namespace quarnel {
namespace {

// The model table written out once more, id by id.
const std::map<int, std::string> kModels = {
    {400, "landstal"}, {401, "bravura"}, {402, "buffalo"}, {403, "linerun"}, {404, "peren"},
    {405, "sentinel"}, {406, "dumper"}, {407, "firetruk"}, {408, "trash"}, {409, "stretch"},
    {410, "manana"}, {411, "infernus"}, {412, "voodoo"}, {413, "pony"}, {414, "mule"},
    {415, "cheetah"}, {416, "ambulan"}, {417, "leviathan"}, {418, "moonbeam"}, {419, "esperant"},
    {420, "taxi"}, {421, "washing"}, {422, "bobcat"}, {423, "mrwhoop"}, {424, "bfinject"},
    {425, "hunter"}, {426, "premier"}, {427, "enforcer"}, {428, "securica"}, {429, "banshee"},
    {430, "predator"}, {431, "bus"}, {432, "rhino"}, {433, "barracks"}, {434, "hotknife"},
    {435, "artict1"}, {436, "previon"}, {437, "coach"}, {438, "cabbie"}, {439, "stallion"},
    {440, "rumpo"}, {441, "rcbandit"}, {442, "romero"}, {443, "packer"}, {444, "monster"},
    {445, "admiral"}, {446, "squalo"}, {447, "seaspar"}, {448, "pizzaboy"}, {449, "tram"},
    {450, "artict2"}, {451, "turismo"}, {452, "speeder"}, {453, "reefer"}, {454, "tropic"},
    {455, "flatbed"}, {456, "yankee"}, {457, "caddy"}, {458, "solair"}, {459, "topfun"},
    {460, "skimmer"}, {461, "pcj-600"}, {462, "faggio"}, {463, "freeway"}, {464, "rcbaron"},
    {465, "rcraider"}, {466, "glendale"}, {467, "oceanic"}, {468, "sanchez"}, {469, "sparrow"},
    {470, "patriot"}, {471, "quadbike"}, {472, "coastguard"}, {473, "dinghy"}, {474, "hermes"},
    {475, "sabre"}, {476, "rustler"}, {477, "zr-350"}, {478, "walton"}, {479, "regina"},
    {480, "comet"}, {481, "bmx"}, {482, "burrito"}, {483, "camper"}, {484, "marquis"},
    {485, "baggage"}, {486, "dozer"}, {487, "maverick"}, {488, "vcnmav"}, {489, "rancher"},
    {490, "fbiranch"}, {491, "virgo"}, {492, "greenwoo"}, {493, "jetmax"}, {494, "hotring"},
    {495, "sandking"}, {496, "blistac"}, {497, "polmav"}, {498, "boxville"}, {499, "benson"},
    {500, "mesa"}, {501, "rcgoblin"}, {502, "hotrina"}, {503, "hotrinb"}, {504, "bloodra"},
    {505, "rnchlure"}, {506, "supergt"}, {507, "elegant"}, {508, "journey"}, {509, "bike"},
    {510, "mountain bike"}, {511, "beagle"}, {512, "cropdust"}, {513, "stunt"}, {514, "petrol"},
    {515, "roadtrain"}, {516, "nebula"}, {517, "majestic"}, {518, "buccaneer"}, {519, "shamal"},
    {520, "hydra"}, {521, "fcr-900"}, {522, "nrg-500"}, {523, "hpv-1000"}, {524, "cement"},
    {525, "towtruck"}, {526, "fortune"}, {527, "cadrona"}, {528, "fbitruck"}, {529, "willard"},
    {530, "forklift"}, {531, "tractor"}, {532, "combine"}, {533, "feltzer"}, {534, "remington"},
    {535, "slamvan"}, {536, "blade"}, {537, "freight"}, {538, "streak"}, {539, "vortex"},
    {540, "vincent"}, {541, "bullet"}, {542, "clover"}, {543, "sadler"}, {544, "firela"},
    {545, "hustler"}, {546, "intruder"}, {547, "primo"}, {548, "cargobob"}, {549, "tampa"},
    {550, "sunrise"}, {551, "merit"}, {552, "utility"}, {553, "nevada"}, {554, "yosemite"},
    {555, "windsor"}, {556, "monstera"}, {557, "monsterb"}, {558, "uranus"}, {559, "jester"},
    {560, "sultan"}, {561, "stratum"}, {562, "elegy"}, {563, "raindanc"}, {564, "rctiger"},
    {565, "flash"}, {566, "tahoma"}, {567, "savanna"}, {568, "bandito"}, {569, "freiflat"},
    {570, "streakc"}, {571, "kart"}, {572, "mower"}, {573, "duneride"}, {574, "sweeper"},
    {575, "broadway"}, {576, "tornado"}, {577, "at-400"}, {578, "dft-30"}, {579, "huntley"},
    {580, "stafford"}, {581, "bf-400"}, {582, "newsvan"}, {583, "tug"}, {584, "petroltr"},
    {585, "emperor"}, {586, "wayfarer"}, {587, "euros"}, {588, "hotdog"}, {589, "club"},
    {590, "freibox"}, {591, "artict3"}, {592, "androm"}, {593, "dodo"}, {594, "rccam"},
    {595, "launch"}, {596, "police (LS)"}, {597, "police (SF)"}, {598, "police (LV)"},
    {599, "ranger"}, {600, "picador"}, {601, "swatvan"}, {602, "alpha"}, {603, "phoenix"},
    {604, "glendale (dam)"}, {605, "sadler (dam)"}, {606, "bagboxa"}, {607, "bagboxb"},
    {608, "tugstair"}, {609, "boxburg"}, {610, "farmtr1"}, {611, "utiltr1"},
};

// Raises only ASCII a to z, by subtracting 32 ('p', 112, becomes 'P', 80); digits, '-', blanks,
// parentheses and any other byte stay, so "pcj-600" becomes "PCJ-600".
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// Every possible id, and every name back in lower, upper and mixed case.
TEST(CarNames, WholeTableBothWays) {
  // 212 is the count of ids 400 through 611 with none missing; checking the program's own table as
  // well makes an added or dropped entry fail here, before the slower id loop runs.
  ASSERT_EQ(kModels.size(), 212u);
  ASSERT_EQ(vehicleModelNames.size(), 212u);
  // All 65536 values are tried, so 0 and every id below 400 or above 611 must read back "none";
  // ASSERT stops at the first mismatch, and the streamed id names it.
  for (int id = 0; id <= 0xFFFF; ++id) {
    auto it = kModels.find(id);
    ASSERT_EQ(IntToCar(static_cast<std::uint16_t>(id)), it == kModels.end() ? "none" : it->second)
        << id;
  }
  // Each name must resolve in lower case, in full upper case and with only its first letter
  // raised, so the lookup has to ignore case in letters anywhere in the name.
  for (const auto& [id, name] : kModels) {
    EXPECT_EQ(CarToInt(name), id) << name;
    EXPECT_EQ(CarToInt(upper(name)), id) << name;
    std::string mixed = name;
    // Only the first character is raised, so "police (LS)" becomes "Police (LS)", unlike upper(),
    // which would give "POLICE (LS)".
    mixed[0] = upper(mixed.substr(0, 1))[0];
    EXPECT_EQ(CarToInt(mixed), id) << name;
  }
}

TEST(CarNames, NamesOutsideTheTable) {
  struct Case {
    const char* text;
    std::uint16_t id;
  };
  // These cases fix the edges of the lookup. "none" in any case gives 0, not kUnknownCar. A blank
  // before or after a name, a blank inside it and the bare "police" all fail to match. Case is
  // ignored inside the parentheses too, and empty text or bytes outside ASCII give kUnknownCar.
  const Case cases[] = {
      {"none", 0},          {"NONE", 0},          {"None", 0},
      {"", kUnknownCar},    {"PCJ-600", 461},     {"Police (ls)", 596},
      {"police (LV)", 598}, {"mountain bike", 510}, {" landstal", kUnknownCar},
      {"landstal ", kUnknownCar}, {"none ", kUnknownCar}, {"land stal", kUnknownCar},
      {"police", kUnknownCar}, {"glendale (dam)", 604}, {"\xC3\x89T\xC3\x89", kUnknownCar},
  };
  for (const Case& c : cases) EXPECT_EQ(CarToInt(c.text), c.id) << '"' << c.text << '"';
  // kUnknownCar lies outside the table, so it maps back to "none"; the next line chains both
  // calls, so an unknown name gives that id, which then reads as "none".
  EXPECT_EQ(IntToCar(kUnknownCar), "none");
  EXPECT_EQ(IntToCar(CarToInt("no such car")), "none");
}

}  // namespace
}  // namespace quarnel
