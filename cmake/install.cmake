# Installing the game (cmake --install, and dh_auto_install for the Debian packages of debian/).
#
# Installed layout, relative to the prefix (the folders come from cmake/install_dirs.cmake):
#   bin/cosmolark                                 the program
#   <libdir>/cosmolark/libcosmolark_sound.so      the sound output module, loaded at the first cue
#   <libdir>/cosmolark/libcosmolark_speech.so     the reading-aloud module, loaded at the first
#                                                 reading
#   share/cosmolark/                              the content (installed by data/CMakeLists.txt)
#   share/applications/<app id>.desktop           the menu entry
#   share/icons/hicolor/*/apps/<app id>.*         the icon, at every size and scalable
#   share/metainfo/<app id>.metainfo.xml          the software centres' description
#   share/doc/cosmolark/screenshots/              the screenshot the metainfo shows
#   share/man/man6/cosmolark.6                    the manual page
# The program finds its content and its modules relative to its own folder, so a relocated
# installation works, and keeps the player file in the player's own data folder.

# The program looks for the installed folders relative to its own.
set(bin_folder ${CMAKE_INSTALL_FULL_BINDIR})
file(RELATIVE_PATH content_from_bin ${bin_folder}
    ${CMAKE_INSTALL_PREFIX}/${COSMOLARK_INSTALL_CONTENT_DIR})
file(RELATIVE_PATH modules_from_bin ${bin_folder}
    ${CMAKE_INSTALL_PREFIX}/${COSMOLARK_INSTALL_MODULE_DIR})
target_compile_definitions(cosmolark_qt PRIVATE
    COSMOLARK_INSTALLED_CONTENT="${content_from_bin}"
    COSMOLARK_INSTALLED_MODULES="${modules_from_bin}")

install(TARGETS cosmolark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Modules the program opens itself: no soname, no ldconfig, no RUNPATH (their libraries are the
# system's).
install(TARGETS cosmolark_sound LIBRARY DESTINATION ${COSMOLARK_INSTALL_MODULE_DIR})
if(TARGET cosmolark_speech)
    install(TARGETS cosmolark_speech LIBRARY DESTINATION ${COSMOLARK_INSTALL_MODULE_DIR})
endif()

install(FILES packaging/${COSMOLARK_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/cosmolark.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The software centres' screenshot: a round of the matching game, taken by the driver and
# installed with the game; the metainfo names the address where the same file is published
# (AppStream accepts only web addresses there).
set(SCREENSHOT_WIDTH 782)
set(SCREENSHOT_HEIGHT 536)
set(SCREENSHOT_NAME matching-game.png)
set(screenshot_destination ${CMAKE_INSTALL_DATADIR}/doc/cosmolark/screenshots)
set(SCREENSHOT_INSTALLED ${CMAKE_INSTALL_FULL_DATADIR}/doc/cosmolark/screenshots/${SCREENSHOT_NAME})
configure_file(packaging/${COSMOLARK_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${COSMOLARK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${COSMOLARK_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(TARGET make-pictures)
    # The hicolor theme's sizes, from the smallest menus to large displays.
    set(icon_sizes 16 24 32 48 64 128 256 512)
    set(icon_folder ${CMAKE_BINARY_DIR}/icons)
    set(icon_outputs ${icon_folder}/scalable/apps/${COSMOLARK_APP_ID}.svg)
    foreach(size IN LISTS icon_sizes)
        list(APPEND icon_outputs ${icon_folder}/${size}x${size}/apps/${COSMOLARK_APP_ID}.png)
    endforeach()
    add_custom_command(OUTPUT ${icon_outputs}
        COMMAND make-pictures --icon ${icon_folder} ${COSMOLARK_APP_ID} ${icon_sizes}
        DEPENDS make-pictures
        COMMENT "Painting the program icon"
        VERBATIM)
    add_custom_target(icons ALL DEPENDS ${icon_outputs})
    install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

    # A fresh folder for the driver, so that no player file of a test run shows in the picture.
    set(SCREENSHOT_FILE ${CMAKE_BINARY_DIR}/packaging/${SCREENSHOT_NAME})
    set(screenshot_folder ${CMAKE_BINARY_DIR}/packaging/screenshot-content)
    configure_file(packaging/screenshot.drive.in ${CMAKE_BINARY_DIR}/packaging/screenshot.drive
        @ONLY)
    add_custom_command(OUTPUT ${SCREENSHOT_FILE}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${screenshot_folder}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${COSMOLARK_CONTENT_DIR} ${screenshot_folder}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${screenshot_folder}/cosmolark.txt
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:cosmolark-drive> --dir ${screenshot_folder} --seed 7
            < ${CMAKE_BINARY_DIR}/packaging/screenshot.drive > ${CMAKE_BINARY_DIR}/packaging/screenshot.log
        DEPENDS cosmolark-drive content pictures ${CMAKE_BINARY_DIR}/packaging/screenshot.drive
        COMMENT "Taking the software centres' screenshot"
        VERBATIM)
    add_custom_target(screenshot ALL DEPENDS ${SCREENSHOT_FILE})
    install(FILES ${SCREENSHOT_FILE} DESTINATION ${screenshot_destination})
endif()
