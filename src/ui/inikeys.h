// A window's keys of an INI file as one list: each key with its section and the member of
// the window's stored values that holds it. The member's type is the key's: an int, a
// Boolean, a Single or a text, read and written as IniFile reads and writes that type. One
// function reads the list and one writes it, so that a key's name is written once, for its
// reader and its writer alike.
//
//   struct Stored { int left = 0; bool runHide = false; };
//   constexpr ui::IniKey<Stored> kKeys[] = {ui::iniKey<&Stored::left>("Main", "Left"),
//                                           ui::iniKey<&Stored::runHide>("Main", "RunHide")};
//   Stored s{.left = centred};     // the defaults: what a missing key reads as
//   ui::readKeys(ini, kKeys, s);
//   ui::writeKeys(ini, kKeys, s);  // every key the window writes, in the list's order
//
// A numbered family of keys ("Train0_C0", ...) is a list of element keys over an array
// member: ui::iniElementKey<&Stored::models>("Trains", name, i), its names kept by the list.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "ui/inifile.h"

namespace ui {

// A value of each type as IniFile reads and writes it (a Single widened to a Double, as the
// library writes it).
inline int readAs(const IniFile& ini, const char* section, const char* name, int fallback) {
  return ini.readInteger(section, name, fallback);
}
inline bool readAs(const IniFile& ini, const char* section, const char* name, bool fallback) {
  return ini.readBool(section, name, fallback);
}
inline float readAs(const IniFile& ini, const char* section, const char* name, float fallback) {
  return ini.readSingle(section, name, fallback);
}
inline std::string readAs(const IniFile& ini, const char* section, const char* name,
                          const std::string& fallback) {
  return ini.readString(section, name, fallback);
}
inline void writeAs(IniFile& ini, const char* section, const char* name, int value) {
  ini.writeInteger(section, name, value);
}
inline void writeAs(IniFile& ini, const char* section, const char* name, bool value) {
  ini.writeBool(section, name, value);
}
inline void writeAs(IniFile& ini, const char* section, const char* name, float value) {
  ini.writeFloat(section, name, static_cast<double>(value));
}
inline void writeAs(IniFile& ini, const char* section, const char* name, const std::string& value) {
  ini.writeString(section, name, value);
}

template <class Values>
struct IniKey {
  const char* section;
  const char* name;
  void (*read)(const IniFile& ini, const IniKey& key, Values& values);
  void (*write)(IniFile& ini, const IniKey& key, const Values& values);
  bool writtenByOwner = true;  // false: another writer stores it (writeKey), writeKeys not
  std::size_t index = 0;       // an element key: its element of the member's array
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Class = C;
};
}  // namespace detail

// The key `name` of `section`, held by the member `Member` of the stored values.
template <auto Member>
constexpr auto iniKey(const char* section, const char* name, bool writtenByOwner = true) {
  using Values = typename detail::MemberOf<decltype(Member)>::Class;
  return IniKey<Values>{
      section, name,
      [](const IniFile& ini, const IniKey<Values>& key, Values& values) {
        values.*Member = readAs(ini, key.section, key.name, values.*Member);
      },
      [](IniFile& ini, const IniKey<Values>& key, const Values& values) {
        writeAs(ini, key.section, key.name, values.*Member);
      },
      writtenByOwner};
}

// Element `index` of the array member `Member`, under the key `name` of `section`.
template <auto Member>
constexpr auto iniElementKey(const char* section, const char* name, std::size_t index) {
  using Values = typename detail::MemberOf<decltype(Member)>::Class;
  return IniKey<Values>{
      section, name,
      [](const IniFile& ini, const IniKey<Values>& key, Values& values) {
        auto& element = (values.*Member).at(key.index);
        element = readAs(ini, key.section, key.name, element);
      },
      [](IniFile& ini, const IniKey<Values>& key, const Values& values) {
        writeAs(ini, key.section, key.name, (values.*Member).at(key.index));
      },
      true, index};
}

// Reads each key into its member; a key the file lacks (or that is no value of its type)
// leaves the member as it is, the default.
template <class Values>
void readKeys(const IniFile& ini, std::span<const IniKey<Values>> keys, Values& values) {
  for (const IniKey<Values>& key : keys) key.read(ini, key, values);
}

// Writes one key from its member.
template <class Values>
void writeKey(IniFile& ini, const IniKey<Values>& key, const Values& values) {
  key.write(ini, key, values);
}

// Writes every key its window writes, in the list's order.
template <class Values>
void writeKeys(IniFile& ini, std::span<const IniKey<Values>> keys, const Values& values) {
  for (const IniKey<Values>& key : keys)
    if (key.writtenByOwner) writeKey(ini, key, values);
}

template <class Values, std::size_t N>
void readKeys(const IniFile& ini, const IniKey<Values> (&keys)[N], Values& values) {
  readKeys(ini, std::span<const IniKey<Values>>(keys), values);
}
template <class Values, std::size_t N>
void writeKeys(IniFile& ini, const IniKey<Values> (&keys)[N], const Values& values) {
  writeKeys(ini, std::span<const IniKey<Values>>(keys), values);
}

}  // namespace ui
