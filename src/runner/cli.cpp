/*
 * Runs quarnel-sim from its arguments. It picks out the scenario path and an optional --dir
 * folder, reads the whole scenario file into memory, prepares the folder, then parses the text and
 * hands the lines to a Runner rooted at the folder's absolute path. Problems with the arguments,
 * the file or the folder return 2 before anything runs. A ScenarioError from parsing or running
 * returns 1, after the events printed so far. A temporary folder made here is removed after a
 * normal end or a ScenarioError, while a folder named by --dir is kept.
 */
#include "runner/cli.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runner/runner.h"

namespace fs = std::filesystem;

namespace runner {

namespace {

// The folder the program runs in: the one named, created when missing, or a fresh temporary
// one. Nothing, with the reason on `err`, when there is none to use.
bool prepareFolder(std::string& folder, std::ostream& err) {
  std::error_code ec;
  if (folder.empty()) {
    // mkdtemp replaces the trailing XXXXXX in place, so on success pattern holds the path of the
    // folder it created.
    std::string pattern = (fs::temp_directory_path(ec) / "quarnel-sim-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
      err << "quarnel-sim: cannot create a temporary folder\n";
      return false;
    }
    folder = pattern;
    return true;
  }
  // An error from create_directories is kept only to word the message; an already existing folder
  // still passes the is_directory check below.
  fs::create_directories(folder, ec);
  std::error_code isDir;
  if (!fs::is_directory(folder, isDir)) {
    err << "quarnel-sim: cannot use " << folder << " as the folder: "
        << (ec ? ec.message() : std::string("not a folder")) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string folder, scenario;
  bool usage = false;
  // Each --dir with a value after it sets the folder, and the last one wins. The first other word
  // is the scenario, and any further word makes a usage error. A trailing --dir without a value
  // counts as the scenario when none is set yet.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dir" && i + 1 < args.size())
      folder = args[++i];
    else if (scenario.empty())
      scenario = args[i];
    else
      usage = true;
  }
  if (scenario.empty() || usage) {
    err << "usage: quarnel-sim [--dir FOLDER] SCENARIO\n";
    return 2;
  }
  std::error_code ec;
  if (fs::is_directory(scenario, ec)) {
    err << "quarnel-sim: " << scenario << " is a folder, not a scenario file\n";
    return 2;
  }
  std::ifstream in(scenario, std::ios::binary);
  std::stringstream text;
  // Streaming rdbuf() copies the whole file; the check below catches a file that failed to open as
  // well as a read that went bad.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    err << "quarnel-sim: cannot read " << scenario << "\n";
    return 2;
  }

  // Decided before prepareFolder fills in a path, so only a folder made here is removed
  // afterwards.
  const bool temporary = folder.empty();
  if (!prepareFolder(folder, err)) return 2;

  int status = 0;
  try {
    auto lines = parseScenario(text.str());
    Runner run(fs::absolute(folder).string(), out);
    run.run(lines);
  } catch (const ScenarioError& e) {
    // Flushing out first puts the events already printed ahead of the error message.
    out.flush();
    err << scenario << ": " << e.what() << "\n";
    status = 1;
  }
  if (temporary) fs::remove_all(folder, ec);
  return status;
}

}  // namespace runner
