// Game addresses and the typed fields of game objects. A field names its offset and its type
// together, so an access through it names the type once:
//
//   namespace ped { inline constexpr Field<float> health{0x540}; }
//   float health = game.read(pedAddr + ped::health);   // a TypedAddr<float>
//   game.write(pedAddr + ped::health, 100.0f);
//
// A typed address still converts to a plain Addr, for byte-wise access and offsets within it.
#pragma once

#include <cstdint>

namespace quarnel {

using Addr = std::uint32_t;

template <class T>
struct Field {
  std::uint32_t offset;
};

template <class T>
struct TypedAddr {
  Addr address;
  constexpr operator Addr() const { return address; }
};

template <class T>
constexpr TypedAddr<T> operator+(Addr object, Field<T> field) {
  return {object + field.offset};
}

}  // namespace quarnel
