# `cmake --install` and the .deb: the game, its levels, a menu entry with its icons, the AppStream
# metainfo, the man page and the changelog, in the places GNUInstallDirs names.

install(TARGETS wallop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed game finds these relative to its own binary (app/content/LevelsFolder.cpp).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/levels DESTINATION ${CMAKE_INSTALL_DATADIR}/wallop)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.wallop.wallop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.wallop.wallop.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/wallop.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# No LICENSE is installed: the owner has not chosen a licence yet.

# The icon in the icon theme's sizes, drawn by the same tool as the web app's.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(icon_files)
  foreach(size 16 24 32 48 64 128 256 512)
    list(APPEND icon_files ${icons}/${size}x${size}/apps/wallop.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
                     COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web_icon.py --hicolor ${icons}
                     DEPENDS ${PROJECT_SOURCE_DIR}/tools/web_icon.py
                     COMMENT "Drawing the desktop icons")
  add_custom_target(wallop_icons ALL DEPENDS ${icon_files})
  install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
else()
  message(WARNING "No python3: the desktop icons are not drawn and not installed")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wallop)
set(CPACK_PACKAGE_VENDOR "Wallop developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D arcade game: knock the bricks off the wall before the bot does")
set(CPACK_PACKAGE_DESCRIPTION "You and a bot throw balls at a wall of pixel-art bricks: a fast ball knocks \
loose the bricks along its path and every brick counts for its thrower; a ball through the basket scores; more \
bricks, or enough baskets, wins the level. Drag anywhere to aim; time slows down while you aim.")
set(CPACK_PACKAGE_CONTACT "Wallop developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time rather than linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
