// The teleporter's trees and their records: the sort rule, the walks the window and the
// coordinate-file rows share, the list file to and from a tree, and the import of a point
// INI (".gtf": one section per point, keys X, Y, Z, Angle and Int).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/teleporter/telnode.h"
#include "ui/controls/tree.h"

namespace quarnel {

// The record of a node of a teleporter tree (every node has one).
TTelNodeData& telData(ui::TreeNode* node);
const TTelNodeData& telData(const ui::TreeNode* node);
bool isCategory(const ui::TreeNode* node);
bool isPoint(const ui::TreeNode* node);

// The compare rule of the three trees: categories before points in either direction; nodes of
// one kind by name, as the user's locale orders them without regard to case, in `direction`.
int TreeCompareNodes(const ui::TreeNode* a, const ui::TreeNode* b, ui::SortDirection direction);
// Joins the rule, the captions (the names) and the caption editing of the records to a tree.
void wireTelTree(ui::Tree& tree);

// A new node with `data` as the last child of `parent` (nullptr: the top level).
ui::TreeNode* addTelNode(ui::Tree& tree, ui::TreeNode* parent, TTelNodeData data);

int pointCount(const ui::Tree& tree);     // points at every level
int categoryCount(const ui::Tree& tree);  // categories at every level
// The names from the top-level ancestor down to `category`, each followed by "\".
std::string categoryPath(const ui::TreeNode* category);

// The tree as the list file keeps it, and a read list into a tree (after its nodes; a node
// inside a closed category is not selected).
std::vector<TelItem> treeItems(const ui::Tree& tree);
void addItems(ui::Tree& tree, ui::TreeNode* parent, const std::vector<TelItem>& items);

// A load is all or nothing: a file is read into a list of its own, which a tree takes only
// when the whole file read. A failure raises ui::LibraryError with the reader's message and
// leaves every tree as it was.

// The nodes of the list file `bytes` / `path` (one that cannot be read: "Cannot open file
// "PATH".").
std::vector<TelItem> readListBytes(std::string_view bytes);
std::vector<TelItem> readListFile(const std::string& path);
// One point per section of the point INI `path`, in file order. Number texts pass through
// GetNumber (either decimal separator). `lenient` (the merge): a missing key or a text that
// is no number gives 0. Otherwise a missing key reads as "0" and a text that is no number
// fails with "'TEXT' is not a valid floating point value". A file that cannot be read (held
// open, missing) fails with "Cannot open file "PATH".".
std::vector<TelItem> readPointIni(const std::string& path, bool lenient);
// A list file or a point INI by its extension; another extension fails with the reader's
// message for a file that is not a list.
std::vector<TelItem> readCoordinateFile(const std::string& path, bool lenient);

// `tree`'s content replaced by `items`, in one update bracket.
void replaceItems(ui::Tree& tree, const std::vector<TelItem>& items);
// Replaces `tree`'s content by the list file `bytes` / `path`; a failure leaves it as it was.
void loadTreeBytes(ui::Tree& tree, std::string_view bytes);
void loadTreeFile(ui::Tree& tree, const std::string& path);

// Writes the list file of `tree` to `path`, an empty list too. A read-only or hidden file is
// made writable first; the new file is written whole beside the old one and only then takes
// its place, so a failure (a full disk, a removed drive) raises ui::LibraryError "Cannot
// create file "PATH"." and leaves the old file as it was.
void saveTreeFile(const ui::Tree& tree, const std::string& path);

// Adds the content of one file to the end of `list`'s top level by its extension: a list
// file also replaces `staging`'s content, and its top-level nodes follow with their
// subtrees; a point INI adds a point per section (a missing key or a text that is no number
// gives 0). A file that fails to read, or of another extension, raises ui::LibraryError and
// adds nothing.
void mergeFile(ui::Tree& list, ui::Tree& staging, const std::string& path);

}  // namespace quarnel
