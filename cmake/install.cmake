# make install and make package: the two programs, the desktop entry, the application icon drawn
# by facegen at each size, the bundled runs and the pilot's guide, installed under a configurable
# prefix and packed for Debian.
include(GNUInstallDirs)

set(TQ5_ICON_SIZES 32 48 64 128 256)
set(TQ5_ICON_DIR ${CMAKE_BINARY_DIR}/generated/icons)
set(TQ5_ICONS)
foreach(size ${TQ5_ICON_SIZES})
  set(icon ${TQ5_ICON_DIR}/${size}/tq5.png)
  # Drawn offscreen; a sanitized facegen is a build step here, not a test of its leaks.
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TQ5_ICON_DIR}/${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:facegen> --icon ${size} ${icon}
    DEPENDS facegen
    COMMENT "Drawing the ${size} px application icon")
  list(APPEND TQ5_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tq5icons ALL DEPENDS ${TQ5_ICONS})

# The window shows the 64 px icon in the title bar and the task bar.
set(TQ5_ICON_CPP ${CMAKE_BINARY_DIR}/generated/icon_png.cpp)
add_custom_command(
  OUTPUT ${TQ5_ICON_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${TQ5_ICON_DIR}/64/tq5.png -DOUTPUT=${TQ5_ICON_CPP}
          -DSYMBOL=IconPng -P ${CMAKE_SOURCE_DIR}/tools/embed.cmake
  DEPENDS ${TQ5_ICON_DIR}/64/tq5.png ${CMAKE_SOURCE_DIR}/tools/embed.cmake
  COMMENT "Embedding the application icon")
target_sources(tq5 PRIVATE ${TQ5_ICON_CPP})

install(TARGETS tq5 tq5-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The runs that come with the simulator, where the window looks for them; the list of bundled runs
# (engine/bundledruns.h) is checked against this folder by test_rundeck.
file(GLOB TQ5_BUNDLED_RUNS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/runs/*.csv)
install(FILES ${TQ5_BUNDLED_RUNS} DESTINATION ${TQ5_RUNS_INSTALL_DIR})
# The pilot's guide and the page of every screen, with every file they link to, kept in the
# source tree's layout under the documentation folder so that each link between them holds there.
set(TQ5_GUIDE_PAGES docs/guide.md docs/screens.md)
set(TQ5_GUIDE_FILES ${TQ5_GUIDE_PAGES})
foreach(page ${TQ5_GUIDE_PAGES})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${page})
  file(READ ${CMAKE_SOURCE_DIR}/${page} text)
  get_filename_component(folder ${page} DIRECTORY)
  # Square brackets would hold a CMake list together, so a link's "](" becomes a word first.
  string(REPLACE "](" " LINK(" text "${text}")
  string(REGEX REPLACE "[][;]" " " text "${text}")
  string(REGEX MATCHALL " LINK\\([^)#: ]+\\)" links "${text}")
  foreach(link ${links})
    string(REGEX REPLACE "^ LINK\\(([^)]+)\\)$" "\\1" target "${link}")
    cmake_path(SET file NORMALIZE "${folder}/${target}")
    list(APPEND TQ5_GUIDE_FILES ${file})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES TQ5_GUIDE_FILES)
foreach(file ${TQ5_GUIDE_FILES})
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${file} DESTINATION ${CMAKE_INSTALL_DOCDIR}/${folder})
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/assets/tq5.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tq5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TQ-5 simulator team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Desktop simulator of the Cirrovane Zenthar TQ-5 aircraft engine instrument")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "One window shows the instrument's face with its LCD, buttons and knob; a slider stands "
       "in for the engine sensor. tq5-script runs the same instrument headless from a script.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt and libjpeg packages the programs link
set(CPACK_STRIP_FILES ON)
include(CPack)
