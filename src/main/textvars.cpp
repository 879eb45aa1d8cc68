#include "main/textvars.h"

#include <algorithm>
#include <array>

#include "main/texts.h"

namespace quarnel {

namespace {

const std::array<TextVariable, 34> kVariables = {{
    {"errorCaption", &errorCaption},
    {"emptyText", &emptyText},
    {"notRunningMsg", &notRunningMsg},
    {"runningCaption", &runningCaption},
    {"gameRunningMsg", &gameRunningMsg},
    {"wrongGtaDirMsg", &wrongGtaDirMsg},
    {"chooseGtaFolderText", &chooseGtaFolderText},
    {"questionCaption", &questionCaption},
    {"saveTeleMsg", &saveTeleMsg},
    {"cantCreateDirText", &cantCreateDirText},
    {"selectFolderText", &selectFolderText},
    {"bitText", &bitText},
    {"qualityText", &qualityText},
    {"settingsOpenText", &settingsOpenText},
    {"settingsCloseText", &settingsCloseText},
    {"authorText", &authorText},
    {"siteText", &siteText},
    {"keyUsedMsg", &keyUsedMsg},
    {"enterAllMsg", &enterAllMsg},
    {"enterXyzMsg", &enterXyzMsg},
    {"teleCaption", &teleCaption},
    {"notAdmissibleText", &notAdmissibleText},
    {"saveChangesMsg", &saveChangesMsg},
    {"unknownCarMsg", &unknownCarMsg},
    {"totalText", &totalText},
    {"selectedText", &selectedText},
    {"warningCaption", &warningCaption},
    {"restartMsg", &restartMsg},
    {"mediaScanMsg", &mediaScanMsg},
    {"coachText", &coachText},
    {"locoText", &locoText},
    {"freightText", &freightText},
    {"passengerText", &passengerText},
    {"tramText", &tramText},
}};

}  // namespace

std::span<const TextVariable> textVariables() { return kVariables; }

std::string* findTextVariable(std::string_view name) {
  auto it = std::find_if(kVariables.begin(), kVariables.end(),
                         [&](const TextVariable& v) { return v.name == name; });
  return it == kVariables.end() ? nullptr : it->value;
}

}  // namespace quarnel
