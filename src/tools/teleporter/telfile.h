// The teleporter's list file ".gtf2": a little-endian stream of chunks, one node chunk per
// node (a base chunk with the node's states and its children's node chunks inside, then a
// user-data chunk with the record as typed values), behind a 12-byte magic and, from version
// 2, the count of top-level nodes.
//
// The reader takes outside input (lists are shared between players) and trusts nothing: every
// chunk must end within its parent, a count or a length is bounded by the bytes left, the
// nesting is limited, and a file that ends inside a node fails with "Stream read error". A
// top-level count beyond the nodes present reads the nodes present. It never throws; a
// failure comes back as the message and no node, so that nothing half read is ever kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/teleporter/telnode.h"

namespace quarnel {

// The messages of a failed read.
inline constexpr const char* kTelNotEnoughData =
    "Unable to load tree structure, not enough data available.";
inline constexpr const char* kTelWrongFormat =
    "Unable to load tree structure, the format is wrong.";
inline constexpr const char* kTelUnknownVersion =
    "Unable to load tree structure, the version is unknown.";
inline constexpr const char* kTelAnchorMissing =
    "Stream data corrupt. A node's anchor chunk is missing.";
inline constexpr const char* kTelDataAfterEnd =
    "Stream data corrupt. Unexpected data after node's end position.";
inline constexpr const char* kTelReadError = "Stream read error";
inline constexpr const char* kTelInvalidValue = "Invalid property value";
inline constexpr const char* kTelTooDeep = "Stream data corrupt. The tree is nested too deeply.";

// Deeper than any list a player keeps, shallow enough for the reader's recursion.
inline constexpr int kTelMaxDepth = 1000;

struct TelReadResult {
  std::vector<TelItem> roots;        // none on a failure
  std::optional<std::string> error;  // the message of a failure
};

// `codePage`: the system's 8-bit code page, for names stored as 8-bit text.
TelReadResult readTreeFile(std::string_view bytes, unsigned codePage);
std::string writeTreeFile(const std::vector<TelItem>& roots);

// The 80-bit extended value the file stores a Single in (exactly), and back.
void singleToExtended(float value, unsigned char out[10]);
float extendedToSingle(const unsigned char in[10]);

}  // namespace quarnel
