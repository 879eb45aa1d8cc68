// The parts of a Windows file name that the windows take apart: the extension a file is
// recognised by, the folder a file dialog starts in the next time.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// The extension in lower case, from the last dot after the last separator (backslash, slash
// or a drive's colon): ".gtf2" of "C:\Lists\Home.GTF2"; empty without one.
std::string lowerExtension(std::string_view fileName);

// The folder, up to and including the last backslash or slash; empty without one.
std::string folderOf(std::string_view fileName);

}  // namespace ui
