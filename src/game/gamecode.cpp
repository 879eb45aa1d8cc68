/*
 * Gathers the origcode sites into one constant array, in the order listed, and hands it out as a
 * span so seeding and the tests can walk every site.
 */
#include "game/gamecode.h"

namespace quarnel {

namespace {

namespace o = origcode;

// A site left out of this list is neither seeded nor checked, even though its origcode constant
// exists.
constexpr GameCode kSites[] = {
    o::armor,         o::infRun,       o::bulletproofA, o::bulletproofB, o::infNitroA,
    o::infNitroB,     o::missionTimer, o::clockAdvance, o::stopwatch,    o::robberyNoiseA,
    o::robberyNoiseB, o::stingers,     o::jetPackRiseA, o::jetPackRiseB, o::sweetHealth,
    o::taxiNitro,     o::leaveCar,     o::burnA,        o::burnB,        o::burnC,
    o::accuracy,      o::waterEngineA, o::waterEngineB, o::megaTank,     o::megaTankA,
    o::megaTankB,     o::megaTankC,    o::megaTankD,    o::stars,        o::vertigo,
    o::gangDistance,  o::airRise,      o::rpg,          o::rocketLife,   o::runIndoors,
    o::grenadeLife,   o::cocktailLife, o::makeWay,      o::hotCoffee,    o::healthHook,
    o::explodeHook,   o::oneHitHook,   o::targetHook,   o::camDistTest,  o::camDistCodeBSite,
    o::camAlignA,     o::camAlignB,    o::attach,       o::carry,        o::starsColor,
    o::healthBarColor, o::whiteTextColor, o::moneyColor, o::streetNameColor, o::spawnHook,
    o::spawnPlace,
};

}  // namespace

// The span views kSites, which has static storage, so callers may keep it for the life of the
// program.
std::span<const GameCode> gameCodeSites() { return kSites; }

}  // namespace quarnel
