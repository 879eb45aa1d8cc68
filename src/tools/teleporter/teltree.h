// The teleporter's trees and their records: the sort rule, the walks the window and the
// coordinate-file rows share, the list file to and from a tree, and the import of a point
// INI (".gtf": one section per point, keys X, Y, Z, Angle and Int).
#pragma once

#include <string>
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

// The tree as the list file keeps it, and a read list into a tree (after its nodes).
std::vector<TelItem> treeItems(const ui::Tree& tree);
void addItems(ui::Tree& tree, ui::TreeNode* parent, const std::vector<TelItem>& items);

// Clears `tree` and reads the list file `bytes` into it. A failure raises ui::LibraryError
// with the reader's message; the tree keeps the nodes read up to it.
void loadTreeBytes(ui::Tree& tree, std::string_view bytes);
// The same for a file: one that cannot be read fails with "Cannot open file "NAME"".
void loadTreeFile(ui::Tree& tree, const std::string& path);

// Adds one top-level point per section of the point INI `path`, in file order, inside an
// update bracket. Number texts pass through GetNumber (either decimal separator). `lenient`
// (the merge): a missing key or a text that is no number gives 0. Otherwise a missing key
// reads as "0" and a text that is no number ends the import with ui::LibraryError "'TEXT' is
// not a valid floating point value", the points added so far staying.
void importPointIni(ui::Tree& tree, const std::string& path, bool lenient);

// The extension of a file name in lower case, with its dot (".gtf2"); "" for none.
std::string lowerExtension(const std::string& path);

// Writes the list file of `tree` to `path`, an empty list too. A read-only or hidden file is
// made writable first; the new file is written whole beside the old one and only then takes
// its place, so a failure (a full disk, a removed drive) raises ui::LibraryError "Cannot
// create file "PATH"." and leaves the old file as it was.
void saveTreeFile(const ui::Tree& tree, const std::string& path);

// Adds the content of one file to the end of `list`'s top level by its extension: a list
// file is read into `staging` (replacing its content) and its top-level nodes copied with
// their subtrees; a point INI adds a point per section (a missing key or a text that is no
// number gives 0); any other file adds nothing. A list file that fails to read raises
// ui::LibraryError, the files merged before it staying.
void mergeFile(ui::Tree& list, ui::Tree& staging, const std::string& path);

}  // namespace quarnel
