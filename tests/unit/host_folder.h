// The files directly in a folder of the host, read and put back whole by name, around the
// program's own access: the pair tables take and restore the states of a folder with them.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace test {

inline std::map<std::string, std::string> hostFolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// The folder then holds these files and nothing else.
inline void putHostFolderFiles(const std::filesystem::path& folder,
                               const std::map<std::string, std::string>& files) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    std::filesystem::remove_all(entry.path());
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace test
