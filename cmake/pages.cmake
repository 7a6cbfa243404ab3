# The page bundles (web/ -> ui/app.js, ...) and the embedded asset table made from ui/.
set(PELICORVA_UI_DIR ${CMAKE_SOURCE_DIR}/ui)
set(PELICORVA_PAGE_BUNDLES app.js app.css bridge.js pwa.js sw.js)
set(PELICORVA_BUNDLE_OUTPUTS "")

option(PELICORVA_BUNDLE_PAGES "Bundle web/ into ui/ before embedding (needs npm ci)" ON)
if(PELICORVA_BUNDLE_PAGES AND EXISTS ${CMAKE_SOURCE_DIR}/web/build.mjs)
  find_program(NODE node REQUIRED)
  file(GLOB_RECURSE PELICORVA_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  set(PELICORVA_BUNDLE_STAMP ${PELICORVA_GENERATED}/web-bundle.stamp)
  add_custom_command(
    OUTPUT ${PELICORVA_BUNDLE_STAMP}
    COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/web/build.mjs
    COMMAND ${CMAKE_COMMAND} -E touch ${PELICORVA_BUNDLE_STAMP}
    DEPENDS ${PELICORVA_WEB_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Bundling the portal pages"
    VERBATIM)
  list(APPEND PELICORVA_BUNDLE_OUTPUTS ${PELICORVA_BUNDLE_STAMP})
endif()
add_custom_target(pelicorva_pages DEPENDS ${PELICORVA_BUNDLE_OUTPUTS})

add_executable(embed_assets ${CMAKE_SOURCE_DIR}/tools/embed-assets/embed_assets.cpp)
target_link_libraries(embed_assets PRIVATE PkgConfig::BROTLI)

file(GLOB_RECURSE PELICORVA_UI_FILES CONFIGURE_DEPENDS ${PELICORVA_UI_DIR}/*)
set(PELICORVA_ASSET_OUTPUTS ${PELICORVA_GENERATED}/assets/assets_index.cpp ${PELICORVA_GENERATED}/assets/assets_blob.S)
add_custom_command(
  OUTPUT ${PELICORVA_ASSET_OUTPUTS} ${PELICORVA_GENERATED}/assets/assets.bin
  COMMAND embed_assets ${PELICORVA_GENERATED}/assets ${PELICORVA_UI_DIR}
  DEPENDS embed_assets ${PELICORVA_UI_FILES} ${PELICORVA_BUNDLE_OUTPUTS}
  COMMENT "Compressing the embedded pages and media"
  VERBATIM)
set_source_files_properties(${PELICORVA_GENERATED}/assets/assets_blob.S PROPERTIES
  OBJECT_DEPENDS ${PELICORVA_GENERATED}/assets/assets.bin)
