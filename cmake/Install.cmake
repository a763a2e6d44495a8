# What `cmake --install` puts under the prefix. The program finds its library and its pack from where it stands.
set_target_properties(vellory PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/vellory")
install(TARGETS vellory RUNTIME DESTINATION bin)
install(TARGETS game LIBRARY DESTINATION lib/vellory)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/ DESTINATION share/vellory PATTERN ".*" EXCLUDE)
install(FILES packaging/vellory.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/resources/appIcon.png DESTINATION share/pixmaps RENAME vellory.png)
