file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/tamberlo bin/tamberlo-convert share/applications/tamberlo.desktop
             share/icons/hicolor/scalable/apps/tamberlo.svg
             share/icons/hicolor/128x128/apps/tamberlo.png
             share/icons/hicolor/48x48/apps/tamberlo.png
             share/tamberlo/odia-words.lex)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# Whole lines of the entry; ";" ends a value there, and CMake would take it for a list separator.
file(READ "${PREFIX}/share/applications/tamberlo.desktop" entry)
string(REPLACE ";" "|" entry "\n${entry}")
foreach(line "Type=Application" "Name=Tamberlo" "Exec=tamberlo %F" "MimeType=text/plain|" "Icon=tamberlo")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

file(WRITE "${PREFIX}/sample.txt" "eThaare lekhantu\n")
execute_process(COMMAND "${PREFIX}/bin/tamberlo-convert" --hex "${PREFIX}/sample.txt"
                RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "48 57 D0 D2 65 20 D2 6D 4D AB CA\n")
  message(FATAL_ERROR "the installed converter gave ${result}: '${output}'")
endif()

# The installed converter finds the installed lexicon.
file(WRITE "${PREFIX}/words.txt" "o.Diaa\n")
execute_process(COMMAND "${PREFIX}/bin/tamberlo-convert" --suggest --count 1 "${PREFIX}/words.txt"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "ଓଡ଼ିଆ\n")
  message(FATAL_ERROR "the installed converter's suggestions gave ${result}: '${output}' ${errors}")
endif()
