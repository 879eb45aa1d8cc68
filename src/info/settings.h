// Settings the cheat panel keeps and other windows read. They hold the settings file's
// documented defaults until the panel's start-up reads the file.
#pragma once

#include <cstdint>
#include <string>

namespace quarnel {

extern std::string curLang;        // "English" or "Russian"
extern bool showMessages;          // in-game messages on
extern std::uint8_t typeMethod;    // 1 = window messages, anything else = key strokes
extern std::uint8_t m1Delay1, m1Delay2, m2Delay1, m2Delay2;  // typing pauses, ms
extern std::string gtaDir;         // the game folder
extern std::string saveDir;        // screenshot folder, with its trailing backslash
extern std::string copyToDir;      // replay-copy folder, with its trailing backslash
extern std::string gtfDir;         // folder of the coordinate files
extern bool runSamp;               // the launch starts the SA-MP client
extern bool stayOnTop;             // the windows stay on top

// The defaults that name the current folder, taken as the settings reader would take them,
// for the folders that hold none yet.
void setFolderDefaults();

}  // namespace quarnel
