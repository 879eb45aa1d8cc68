// Language texts that several windows show. The language switch sets them; until it runs
// they hold the English texts.
#pragma once

#include <string>

#include "game/unitstate.h"

namespace quarnel {

#define QUARNEL_TEXTS_STATE(X)                                                              \
  X(var, std::string, errorCaption, "Error") /* caption of error boxes */                   \
  X(var, std::string, emptyText, "EMPTY")    /* the key name of an unassigned binding */    \
  /* The game is not running: start it? And the caption of that question. */                \
  X(var, std::string, notRunningMsg, "GTA: San Andreas is not running!\r\n\r\nWant to start her?") \
  X(var, std::string, runningCaption, "Running GTA: SA")                                    \
  /* The launch finds the game running. */                                                  \
  X(var, std::string, gameRunningMsg, "GTA: San Andreas is already running!")               \
  /* The running game is of another version than the chosen one: nothing goes into it. */  \
  X(var, std::string, wrongVersionMsg,                                                      \
    "The running GTA: San Andreas is not the version chosen in the trainer: nothing is "    \
    "written into it.")                                                                     \
  /* The running game agrees with neither version: nothing goes into it. */                 \
  X(var, std::string, unknownGameMsg,                                                       \
    "The running GTA: San Andreas is neither version 1.0 nor 1.01: nothing is written "     \
    "into it.")                                                                             \
  /* The game folder holds no game: choose another? And the caption of that question. */    \
  X(var, std::string, wrongGtaDirMsg, "Folder of GTA: SA is incorrect!\r\n\r\nWant to specify her?") \
  X(var, std::string, chooseGtaFolderText, "Choice of folder GTA: SA")                      \
  /* The program does not start the game while its list of tracks is half saved: the file */ \
  /* that keeps it so follows. */                                                           \
  X(var, std::string, gameTracksHeldMsg,                                                    \
    "GTA: San Andreas is not started: a save of its list of tracks is not finished, and "  \
    "another program holds this file or it is read-only. Close that program and start the " \
    "game again:")                                                                          \
  X(var, std::string, questionCaption, "Question") /* caption of questions */               \
  X(var, std::string, saveTeleMsg, "Want to save changes in the Teleporter?") /* at exit */ \
  /* The cheat panel's settings page and start-up, the about box and the key dialog. */     \
  X(var, std::string, cantCreateDirText, "Cannot create directory")                         \
  X(var, std::string, selectFolderText, "Select folder") /* title of the folder pickers */  \
  X(var, std::string, bitText, "Bit:")          /* the screenshot setting of bmp */         \
  X(var, std::string, qualityText, "Quality:")  /* the screenshot setting of jpg */         \
  X(var, std::string, settingsOpenText, "Settings >>>")  /* the page is folded */           \
  X(var, std::string, settingsCloseText, "Settings <<<") /* the page is open */             \
  X(var, std::string, authorText, "Author:")    /* about box labels */                      \
  X(var, std::string, siteText, "Site:")                                                    \
  X(var, std::string, keyUsedMsg, "already used. Replace?") /* key dialog conflict */       \
  X(var, std::string, enterAllMsg, "Enter name, x, y, z!") /* teleporter add, change */    \
  X(var, std::string, enterXyzMsg, "Enter x, y, z!")       /* teleporter apply */           \
  /* A settings or hotkey file that could not be read at start, at the first write over it. */ \
  X(var, std::string, unreadAtStartMsg,                                                     \
    "The file could not be read at start (another program held it open), so this run "     \
    "began with the defaults. Its changes are not saved, and the file keeps your settings:") \
  /* The tool windows. */                                                                   \
  X(var, std::string, teleCaption, "Teleporter")                                            \
  X(var, std::string, notAdmissibleText, "Not admissible") /* a field holding no number */  \
  X(var, std::string, saveChangesMsg, "Save changes")      /* "?" appended */               \
  X(var, std::string, unknownCarMsg, "Unknown car:")                                        \
  /* The garage editor's failures: the game's slots, a file of no garages, the game gone. */ \
  X(var, std::string, garageReadFailedMsg, "The garage could not be read from the game!")   \
  X(var, std::string, garageWriteFailedMsg, "The garage could not be written into the game!") \
  X(var, std::string, garageFileRefusedMsg, "The file holds no garages:")                   \
  X(var, std::string, gameClosedMsg, "GTA: San Andreas was closed, the garages are not done!") \
  X(var, std::string, totalText, "Total: ")     /* playlist status prefixes */              \
  X(var, std::string, selectedText, "Selected: ")                                           \
  X(var, std::string, warningCaption, "Warning") /* playlist warnings */                    \
  X(var, std::string, restartMsg,                                                           \
    "That changes have come into force it is necessary to restart GTA!")                    \
  X(var, std::string, mediaScanMsg, "Switch off in GTA option \"Automatic media scan\"!")   \
  /* A track's path has characters the code page lacks: the list is not saved. */           \
  X(var, std::string, unheldTrackMsg,                                                       \
    "The list is not saved: the path of this track has characters that the system's code "  \
    "page lacks:")                                                                          \
  /* Another list of the folder, whose save is not finished, follows: its Open finishes it. */ \
  X(var, std::string, otherSaveMsg,                                                         \
    "The list is not saved: a save of another list of this folder is not finished (the "   \
    "two share the file sa-utrax.dat). Open that list first, which finishes its save:")    \
  /* The file chosen in the Open dialog is no list: its index is missing or does not fit. */ \
  X(var, std::string, notAListMsg,                                                          \
    "The file is not a list of tracks: there is no sa-utrax.dat beside it, or one that "   \
    "does not fit it:")                                                                     \
  X(var, std::string, coachText, "Coach")        /* train dialog node names */              \
  X(var, std::string, locoText, "Locomotive")                                               \
  X(var, std::string, freightText, "Freight train ")                                        \
  X(var, std::string, passengerText, "Passenger train ")                                    \
  X(var, std::string, tramText, "Tram ")
QUARNEL_UNIT_STATE(TextsUnit, QUARNEL_TEXTS_STATE);
extern TextsUnit textsUnit;
#define QUARNEL_TEXTS_NAME(access, type, name, ...) inline auto& name = textsUnit.name;
QUARNEL_TEXTS_STATE(QUARNEL_TEXTS_NAME)
#undef QUARNEL_TEXTS_NAME

}  // namespace quarnel
