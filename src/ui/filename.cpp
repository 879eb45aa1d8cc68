/*
 * Takes a Windows file name apart at its last separator into the lower-case extension or the
 * folder.
 */
#include "ui/filename.h"

#include "platform/utf8.h"

namespace ui {

std::string lowerExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t separator = fileName.find_last_of("\\/:");
  // A dot before the last separator is in a folder name, so "C:\a.b\file" has no extension.
  if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator))
    return {};
  return plat::asciiLower(fileName.substr(dot));
}

std::string folderOf(std::string_view fileName) {
  const std::size_t separator = fileName.find_last_of("\\/");
  return separator == std::string_view::npos ? std::string()
                                             : std::string(fileName.substr(0, separator + 1));
}

}  // namespace ui
