# The program's layers, each one static library that sees only the headers of the layers it
# may use. src itself is on no include path: every library gets an include root of its own
# under the build tree (build/include/<library>/) holding links to its own headers only, at
# their paths under src, and sees other layers' roots only through the libraries it links.
# So an #include that crosses a forbidden line ("main/main.h" inside src/ui) fails to compile.
#
#   quarnel_layer(<library> HEADERS <glob>... SOURCES <glob>... [EXCLUDE <regex>])
#
# Globs are relative to src and take subfolders too (ui/*.h finds ui/controls/form.h); they
# are re-checked at every build, so new files are picked up without editing CMake. EXCLUDE
# drops the files (headers and sources) whose path under src matches, such as the folders of
# another layer (ui/win32/ is the Win32 view, not the control model).
# A layer without sources gets no library; QUARNEL_LAYER_<library> tells whether it exists.

function(quarnel_glob out)
  cmake_parse_arguments(arg "" "EXCLUDE" "" ${ARGN})
  set(patterns)
  foreach(pattern IN LISTS arg_UNPARSED_ARGUMENTS)
    list(APPEND patterns ${CMAKE_SOURCE_DIR}/src/${pattern})
  endforeach()
  set(files)
  if(patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${patterns})
  endif()
  if(arg_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(quarnel_layer target)
  cmake_parse_arguments(arg "" "EXCLUDE" "HEADERS;SOURCES" ${ARGN})
  quarnel_glob(headers ${arg_HEADERS} EXCLUDE "${arg_EXCLUDE}")
  quarnel_glob(sources ${arg_SOURCES} EXCLUDE "${arg_EXCLUDE}")

  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(header IN LISTS headers)
    get_filename_component(dir ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${header} ${root}/${header} SYMBOLIC)
  endforeach()

  if(NOT sources)
    set(QUARNEL_LAYER_${target} FALSE PARENT_SCOPE)
    return()
  endif()
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/src/)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  set(QUARNEL_LAYER_${target} TRUE PARENT_SCOPE)
endfunction()
