# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks what a packager and a user rely on: every
# file in the install manifest, the command that finds the program from its own folder, the
# sample apart from the program.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(STRINGS "${BINARY_DIR}/install_manifest.txt" manifest)
foreach(wanted "/bin/gml-kavel$" "/gml-kavel/GML_Kavel$" "/gml-kavel/GML_Kavel.chm$"
        "/share/applications/gml-kavel.desktop$" "/share/icons/hicolor/scalable/apps/gml-kavel.svg$"
        "/share/doc/gml-kavel/LICENSE$" "/share/gml-kavel/Obreb_0012_Przyklad.csv$"
        "/share/gml-kavel/Obreb_0012_Przyklad.gml$")
  set(found "")
  foreach(entry ${manifest})
    if(entry MATCHES "${wanted}" AND EXISTS "${entry}")
      set(found "${entry}")
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "not installed: ${wanted}")
  endif()
endforeach()

# The command goes from its own folder to the program's, where the help file lies too.
file(READ "${PREFIX}/bin/gml-kavel" command)
if(NOT command MATCHES "cd \"\\$bin/([^\"]+)\"")
  message(FATAL_ERROR "gml-kavel names no program folder")
endif()
set(program_dir "${PREFIX}/bin/${CMAKE_MATCH_1}")
if(NOT EXISTS "${program_dir}/GML_Kavel" OR NOT EXISTS "${program_dir}/GML_Kavel.chm")
  message(FATAL_ERROR "gml-kavel does not lead to the program: ${program_dir}")
endif()
file(GLOB beside_program "${program_dir}/*.csv")
if(beside_program)
  message(FATAL_ERROR "the sample lies beside the program: ${beside_program}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
