# `cmake --install build --prefix DIR` puts the program in DIR/bin, with its menu entry, icons,
# software-centre metadata, manual page, copyright and changelog under DIR/share; `cpack -G DEB` in the build folder makes
# the Debian package of all that, its dependencies read off the binary by dpkg-shlibdeps. The
# Windows build makes its installer from the same install rules (scripts/build-windows.sh).
include(GNUInstallDirs)
set(FOUNTAIN_VERSION ${PROJECT_VERSION})
install(TARGETS fountain RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The icon's drawing as Windows takes it (tools/make_icon.py draws it with the others).
set(FOUNTAIN_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/fountain.ico)
if(WIN32)
  # The program's icon and version as resources of fountain.exe (windres), which Explorer, the
  # title bar and the task bar show, and its manifest, which Windows reads before it runs it.
  enable_language(RC)
  set(FOUNTAIN_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/fountain.manifest)
  configure_file(packaging/fountain.rc.in fountain.rc @ONLY)
  target_sources(fountain PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/fountain.rc)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/fountain.rc APPEND PROPERTY OBJECT_DEPENDS
    ${FOUNTAIN_ICON} ${FOUNTAIN_MANIFEST})
  install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
  # The installer's description for wixl, which takes the files `cmake --install` puts in
  # install/; the portable zip comes from `cpack -G ZIP`, of the same files.
  configure_file(packaging/fountain.wxs.in fountain.wxs @ONLY)
  configure_file(${FOUNTAIN_ICON} fountain.ico COPYONLY)
else()
  # The menu entry and the software centres' description of the program, both named by its
  # AppStream id.
  install(FILES packaging/org.example.fountain.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/org.example.fountain.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES packaging/icons/fountain-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME fountain.png)
  endforeach()
  # Compressed as Debian keeps them: best compression, no name or time stamp inside.
  configure_file(packaging/changelog.in changelog @ONLY)
  add_custom_command(OUTPUT fountain.1.gz changelog.gz
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/packaging/fountain.1 > fountain.1.gz
    COMMAND gzip -9nc changelog > changelog.gz
    DEPENDS packaging/fountain.1 ${CMAKE_CURRENT_BINARY_DIR}/changelog)
  add_custom_target(compressed_documents ALL DEPENDS fountain.1.gz changelog.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/fountain.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fountain)
endif()
set(CPACK_PACKAGE_NAME fountain)
set(CPACK_PACKAGE_VERSION ${FOUNTAIN_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "particle fountain in an OpenGL window")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "White discs spray upward from near the bottom centre of a 1280 x 720
window, with the frame rate and the particle count in the corner. F switches
to full screen and back; Escape quits.")
set(CPACK_PACKAGE_CONTACT "${FOUNTAIN_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Mesa's drivers are loaded at run time, so no library dependency names them: GL's, and on
# Wayland EGL's, with libdecor's plugin, which draws the window's title bar and close box where
# the compositor draws none (GNOME's).
if("sdl" IN_LIST FOUNTAIN_WINDOW_LAYERS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libegl-mesa0, libdecor-0-plugin-1-cairo")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri")
endif()
include(CPack)

