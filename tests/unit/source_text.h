// Reading the program's sources as text, for the tests that hold rules over the whole of src/
// (windowsapi_test.cpp, includes_test.cpp, addrliterals_test.cpp).
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnel::test {

// The text with its comments (and, without `keepStrings`, its string and character literals)
// blanked out, lines kept.
inline std::string codeOnly(std::string_view text, bool keepStrings) {
  std::string out(text);
  const auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, 2) == "//") {
      const std::size_t end = text.find('\n', i);
      const std::size_t to = end == std::string_view::npos ? text.size() : end;
      blank(i, to);
      i = to;
    } else if (text.substr(i, 2) == "/*") {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t to = end == std::string_view::npos ? text.size() : end + 2;
      blank(i, to);
      i = to;
    } else if (text.substr(i, 2) == "R\"" &&
               (i == 0 ||
                !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
      const std::size_t open = text.find('(', i);
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = text.find(close, open);
      const std::size_t to = end == std::string_view::npos ? text.size() : end + close.size();
      if (!keepStrings) blank(i, to);
      i = to;
    } else if (text[i] == '"' ||
               (text[i] == '\'' &&
                (i == 0 ||
                 !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_')))) {
      const char quote = text[i];
      std::size_t k = i + 1;
      while (k < text.size() && text[k] != quote && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
      const std::size_t to = std::min(k + 1, text.size());
      if (!keepStrings) blank(i, to);
      i = to;
    } else {
      ++i;
    }
  }
  return out;
}

inline std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The text with its line splices (a backslash at a line's end) joined, as the compiler joins
// them before anything else; the lines they joined follow the joined line as empty ones, so
// that every other line keeps its number.
inline std::string spliced(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  int joined = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      std::size_t k = i + 1;
      if (k < text.size() && text[k] == '\r') ++k;
      if (k < text.size() && text[k] == '\n') {
        ++joined;
        i = k;
        continue;
      }
    }
    out += text[i];
    if (text[i] == '\n') {
      out.append(static_cast<std::size_t>(joined), '\n');
      joined = 0;
    }
  }
  return out;
}

// A file the compiler would take as C or C++ source, by its ending (any case).
inline bool isSource(const std::filesystem::path& path) {
  static const std::set<std::string> kEndings = {".h",   ".hh",  ".hpp", ".hxx", ".h++", ".c",
                                                 ".cc",  ".cpp", ".cxx", ".c++", ".inc", ".inl",
                                                 ".ipp", ".tpp", ".tcc", ".ixx", ".cppm"};
  return kEndings.contains(lower(path.extension().string()));
}

// Every source under `folder`, in order.
inline std::vector<std::filesystem::path> sourcesUnder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

// A small tree of sources planted in a folder of its own, for a rule's test to find what was
// planted; the folder goes with the object.
class PlantedTree {
 public:
  explicit PlantedTree(std::filesystem::path root) : root_(std::move(root)) {
    std::filesystem::remove_all(root_);
  }
  ~PlantedTree() { std::filesystem::remove_all(root_); }
  PlantedTree(const PlantedTree&) = delete;
  PlantedTree& operator=(const PlantedTree&) = delete;
  void plant(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// What a rule found over the sources, a line each, for its failure message.
inline std::string listed(const std::vector<std::string>& found) {
  std::string list;
  for (const std::string& s : found) list += "\n  " + s;
  return list;
}

}  // namespace quarnel::test
