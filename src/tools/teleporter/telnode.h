// The record of every node of the teleporter's trees, and the plain tree the list files are
// read into and written from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel {

struct TTelNodeData {
  bool IsCategory = false;  // a category (folder); else a teleport point
  std::string Name;         // the caption (UTF-8 here; UTF-16 in the files)
  float X = 0, Y = 0, Z = 0;
  float Angle = 0;            // heading in degrees
  std::int32_t Interior = 0;  // the game's interior number (0: outside)
  // A category keeps its coordinates at 0: they are never stored.
};

// A node with its subtree as the list files hold it: the record and the two node states the
// program keeps (the other state bits are the same for every node it writes).
struct TelItem {
  TTelNodeData data;
  bool expanded = false, selected = false;
  std::vector<TelItem> children;
};

}  // namespace quarnel
