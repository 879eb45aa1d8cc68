// quarnel-sim [--dir FOLDER] SCENARIO: the program on the simulated platform, driven by a
// scenario file; prints what it did to the game, files and windows, one event a line.
#include <iostream>
#include <string>
#include <vector>

#include "runner/cli.h"

int main(int argc, char** argv) {
  return runner::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                std::cerr);
}
