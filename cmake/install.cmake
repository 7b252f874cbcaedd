# Installing the game (cmake --install) and its Debian package (cpack -G DEB).
#
# Installed layout, relative to the prefix:
#   bin/cosmolark                          the program
#   lib/<app id>/libcosmolark_sound.so     the sound output module, loaded at the first cue
#   lib/<app id>/libcosmolark_speech.so    the reading-aloud module, loaded when speech is first used
#   share/<app id>/                        the content: catalogue, essays, pictures, sounds, help
#   share/applications/<app id>.desktop    the menu entry
#   share/icons/hicolor/*/apps/<app id>.*  the icon
#   share/metainfo/<app id>.metainfo.xml   the software centres' description
#   share/doc/cosmolark/                   copyright, changelog
# The program finds its content at ../share/<app id>/ relative to itself, so a relocated
# installation works, and keeps the player file in the player's own data folder.

set(cosmolark_share share/${COSMOLARK_APP_ID})
set(cosmolark_doc share/doc/cosmolark)

install(TARGETS cosmolark RUNTIME DESTINATION bin)
install(TARGETS cosmolark_sound LIBRARY DESTINATION lib/${COSMOLARK_APP_ID})
if(TARGET cosmolark_speech)
    install(TARGETS cosmolark_speech LIBRARY DESTINATION lib/${COSMOLARK_APP_ID})
endif()
# A player file left in the build's content folder by a test run is never delivered.
install(DIRECTORY ${COSMOLARK_CONTENT_DIR}/ DESTINATION ${cosmolark_share}
    PATTERN cosmolark.txt EXCLUDE)

install(FILES packaging/${COSMOLARK_APP_ID}.desktop DESTINATION share/applications)
# The software centres' screenshot: a round of the matching game, taken by the driver.
set(SCREENSHOT_WIDTH 782)
set(SCREENSHOT_HEIGHT 536)
configure_file(packaging/${COSMOLARK_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${COSMOLARK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${COSMOLARK_APP_ID}.metainfo.xml
    DESTINATION share/metainfo)

if(TARGET make-pictures)
    set(icon_folder ${CMAKE_BINARY_DIR}/icons)
    set(icon_outputs ${icon_folder}/scalable/apps/${COSMOLARK_APP_ID}.svg)
    foreach(size 48 64 128 256)
        list(APPEND icon_outputs ${icon_folder}/${size}x${size}/apps/${COSMOLARK_APP_ID}.png)
    endforeach()
    add_custom_command(OUTPUT ${icon_outputs}
        COMMAND make-pictures --icon ${icon_folder} ${COSMOLARK_APP_ID}
        DEPENDS make-pictures
        COMMENT "Painting the program icon"
        VERBATIM)
    add_custom_target(icons ALL DEPENDS ${icon_outputs})
    install(DIRECTORY ${icon_folder}/ DESTINATION share/icons/hicolor)

    # A fresh folder for the driver, so that no player file of a test run shows in the picture.
    set(SCREENSHOT_FILE ${CMAKE_BINARY_DIR}/packaging/matching-game.png)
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
    install(FILES ${SCREENSHOT_FILE} DESTINATION ${cosmolark_doc}/screenshots)
endif()

# Debian wants the changelog compressed without a time stamp, so that builds are reproducible.
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog})
install(FILES packaging/copyright DESTINATION ${cosmolark_doc})
set(manual ${CMAKE_BINARY_DIR}/packaging/cosmolark.6.gz)
add_custom_command(OUTPUT ${manual}
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/cosmolark.6 > ${manual}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/cosmolark.6
    VERBATIM)
add_custom_target(manual ALL DEPENDS ${manual})
install(FILES ${manual} DESTINATION share/man/man6)
install(FILES ${changelog} DESTINATION ${cosmolark_doc})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cosmolark)
set(CPACK_PACKAGE_VENDOR "The Cosmolark developers")
set(CPACK_PACKAGE_CONTACT "Cosmolark developers <developers@cosmolark.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Beyond the shared libraries: the fonts the windows are drawn with and Qt's audio back end (a
# plugin, so the libraries do not name it). The speech module's flite engine and the speech
# service's client library are shared libraries of the module, found by the package's scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6multimedia6, libflite1, libspeechd2")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "astronomy learning game for children and students")
# CPack indents the lines and marks the empty one as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Cosmolark teaches astronomy with 38 subjects: the planets, comets and
asteroids, the kinds of stars, galaxies and nebulae, gravity, eclipses,
telescopes and space travel.

A player signs in by name, studies each subject with its picture and a
short essay, plays seven levels of a card-matching game against the
clock, or takes a twenty-question test. Every finished game is kept in
a plain text score file in the player's own folder, and a score summary
shows the player's rank from Novice to Einstein.")
include(CPack)
