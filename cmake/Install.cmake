# What `cmake --install` lays out, and the Debian package that `cpack` makes of it:
#
#   bin/dunmarrow                        a link to the program
#   libexec/dunmarrow/dunmarrow          the program, which finds Data beside itself
#   libexec/dunmarrow/Data               a link to share/dunmarrow/Data
#   share/applications, share/metainfo, share/icons   the desktop entry, the AppStream data and the icon
#
# The game writes only in its storage directory, so the installed files may be read-only.
include(GNUInstallDirs)

set(DUNMARROW_ID "invalid.dunmarrow.Dunmarrow")
set(program_folder ${CMAKE_INSTALL_LIBEXECDIR}/dunmarrow)
set(data_folder ${CMAKE_INSTALL_DATADIR}/dunmarrow)
set(links ${PROJECT_BINARY_DIR}/install-links)

install(TARGETS dunmarrow RUNTIME DESTINATION ${program_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/Data DESTINATION ${data_folder})

# Relative links, so that the tree works wherever it is unpacked.
file(MAKE_DIRECTORY ${links}/bin ${links}/program)
cmake_path(RELATIVE_PATH program_folder BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE to_program)
cmake_path(RELATIVE_PATH data_folder BASE_DIRECTORY ${program_folder} OUTPUT_VARIABLE to_data)
file(CREATE_LINK ${to_program}/dunmarrow ${links}/bin/dunmarrow SYMBOLIC)
file(CREATE_LINK ${to_data}/Data ${links}/program/Data SYMBOLIC)
install(FILES ${links}/bin/dunmarrow DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${links}/program/Data DESTINATION ${program_folder})

configure_file(packaging/dunmarrow.desktop.in ${links}/${DUNMARROW_ID}.desktop @ONLY)
configure_file(packaging/dunmarrow.metainfo.xml.in ${links}/${DUNMARROW_ID}.metainfo.xml @ONLY)
install(FILES ${links}/${DUNMARROW_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${links}/${DUNMARROW_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES art/rendered/desktop/AppIcon_icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${DUNMARROW_ID}.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dunmarrow)
set(CPACK_PACKAGE_VENDOR "The Dunmarrow developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Point-and-click escape from a stone prison")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Dunmarrow developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time rather than linked: the fonts that the texts need, the drivers that draw without a graphics
# card, and the opener of links and videos.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-noto-cjk, libgl1-mesa-dri, xdg-utils")
include(CPack)
