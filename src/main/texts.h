// Language texts that several windows show. The language switch sets them; until it runs
// they hold the English texts.
#pragma once

#include <string>

#include "main/unitstate.h"

namespace quarnel {

#define QUARNEL_TEXTS_STATE(X)                                                           \
  X(var, std::string, errorCaption, "Error") /* caption of error boxes */                \
  X(var, std::string, emptyText, "EMPTY")    /* the key name of an unassigned binding */ \
  /* The game is not running: start it? And the caption of that question. */             \
  X(hidden, std::string, notRunningMsg,                                                  \
    "GTA: San Andreas is not running!\r\n\r\nWant to start her?")                        \
  X(hidden, std::string, runningCaption, "Running GTA: SA")                              \
  /* The launch finds the game running. */                                               \
  X(hidden, std::string, gameRunningMsg, "GTA: San Andreas is already running!")         \
  /* The game folder holds no game: choose another? And the caption of that question. */ \
  X(hidden, std::string, wrongGtaDirMsg,                                                 \
    "Folder of GTA: SA is incorrect!\r\n\r\nWant to specify her?")                       \
  X(hidden, std::string, chooseGtaFolderText, "Choice of folder GTA: SA")                \
  X(hidden, std::string, questionCaption, "Question") /* caption of questions */         \
  /* Unsaved teleporter points at exit. */                                               \
  X(hidden, std::string, saveTeleMsg, "Want to save changes in the Teleporter?")
QUARNEL_UNIT_STATE(TextsUnit, QUARNEL_TEXTS_STATE);
extern TextsUnit textsUnit;
#define QUARNEL_TEXTS_NAME(access, type, name, ...) inline auto& name = textsUnit.name;
QUARNEL_TEXTS_STATE(QUARNEL_TEXTS_NAME)
#undef QUARNEL_TEXTS_NAME

}  // namespace quarnel
