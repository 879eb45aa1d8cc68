#include "platform/sim/gameimage.h"

#include <array>
#include <cstring>

#include "main/gameaddrs.h"
#include "main/gamecode.h"
#include "main/gamelayout.h"

namespace plat {

namespace {

using quarnel::Addr;

template <class T>
void put(GameImageWriter& image, GameAddr address, const T& value) {
  image.write(address, &value, sizeof value);
}

template <std::size_t N>
void putBytes(GameImageWriter& image, GameAddr address, const std::array<std::uint8_t, N>& bytes) {
  image.write(address, bytes.data(), bytes.size());
}

void seedMatrix(GameImageWriter& image, GameAddr matrixAddr, float x, float y, float z) {
  namespace m = quarnel::matrix;
  const float right[3] = {1, 0, 0}, forward[3] = {0, 1, 0}, up[3] = {0, 0, 1}, pos[3] = {x, y, z};
  image.write(matrixAddr + m::right, right, sizeof right);
  image.write(matrixAddr + m::forward, forward, sizeof forward);
  image.write(matrixAddr + m::up, up, sizeof up);
  image.write(matrixAddr + m::pos, pos, sizeof pos);
}

constexpr std::array<std::uint8_t, 6> kAttachOrig10{0x0F, 0x85, 0x4D, 0x03, 0x00, 0x00};
constexpr std::array<std::uint8_t, 6> kAttachOrig101{0x0F, 0x85, 0x14, 0x04, 0x00, 0x00};

constexpr quarnel::VersionedAddr kMegaTankValues{0x87106C, quarnel::VerOfs::ofs5};  // 16 bytes
constexpr float kGravity = 0.008f;

}  // namespace

void seedGameImage(GameImageWriter& image, bool v101) {
  const quarnel::GameAddrs a = quarnel::addrsForVersion(v101);
  image.map(kGameImageBegin, kGameImageEnd, kPageReadWrite);

  // The player on foot, with a car parked beside him.
  namespace e = quarnel::entity;
  namespace p = quarnel::ped;
  put(image, a.playerPedAddr, kSeedPed);
  put(image, a.at(quarnel::kPlayerPedAltAddr), kSeedPed);
  put(image, a.posEntityAddr, kSeedPed);
  put(image, a.playerVehAddr, std::uint32_t{0});
  put(image, kSeedPed + e::matrix, kSeedPedMatrix);
  put(image, kSeedPed + e::model, std::uint16_t{0});
  put(image, kSeedPed + p::state, std::uint32_t{1});
  put(image, kSeedPed + p::health, 100.0f);
  put(image, kSeedPed + p::armour, 0.0f);
  put(image, kSeedPed + p::heading, 0.0f);
  seedMatrix(image, kSeedPedMatrix, kSeedX, kSeedY, kSeedZ);

  put(image, kSeedVehicle + e::matrix, kSeedVehicleMatrix);
  put(image, kSeedVehicle + e::model, std::uint16_t{411});
  put(image, kSeedVehicle + quarnel::vehicle::health, 1000.0f);
  seedMatrix(image, kSeedVehicleMatrix, kSeedX + 5.0f, kSeedY, kSeedZ);

  put(image, a.at(quarnel::fixed::wantedRecordAddr), kSeedWanted);  // no stars
  put(image, a.at(quarnel::fixed::hudShownAddr), std::uint8_t{1});
  put(image, a.at(quarnel::fixed::motionBlurAddr), std::uint8_t{0x24});

  put(image, a.at(quarnel::fixed::moneyAddr), std::uint32_t{250});
  put(image, a.at(quarnel::fixed::moneyAddr + 4), std::uint32_t{250});

  // The game's own code at the patch sites (and the constants the Mega-Tank replaces).
  for (const quarnel::GameCode& site : quarnel::gameCodeSites()) {
    const auto code = a.at(site.code);
    image.write(a.at(site.at), code.data(), code.size());
  }
  putBytes(image, a.attachCodeAddr, v101 ? kAttachOrig101 : kAttachOrig10);
  namespace o = quarnel::origcode;
  for (std::size_t i = 0; i < o::origWpModels.size(); ++i) {
    put(image, a.at(quarnel::fixed::wpModelSites[i]), o::origWpModels[i]);
    put(image, a.at(quarnel::fixed::wpItemSites[i]), o::origWpItems[i]);
  }

  // Constants the game keeps in read-only pages.
  put(image, a.gravityAddr, kGravity);
  image.protect(a.gravityAddr, sizeof kGravity, kPageReadOnly);
  image.protect(a.at(kMegaTankValues), 16, kPageReadOnly);  // read-only in the game
}

}  // namespace plat
