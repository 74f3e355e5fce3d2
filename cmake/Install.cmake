# SPDX-License-Identifier: MIT
# The program and its help file live in one folder, in the build tree (build/app) as after
# `cmake --install`; the command gml-kavel on the PATH starts it from there. The sample report
# with its GML file lies beside the program in the build tree; an install puts it into the
# shared data folder, from where the user copies it into a folder of their own (the program
# writes its files beside the report).
include(GNUInstallDirs)

set(GK_SAMPLE_FILES ${CMAKE_SOURCE_DIR}/samples/Obreb_0012_Przyklad.csv
                    ${CMAKE_SOURCE_DIR}/samples/Obreb_0012_Przyklad.gml)
foreach(sample ${GK_SAMPLE_FILES})
  get_filename_component(name ${sample} NAME)
  configure_file(${sample} ${CMAKE_BINARY_DIR}/app/${name} COPYONLY)
endforeach()

if(TARGET GML_Kavel)
  set(GK_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/gml-kavel)
  install(TARGETS GML_Kavel RUNTIME DESTINATION ${GK_PROGRAM_DIR})
  install(FILES ${CMAKE_BINARY_DIR}/app/GML_Kavel.chm DESTINATION ${GK_PROGRAM_DIR})

  # The command finds the program by the way from its own folder to the program's, so the
  # install can be moved to another prefix.
  file(RELATIVE_PATH GK_BIN_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/gml-kavel)
  configure_file(${CMAKE_SOURCE_DIR}/app/gml-kavel.in ${CMAKE_BINARY_DIR}/gml-kavel @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/gml-kavel DESTINATION ${CMAKE_INSTALL_BINDIR})

  install(FILES ${CMAKE_SOURCE_DIR}/app/gml-kavel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/app/gml-kavel.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gml-kavel)
  install(FILES ${GK_SAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/gml-kavel)
endif()
