// Every #include in src/ names its file by its path under src, as the include roots of the
// layers hold it (cmake/layers.cmake): the compiler finds it only in the roots of the layers the
// library may use, so an include across a forbidden line fails to compile. Two ways would
// go around the roots, and fail here instead: a path that climbs out of a folder
// ("../game/gamefield.h" inside src/ui, or an absolute one), and a quoted name that the
// compiler finds beside the including file before it looks at any root ("sim/desktop.h"
// inside src/platform reaches the simulated platform). A computed #include (a macro) cannot be
// told, and fails too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "source_text.h"

namespace {

namespace fs = std::filesystem;

// "line: why" for every include of `source` that leaves the layer roots; `beside` tells
// whether a path names a file in the including file's folder.
std::vector<std::string> includesAroundTheRoots(
    std::string_view source, const std::function<bool(const std::string&)>& beside) {
  std::vector<std::string> found;
  std::istringstream lines(quarnel::test::codeOnly(quarnel::test::spliced(source), true));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    at += 7;
    if (line.compare(at, 5, "_next") == 0) at += 5;
    at = line.find_first_not_of(" \t", at);
    const std::string where = std::to_string(number) + ": ";
    const char open = at == std::string::npos ? '\0' : line[at];
    const std::size_t close = open == '"'   ? line.find('"', at + 1)
                              : open == '<' ? line.find('>', at + 1)
                                            : std::string::npos;
    if (close == std::string::npos) {
      found.push_back(where + "a computed #include");
      continue;
    }
    const std::string path = line.substr(at + 1, close - at - 1);
    const std::string shown = line.substr(at, close - at + 1);
    std::vector<std::string> parts{""};
    for (const char c : path)
      if (c == '/' || c == '\\') parts.emplace_back();
      else parts.back() += c;
    if (path.starts_with('/') || path.starts_with('\\') || path.find(':') != std::string::npos)
      found.push_back(where + shown + " is an absolute path");
    else if (std::ranges::find(parts, "..") != parts.end())
      found.push_back(where + shown + " climbs out of a folder");
    else if (open == '"' && beside(path))
      found.push_back(where + shown + " is found beside the including file");
  }
  return found;
}

// "file:line: why" for every source under root/src.
std::vector<std::string> includesAroundTheRootsUnder(const fs::path& root) {
  std::vector<std::string> found;
  for (const fs::path& path : quarnel::test::sourcesUnder(root / "src")) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto beside = [&](const std::string& name) {
      std::error_code ec;
      return fs::is_regular_file(path.parent_path() / name, ec);
    };
    const std::string file = path.lexically_relative(root).generic_string();
    for (const std::string& why : includesAroundTheRoots(text.str(), beside))
      found.push_back(file + ":" + why);
  }
  return found;
}

TEST(Includes, FindsEveryIncludeThatGoesAroundTheLayerRoots) {
  const auto besideIsSim = [](const std::string& path) { return path == "sim/desktop.h"; };
  const struct {
    std::string_view text;
    std::vector<std::string> found;
  } cases[] = {
      {"#include \"game/gamefield.h\"\n#include <string>\n#include \"x86/game_code.h\"", {}},
      {"#include \"../game/gamefield.h\"",
       {"1: \"../game/gamefield.h\" climbs out of a folder"}},
      {"  #  include <../quarnel_game/game/gamefield.h>",
       {"1: <../quarnel_game/game/gamefield.h> climbs out of a folder"}},
      {"#include \"ui\\\\..\\\\game\\\\gamefield.h\"",
       {"1: \"ui\\\\..\\\\game\\\\gamefield.h\" climbs out of a folder"}},
      {"#include \"/work/src/game/gamefield.h\"\n#include \"C:/src/game/gamefield.h\"",
       {"1: \"/work/src/game/gamefield.h\" is an absolute path",
        "2: \"C:/src/game/gamefield.h\" is an absolute path"}},
      {"#include \"sim/desktop.h\"\n#include <sim/desktop.h>",
       {"1: \"sim/desktop.h\" is found beside the including file"}},
      {"#define WHERE \"../game/gamefield.h\"\n#include WHERE", {"2: a computed #include"}},
      {"#inc\\\nlude \"../game/\\\ngamefield.h\"\nint x;",
       {"1: \"../game/gamefield.h\" climbs out of a folder"}},
      {"#include_next \"../game/gamefield.h\"",
       {"1: \"../game/gamefield.h\" climbs out of a folder"}},
      {"// #include \"../game/gamefield.h\"\n/* #include \"sim/desktop.h\" */\n"
       "auto s = \"#include ../x.h\";",
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(includesAroundTheRoots(c.text, besideIsSim), c.found) << c.text;
}

// A file found beside the includer is found by the tree as it stands on the disk.
TEST(Includes, APlantedIncludeIsFoundInAnyFolderOfSrc) {
  const quarnel::test::PlantedTree tree(fs::path(testing::TempDir()) / "quarnel_includes");
  tree.plant("src/platform/sim/desktop.h", "#pragma once\n");
  tree.plant("src/platform/files.cpp",
             "#include \"platform/platform.h\"\n#include \"sim/desktop.h\"\n");
  tree.plant("src/ui/form.cpp", "#include \"ui/form.h\"\n#include \"../game/gamefield.h\"\n");
  tree.plant("src/game/code.ipp", "#include \"../../build/include/quarnel_main/main/main.h\"\n");
  tree.plant("src/main/notes.txt", "#include \"../game/gamefield.h\"\n");
  EXPECT_EQ(includesAroundTheRootsUnder(tree.root()),
            (std::vector<std::string>{
                "src/game/code.ipp:1: \"../../build/include/quarnel_main/main/main.h\" climbs out "
                "of a folder",
                "src/platform/files.cpp:2: \"sim/desktop.h\" is found beside the including file",
                "src/ui/form.cpp:2: \"../game/gamefield.h\" climbs out of a folder"}));
}

TEST(Includes, EveryIncludeOfSrcGoesThroughTheLayerRoots) {
  const std::vector<std::string> found = includesAroundTheRootsUnder(QUARNEL_SOURCE_DIR);
  EXPECT_TRUE(found.empty())
      << "name each included file by its path under src, as the layers' include roots hold it "
         "(cmake/layers.cmake):"
      << quarnel::test::listed(found);
}

}  // namespace
