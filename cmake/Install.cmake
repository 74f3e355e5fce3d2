# SPDX-License-Identifier: MIT
# The program, its help file and the sample report with its GML file live in one folder, in the
# build tree (build/app) as after `cmake --install`; a desktop entry starts the program.
set(GK_SAMPLE_FILES ${CMAKE_SOURCE_DIR}/samples/Obreb_0012_Przyklad.csv
                    ${CMAKE_SOURCE_DIR}/samples/Obreb_0012_Przyklad.gml)
foreach(sample ${GK_SAMPLE_FILES})
  get_filename_component(name ${sample} NAME)
  configure_file(${sample} ${CMAKE_BINARY_DIR}/app/${name} COPYONLY)
endforeach()

if(TARGET GML_Kavel)
  set(GK_INSTALL_DIR lib/gml-kavel)
  install(TARGETS GML_Kavel RUNTIME DESTINATION ${GK_INSTALL_DIR})
  install(FILES ${CMAKE_BINARY_DIR}/app/GML_Kavel.chm DESTINATION ${GK_INSTALL_DIR} OPTIONAL)
  install(FILES ${GK_SAMPLE_FILES} DESTINATION ${GK_INSTALL_DIR})
  # The entry names the program by the prefix given at install time (cmake --install --prefix).
  set(GK_DESKTOP_TEMPLATE ${CMAKE_SOURCE_DIR}/app/gml-kavel.desktop.in)
  install(CODE "set(GK_DESKTOP_TEMPLATE \"${GK_DESKTOP_TEMPLATE}\")")
  install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)
endif()
