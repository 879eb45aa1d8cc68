/*
 * Moves teleporter records between ui::Tree nodes, TelItem lists and files. Loading builds a
 * complete TelItem list first, through readTreeFile or the point INI reader, and only then clears
 * or appends to a tree, so a thrown ui::LibraryError leaves the trees as they were. Saving walks
 * the tree into TelItems and hands writeTreeFile's bytes to the file layer. The callbacks and
 * walks here expect each node to carry a TTelNodeData.
 */
#include "tools/teleporter/teltree.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/platform.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/telfile.h"
#include "ui/filename.h"
#include "ui/inifile.h"

namespace quarnel {

// Precondition: the node carries a TTelNodeData record.
TTelNodeData& telData(ui::TreeNode* node) { return *node->as<TTelNodeData>(); }
const TTelNodeData& telData(const ui::TreeNode* node) { return *node->as<TTelNodeData>(); }
bool isCategory(const ui::TreeNode* node) { return telData(node).IsCategory; }
bool isPoint(const ui::TreeNode* node) { return !telData(node).IsCategory; }

int TreeCompareNodes(const ui::TreeNode* a, const ui::TreeNode* b, ui::SortDirection direction) {
  const TTelNodeData &x = telData(a), &y = telData(b);
  // The kind test comes before the direction is applied, so categories lead in descending order
  // too.
  if (x.IsCategory != y.IsCategory) return x.IsCategory ? -1 : 1;
  int r = plat::system().compareTextNoCase(x.Name, y.Name);
  return direction == ui::SortDirection::Ascending ? r : -r;
}

void wireTelTree(ui::Tree& tree) {
  tree.onCompareNodes = [](ui::Tree&, const ui::TreeNode* a, const ui::TreeNode* b, int,
                           ui::SortDirection direction) {
    return TreeCompareNodes(a, b, direction);
  };
  tree.onGetText = [](ui::Tree&, const ui::TreeNode* node, int, std::string& text) {
    // A node without a record leaves text as the tree passed it.
    if (node->as<TTelNodeData>()) text = telData(node).Name;
  };
}

ui::TreeNode* addTelNode(ui::Tree& tree, ui::TreeNode* parent, TTelNodeData data) {
  // The caption argument stays empty; wireTelTree's onGetText supplies the shown name from the
  // record.
  return tree.add(parent, std::string(), std::move(data));
}

int pointCount(const ui::Tree& tree) {
  int n = 0;
  for (const ui::TreeNode* node = tree.first(); node; node = tree.next(node))
    if (isPoint(node)) ++n;
  return n;
}

int categoryCount(const ui::Tree& tree) {
  int n = 0;
  for (const ui::TreeNode* node = tree.first(); node; node = tree.next(node))
    if (isCategory(node)) ++n;
  return n;
}

std::string categoryPath(const ui::TreeNode* category) {
  std::string path;
  // Stops at a negative level, a node without a record or past the top. Example: category "Cars"
  // under "City" gives "City\Cars\".
  for (const ui::TreeNode* n = category; n && n->level() >= 0 && n->as<TTelNodeData>();
       n = n->parent())
    path = telData(n).Name + "\\" + path;
  return path;
}

namespace {

TelItem itemOf(const ui::TreeNode& node) {
  // Copies the record and the two states, then recurses into each child in order.
  TelItem item{telData(&node), node.expanded(), node.selected(), {}};
  item.children.reserve(node.children().size());
  for (const auto& child : node.children()) item.children.push_back(itemOf(*child));
  return item;
}

}  // namespace

std::vector<TelItem> treeItems(const ui::Tree& tree) {
  std::vector<TelItem> items;
  items.reserve(tree.roots().size());
  for (const auto& root : tree.roots()) items.push_back(itemOf(*root));
  return items;
}

void addItems(ui::Tree& tree, ui::TreeNode* parent, const std::vector<TelItem>& items) {
  for (const TelItem& item : items) {
    ui::TreeNode* node = addTelNode(tree, parent, item.data);
    // Expanding before the recursion means each child's shown() check already sees this node open.
    if (item.expanded) tree.setExpanded(node, true);
    addItems(tree, node, item.children);
    // Inside a closed category a file's selection stays out: nobody would see what a Delete
    // then took.
    if (item.selected && tree.shown(node)) tree.setSelected(node, true);
  }
}

std::vector<TelItem> readListBytes(std::string_view bytes) {
  // 8-bit names are decoded with the system ANSI code page; a read failure becomes a LibraryError
  // with the reader's message.
  TelReadResult read = readTreeFile(bytes, plat::system().ansiCodePage());
  if (read.error) throw ui::LibraryError(*read.error);
  return std::move(read.roots);
}

namespace {

std::string fileBytes(const std::string& path) {
  std::optional<std::string> bytes = plat::files().readFile(path);
  if (!bytes) throw ui::LibraryError("Cannot open file \"" + path + "\".");
  return std::move(*bytes);
}

// A number text of the point INI as a Single; nothing when it is no number a Single holds.
std::optional<float> singleOf(const std::string& text) {
  return ui::TryStrToSingle(Ttelfrm::GetNumber(text), plat::system().decimalSeparator());
}

}  // namespace

std::vector<TelItem> readListFile(const std::string& path) {
  return readListBytes(fileBytes(path));
}

std::vector<TelItem> readPointIni(const std::string& path, bool lenient) {
  // Called only for its exception; the bytes are discarded.
  fileBytes(path);  // the INI reader takes a file it cannot read for an empty one
  ui::IniFile ini(path);
  std::vector<TelItem> items;
  for (const std::string& section : ini.readSections()) {
    TTelNodeData d;
    d.Name = section;
    float* fields[] = {&d.X, &d.Y, &d.Z, &d.Angle};
    const char* keys[] = {"X", "Y", "Z", "Angle"};
    for (int i = 0; i < 4; ++i) {
      // The lenient default "" parses to nothing and so to 0 below; the strict default "0" parses,
      // so only a present non-number throws.
      std::string text = ini.readString(section, keys[i], lenient ? "" : "0");
      std::optional<float> value = singleOf(text);
      if (!value && !lenient)
        throw ui::LibraryError("'" + Ttelfrm::GetNumber(text) +
                               "' is not a valid floating point value");
      *fields[i] = value.value_or(0.0f);
    }
    // Int is read as an integer, 0 when missing, in both modes.
    d.Interior = ini.readInteger(section, "Int", 0);
    // Each section becomes a top-level point, never a category.
    items.push_back(TelItem{std::move(d)});
  }
  return items;
}

std::vector<TelItem> readCoordinateFile(const std::string& path, bool lenient) {
  // The extension is compared lowercased, so ".GTF2" reads as a list.
  const std::string ext = ui::lowerExtension(path);
  if (ext == ".gtf2") return readListFile(path);
  if (ext == ".gtf") return readPointIni(path, lenient);
  throw ui::LibraryError(kTelWrongFormat);
}

void replaceItems(ui::Tree& tree, const std::vector<TelItem>& items) {
  // The items are read before this call, so a read failure never reaches clear().
  ui::Tree::UpdateScope update(tree);
  tree.clear();
  addItems(tree, nullptr, items);
}

void loadTreeBytes(ui::Tree& tree, std::string_view bytes) {
  replaceItems(tree, readListBytes(bytes));
}

void loadTreeFile(ui::Tree& tree, const std::string& path) {
  replaceItems(tree, readListFile(path));
}

void saveTreeFile(const ui::Tree& tree, const std::string& path) {
  plat::Files& files = plat::files();
  // A read-only or hidden file has its attributes reset first so the write is allowed.
  if (files.fileExists(path)) files.setNormalAttributes(path);
  if (!files.writeFile(path, writeTreeFile(treeItems(tree))))
    throw ui::LibraryError("Cannot create file \"" + path + "\".");
}

void mergeFile(ui::Tree& list, ui::Tree& staging, const std::string& path) {
  // Read first, so a failing file changes neither tree; only a list file also replaces staging.
  const std::vector<TelItem> items = readCoordinateFile(path, /*lenient=*/true);
  if (ui::lowerExtension(path) == ".gtf2") replaceItems(staging, items);
  ui::Tree::UpdateScope update(list);
  addItems(list, nullptr, items);
}

}  // namespace quarnel
