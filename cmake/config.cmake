# The application configuration, compiled into the program: identity, window `main`, update settings,
# permission manifest and capability, and the application icon.
execute_process(
  COMMAND base64 -w0 ${CMAKE_SOURCE_DIR}/config/update-key.pub
  OUTPUT_VARIABLE PELICORVA_UPDATE_PUBKEY OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/update-key.pub)
# A minisign public-key file (comment line and key line) is 152 characters once in base64.
string(LENGTH "${PELICORVA_UPDATE_PUBKEY}" pubkey_length)
if(NOT pubkey_length EQUAL 152)
  message(FATAL_ERROR "config/update-key.pub is not a minisign public-key file (${pubkey_length} base64 characters)")
endif()

set(PELICORVA_CONFIG_DIR ${PELICORVA_GENERATED}/config)
configure_file(${CMAKE_SOURCE_DIR}/config/app.json.in ${PELICORVA_CONFIG_DIR}/app.json @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/config/capability.json.in ${PELICORVA_CONFIG_DIR}/capability.json @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/config/permissions.json ${PELICORVA_CONFIG_DIR}/permissions.json COPYONLY)
file(WRITE ${PELICORVA_CONFIG_DIR}/portal_host.txt "${PELICORVA_PORTAL_HOST}")

set(PELICORVA_ICON ${CMAKE_SOURCE_DIR}/icons/64x64.png)
if(NOT EXISTS ${PELICORVA_ICON})
  set(PELICORVA_ICON ${PELICORVA_CONFIG_DIR}/no-icon.bin)
  file(WRITE ${PELICORVA_ICON} "")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/config_blob.S.in ${PELICORVA_CONFIG_DIR}/config_blob.S @ONLY)
set_source_files_properties(${PELICORVA_CONFIG_DIR}/config_blob.S PROPERTIES OBJECT_DEPENDS
  "${PELICORVA_CONFIG_DIR}/app.json;${PELICORVA_CONFIG_DIR}/capability.json;${PELICORVA_CONFIG_DIR}/permissions.json;${PELICORVA_ICON}")
