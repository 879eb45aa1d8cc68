// quarnel-sim [--dir FOLDER] SCENARIO: the program on the simulated platform, driven by a
// scenario file; prints what it did to the game, files and windows, one event a line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "runner/runner.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::string folder, scenario;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--dir" && i + 1 < argc)
      folder = argv[++i];
    else if (scenario.empty())
      scenario = a;
    else
      scenario.clear(), i = argc;
  }
  if (scenario.empty()) {
    std::cerr << "usage: quarnel-sim [--dir FOLDER] SCENARIO\n";
    return 2;
  }
  std::ifstream in(scenario, std::ios::binary);
  if (!in) {
    std::cerr << "quarnel-sim: cannot read " << scenario << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();

  bool temporary = folder.empty();
  if (temporary) {
    std::string pattern = (fs::temp_directory_path() / "quarnel-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::cerr << "quarnel-sim: cannot create a temporary folder\n";
      return 2;
    }
    folder = pattern;
  }
  fs::create_directories(folder);

  int status = 0;
  try {
    auto lines = runner::parseScenario(text.str());
    runner::Runner run(fs::absolute(folder).string(), std::cout);
    run.run(lines);
  } catch (const runner::ScenarioError& e) {
    std::cout.flush();
    std::cerr << scenario << ": " << e.what() << "\n";
    status = 1;
  }
  if (temporary) {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  return status;
}
