# The game's 26 built-in sounds: make_sounds synthesises each from its score in scores/ and sox encodes it
# to the stored format. Sets VANTRY_SOUND_FILES to the generated files, one per resource number.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
find_program(SOX_EXECUTABLE sox REQUIRED)

if(NOT VANTRY_PREGENERATED_ASSETS)
file(GLOB MAKE_SOUNDS_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/generator/*.cpp)
add_executable(make_sounds ${MAKE_SOUNDS_SOURCES})
target_compile_features(make_sounds PRIVATE cxx_std_20)
target_link_libraries(make_sounds PRIVATE PkgConfig::SNDFILE)
vantry_warnings(make_sounds)
endif()

set(VANTRY_SOUND_FILES "")
if(NOT VANTRY_PREGENERATED_ASSETS)
  file(MAKE_DIRECTORY ${VANTRY_GENERATED_ASSETS}/WAVE)
endif()

# Adds the rule that makes "RESOURCE_ID_<number>" from scores/<score>.score.
function(vantry_synthesised_sound number score)
  set(output ${VANTRY_GENERATED_ASSETS}/WAVE/RESOURCE_ID_${number})
  set(score_file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scores/${score}.score)
  if(NOT VANTRY_PREGENERATED_ASSETS)
  add_custom_command(OUTPUT ${output}
    COMMAND make_sounds ${SOX_EXECUTABLE} ${score_file} ${number} ${output}
    DEPENDS make_sounds ${score_file}
    COMMENT "Synthesising sound ${number} from ${score}.score"
    VERBATIM)
  endif()
  set(VANTRY_SOUND_FILES ${VANTRY_SOUND_FILES} ${output} PARENT_SCOPE)
endfunction()

# WinSound4 is WinSound3 under a second name: the very same bytes.
function(vantry_copied_sound number original)
  set(output ${VANTRY_GENERATED_ASSETS}/WAVE/RESOURCE_ID_${number})
  set(source ${VANTRY_GENERATED_ASSETS}/WAVE/RESOURCE_ID_${original})
  if(NOT VANTRY_PREGENERATED_ASSETS)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    COMMENT "Copying sound ${original} to ${number}"
    VERBATIM)
  endif()
  set(VANTRY_SOUND_FILES ${VANTRY_SOUND_FILES} ${output} PARENT_SCOPE)
endfunction()

vantry_synthesised_sound(101 win_sound_1)
vantry_synthesised_sound(102 win_sound_2)
vantry_synthesised_sound(103 win_sound_3)
vantry_copied_sound(104 103)
vantry_synthesised_sound(105 startup)
vantry_synthesised_sound(106 win_sound_5)
vantry_synthesised_sound(107 win_sound_6)
vantry_synthesised_sound(108 win_sound_7)
vantry_synthesised_sound(109 win_sound_8)
vantry_synthesised_sound(110 win_sound_9)
vantry_synthesised_sound(111 win_sound_10)
vantry_synthesised_sound(112 win_sound_11)
vantry_synthesised_sound(113 win_sound_12)
vantry_synthesised_sound(114 win_sound_13)
vantry_synthesised_sound(115 win_sound_14)
vantry_synthesised_sound(116 reel_stop)
vantry_synthesised_sound(117 free_spin_music_1)
vantry_synthesised_sound(118 free_spin_music_2)
foreach(number RANGE 119 123)
  vantry_synthesised_sound(${number} landed)
endforeach()
vantry_synthesised_sound(124 click)
vantry_synthesised_sound(125 no_money)
vantry_synthesised_sound(126 free_spins_trigger)

if(NOT VANTRY_PREGENERATED_ASSETS)
  add_custom_target(vantry_sounds DEPENDS ${VANTRY_SOUND_FILES})
endif()
