// The transcriptions under tests/unit/golden are tables of lines "| a | b | ... |": the cells
// of one line, without the blanks in front of each.
//
//   for (const std::string& line : goldenLines("stats_table.txt")) use(goldenCells(line));
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test {

// The table lines of a transcription: empty lines and "#" comments left out.
inline std::vector<std::string> goldenLines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(std::filesystem::path(QUARNEL_SOURCE_DIR) / "tests/unit/golden" / file);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

inline std::vector<std::string> goldenCells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t at = 1;  // past the leading "|"
  while (at < line.size()) {
    const std::size_t bar = line.find(" |", at);
    if (bar == std::string::npos) break;
    std::string cell = line.substr(at, bar - at);
    cell.erase(0, cell.find_first_not_of(' '));
    cells.push_back(cell);
    at = bar + 2;
  }
  return cells;
}

}  // namespace test
