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
target_link_libraries(render_art PRIVATE vantry_engine Qt6::Gui Qt6::Svg)
vantry_warnings(render_art)
endif()

# Every picture file, by the names under which assets/asset_paths.cpp embeds them.
function(vantry_numbered_pictures out stem first last width suffix)
  set(names ${${out}})
  foreach(n RANGE ${first} ${last})
    string(LENGTH "${n}" digits)
    set(number "${n}")
    while(digits LESS width)
      string(PREPEND number "0")
      math(EXPR digits "${digits} + 1")
    endwhile()
    list(APPEND names ${stem}_${number}${suffix})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

set(art_names
  icon.ico about_icon.bmp cabinet.jpg last_bet.bmp this_win.bmp
  face_coins.jpg face_double_up.jpg face_take_win.jpg
  gamble_panel.jpg face_red.jpg face_black.jpg face_gamble_take_win.jpg banner_win.jpg banner_lose.jpg
  blank_cell.bmp card_joker.jpg paytable.jpg)
vantry_numbered_pictures(art_names strip 1 5 1 .jpg)
foreach(lines 1 5 10 15 20)
  list(APPEND art_names face_play_${lines}.jpg)
endforeach()
foreach(coins 1 2 3 5 10 20)
  list(APPEND art_names face_bet_${coins}.jpg)
endforeach()
vantry_numbered_pictures(art_names badge_on 1 20 2 .bmp)
vantry_numbered_pictures(art_names badge_off 1 20 2 .bmp)
vantry_numbered_pictures(art_names scatter 1 12 2 .bmp)
vantry_numbered_pictures(art_names wild 1 8 2 .bmp)
foreach(sign x2 x3 x5 x10)
  vantry_numbered_pictures(art_names multiplier_${sign} 1 4 1 .bmp)
endforeach()
foreach(suit hearts clubs diamonds spades)
  list(APPEND art_names card_ace_${suit}.jpg suit_${suit}.jpg)
endforeach()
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
