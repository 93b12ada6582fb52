# The game's pictures: render_art draws them from the SVG sources in svg/ at
# build time, at their exact pixel sizes and file formats.
set(VANTRY_ART_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VANTRY_PICTURES_DIR ${VANTRY_GENERATED_ASSETS}/pictures)

if(NOT VANTRY_PREGENERATED_ASSETS)
add_executable(render_art
  ${VANTRY_ART_DIR}/render_art/main.cpp
  ${VANTRY_ART_DIR}/render_art/svg_sources.cpp
  ${VANTRY_ART_DIR}/render_art/svg_text.cpp
  ${VANTRY_ART_DIR}/render_art/svg_shapes.cpp
  ${VANTRY_ART_DIR}/render_art/canvas.cpp
  ${VANTRY_ART_DIR}/render_art/picture_writers.cpp
  ${VANTRY_ART_DIR}/render_art/icon_writer.cpp
  ${VANTRY_ART_DIR}/render_art/symbol_art.cpp
  ${VANTRY_ART_DIR}/render_art/strip_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/cabinet_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/button_art.cpp
  ${VANTRY_ART_DIR}/render_art/button_faces.cpp
  ${VANTRY_ART_DIR}/render_art/gamble_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/badge_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/scatter_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/wild_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/card_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/pay_table_picture.cpp
  ${VANTRY_ART_DIR}/render_art/icon_pictures.cpp
  ${VANTRY_ART_DIR}/render_art/contact_sheet.cpp
  # The file names come from the same functions the game loads them by.
  ${VANTRY_ART_DIR}/../asset_paths.cpp)
target_include_directories(render_art PRIVATE ${VANTRY_ART_DIR}/render_art ${VANTRY_ART_DIR}/..)
target_link_libraries(render_art PRIVATE vantry_engine vantry_checks Qt6::Gui Qt6::Svg)
vantry_warnings(render_art)
endif()

# Every picture file: the quoted names of assets/picture_names.h, in their
# order there (the order of the embedded resources).
set(VANTRY_PICTURE_NAMES ${VANTRY_ART_DIR}/../picture_names.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VANTRY_PICTURE_NAMES})
file(READ ${VANTRY_PICTURE_NAMES} picture_names_source)
string(REGEX MATCHALL "\"[^\"]+\"" art_names "${picture_names_source}")
list(TRANSFORM art_names REPLACE "\"" "")
list(TRANSFORM art_names PREPEND ${VANTRY_PICTURES_DIR}/ OUTPUT_VARIABLE VANTRY_ART_FILES)

if(NOT VANTRY_PREGENERATED_ASSETS)
file(GLOB art_sources CONFIGURE_DEPENDS ${VANTRY_ART_DIR}/svg/*.svg)
add_custom_command(
  OUTPUT ${VANTRY_ART_FILES}
  COMMAND render_art ${VANTRY_ART_DIR}/svg ${VANTRY_PICTURES_DIR}
  DEPENDS render_art ${art_sources}
  COMMENT "Rendering the game's pictures"
  VERBATIM)
add_custom_target(vantry_art DEPENDS ${VANTRY_ART_FILES})

# A sheet of every picture, for looking the artwork over: build vantry_art_sheet.
add_custom_target(vantry_art_sheet
  COMMAND render_art ${VANTRY_ART_DIR}/svg ${CMAKE_CURRENT_BINARY_DIR}/art_sheet --contact-sheet
          ${CMAKE_BINARY_DIR}/art_contact_sheet.png
  DEPENDS render_art ${art_sources}
  VERBATIM)
endif()
