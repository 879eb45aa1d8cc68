/*
 * Builds the memory a freshly started game shows the trainer, through a GameImageWriter. It maps
 * the whole range read-write first, because every later write lands inside it. It then places a
 * player ped and a parked vehicle at the fixed seed addresses and points the chosen version's
 * player pointers at the ped. After that it seeds a few counters and copies the game's own bytes
 * to each code site. Only once all values are written are the gravity constant and the Mega-Tank
 * constants marked read-only.
 */
#include "platform/sim/gameimage.h"

#include <array>
#include <cstring>

#include "game/gameaddrs.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"

namespace plat {

namespace {

using quarnel::Addr;

// Writes the raw bytes of `value`, exactly `sizeof value` of them, so the type chosen at each call
// sets the field's width, e.g. std::uint16_t for the model, 2 bytes.
template <class T>
void put(GameImageWriter& image, GameAddr address, const T& value) {
  image.write(address, &value, sizeof value);
}

// An identity orientation (right along X, forward along Y, up along Z) with the given position,
// written field by field at the matrix layout's offsets.
void seedMatrix(GameImageWriter& image, GameAddr matrixAddr, float x, float y, float z) {
  namespace m = quarnel::matrix;
  const float right[3] = {1, 0, 0}, forward[3] = {0, 1, 0}, up[3] = {0, 0, 1}, pos[3] = {x, y, z};
  image.write(matrixAddr + m::right, right, sizeof right);
  image.write(matrixAddr + m::forward, forward, sizeof forward);
  image.write(matrixAddr + m::up, up, sizeof up);
  image.write(matrixAddr + m::pos, pos, sizeof pos);
}

constexpr float kGravity = 0.008f;
constexpr std::int32_t kSeedScreenWidth = 800;  // the game's first resolution, 800 x 600

}  // namespace

void seedGameImage(GameImageWriter& image, bool v101) {
  // Every version-dependent address below comes from `a`, so the same seeding serves either
  // version.
  const quarnel::GameAddrs a = quarnel::addrsForVersion(v101);
  image.map(kGameImageBegin, kGameImageEnd, kPageReadWrite);

  // The player on foot, with a car parked beside him.
  namespace e = quarnel::entity;
  namespace p = quarnel::ped;
  // Three separate pointers all name the one seeded ped, so whichever chain the trainer follows
  // reaches the same object.
  put(image, a.playerPedAddr, kSeedPed);
  put(image, a.at(quarnel::kPlayerPedAltAddr), kSeedPed);
  put(image, a.posEntityAddr, kSeedPed);
  // A null vehicle pointer keeps the player on foot; the vehicle below is seeded but not linked to
  // him.
  put(image, a.playerVehAddr, std::uint32_t{0});
  put(image, kSeedPed + e::matrix, kSeedPedMatrix);
  put(image, kSeedPed + e::model, std::uint16_t{0});
  put(image, kSeedPed + p::state, std::uint32_t{1});
  put(image, kSeedPed + p::health, 100.0f);
  put(image, kSeedPed + p::armour, 0.0f);
  put(image, kSeedPed + p::heading, 0.0f);
  seedMatrix(image, kSeedPedMatrix, kSeedX, kSeedY, kSeedZ);

  // The vehicle gets its own matrix 5 units along X from the ped.
  put(image, kSeedVehicle + e::matrix, kSeedVehicleMatrix);
  put(image, kSeedVehicle + e::model, std::uint16_t{411});
  put(image, kSeedVehicle + quarnel::vehicle::health, 1000.0f);
  seedMatrix(image, kSeedVehicleMatrix, kSeedX + 5.0f, kSeedY, kSeedZ);

  put(image, a.at(quarnel::fixed::wantedRecordAddr), kSeedWanted);  // no stars
  put(image, a.at(quarnel::fixed::hudShownAddr), std::uint8_t{1});
  put(image, a.at(quarnel::fixed::motionBlurAddr), std::uint8_t{0x24});

  put(image, a.at(quarnel::fixed::screenWidthAddr), kSeedScreenWidth);
  put(image, a.at(quarnel::fixed::moneyAddr), std::uint32_t{250});
  // The same amount also goes into the 4 bytes right after `moneyAddr`.
  put(image, a.at(quarnel::fixed::moneyAddr + 4), std::uint32_t{250});

  // The game's own code at the patch sites (and the constants the Mega-Tank replaces).
  for (const quarnel::GameCode& site : quarnel::gameCodeSites()) {
    // Each site's original bytes are looked up for this version and copied to that version's
    // address for the site.
    const auto code = a.at(site.code);
    image.write(a.at(site.at), code.data(), code.size());
  }
  namespace o = quarnel::origcode;
  // Walks `origWpModels`; the two site tables are indexed with the same `i`, so they must be at
  // least as long.
  for (std::size_t i = 0; i < o::origWpModels.size(); ++i) {
    put(image, a.at(quarnel::fixed::wpModelSites[i]), o::origWpModels[i]);
    put(image, a.at(quarnel::fixed::wpItemSites[i]), o::origWpItems[i]);
  }

  // Constants the game keeps in read-only pages.
  put(image, a.gravityAddr, kGravity);
  // Protection comes after the value is written.
  image.protect(a.gravityAddr, sizeof kGravity, kPageReadOnly);
  // The four Mega-Tank constants, 16 bytes from the first (read-only in the game).
  image.protect(a.at(quarnel::origcode::megaTankC.at), 16, kPageReadOnly);
}

}  // namespace plat
