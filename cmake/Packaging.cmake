# The Debian package, made by CPack from the install rules: everything `cmake --install`
# installs, under /usr. Its dependencies come from the binary (dpkg-shlibdeps), and
# SOURCE_DATE_EPOCH, when set, gives every time stamp in it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rivalkit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Rivalkit authors")
set(CPACK_PACKAGE_CONTACT "The Rivalkit authors <rivalkit@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "changes how the computer-driven cars of Need for Speed: Hot Pursuit 2 drive")
set(CPACK_PACKAGE_DESCRIPTION
  "Rivalkit changes the opponents of the racing game Need for Speed:\n\
Hot Pursuit 2: their driving attitude in normal races and in the cop\n\
mode, the attitude and speed of the oncoming traffic, the top speed of\n\
the police helicopter, and the speed factors of each difficulty level.\n\
It reads the game's AI files when it starts and writes them back when\n\
its window is closed; every line it does not manage stays as it was.\n\
It works on games installed under Wine or Proton.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# "games" is for games themselves; this is a tool beside one.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/rivalkit)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (Yes, No, the edit menus) in the desktop's language; and libcrypto, which the
# program loads only when it first takes a hash, so that dpkg-shlibdeps does not see it
# (Ubuntu 24.04 renamed its package libssl3t64).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libssl3 | libssl3t64")
# "Open the game folder" hands the folder to the desktop's file manager through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The files' owner in the package is root, whoever builds it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
