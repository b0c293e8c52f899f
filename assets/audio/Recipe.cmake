# Every score here is played by tools/score and becomes audio/<same path>.ogg.

find_program(OGGENC oggenc REQUIRED)
find_file(SOUND_FONT FluidR3_GM.sf2 PATH_SUFFIXES share/sounds/sf2 REQUIRED)

block()
    file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.score)
    foreach(score IN LISTS scores)
        string(REGEX REPLACE "score$" "ogg" clip ${QUORVANE_ASSET_DIR}/audio/${score})
        cmake_path(GET clip PARENT_PATH folder)
        add_custom_command(OUTPUT ${clip}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND render_score ${CMAKE_CURRENT_LIST_DIR}/${score} ${SOUND_FONT} ${clip}.raw
            COMMAND ${OGGENC} --quiet --raw --quality 4 --serial 1 --output ${clip} ${clip}.raw
            COMMAND ${CMAKE_COMMAND} -E rm ${clip}.raw
            DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${score} render_score VERBATIM)
        list(APPEND clips ${clip})
    endforeach()

    quorvane_assets(audio_assets ${clips})
endblock()
