# Laid out as Debian has games. The game looks for ../share/corvie/assets from where it stands, so an installed tree can
# be moved.
install(TARGETS corvie DESTINATION games)
install(DIRECTORY assets DESTINATION share/corvie)
install(FILES packaging/corvie.desktop DESTINATION share/applications)
install(FILES assets/sprites/frontend/sprIcon.png DESTINATION share/icons/hicolor/64x64/apps RENAME corvie.png)

# Gzipped as Debian wants them, and with no name or time in them, so that the package is the same on each build.
foreach(text changelog corvie.6)
  execute_process(COMMAND gzip -9n INPUT_FILE ${PROJECT_SOURCE_DIR}/packaging/${text}
                  OUTPUT_FILE ${PROJECT_BINARY_DIR}/${text}.gz COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/${text})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/corvie.6.gz DESTINATION share/man/man6)
# The README there is for a player; README.md speaks of the checkout.
install(FILES packaging/README packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/corvie)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# The project has no address of its own yet; .invalid is a name that no mail can ever go to.
set(CPACK_PACKAGE_CONTACT "The Corvie team <team@corvie.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "horror role-playing game in a starving underworld")
# In lines of at most 80 letters, as Debian would have them.
set(CPACK_PACKAGE_DESCRIPTION [[
A girl follows a crow over the edge of a hill, and lands in a kingdom that has
not eaten for years. Everyone there is very polite about it.

Corvie is a short horror role-playing game: two areas to walk through, and
turn-based battles in which you dodge with your own heart. Nobody has to die.
Whom you spare and whom you kill decides which of three routes the story
takes.

It shows blood and gore, disturbing images, depressing themes and flashing
lights.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
