# Where an installation puts the game, relative to the prefix. GNUInstallDirs gives Debian's
# lib/<multiarch triplet> for a /usr prefix, and debhelper passes it explicitly.
#   bin/cosmolark                           the program
#   <libdir>/cosmolark/                     its private modules (sound, reading aloud)
#   share/cosmolark/                        the content: catalogue, essays, pictures, sounds, help
include(GNUInstallDirs)
set(COSMOLARK_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/cosmolark)
set(COSMOLARK_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/cosmolark)
