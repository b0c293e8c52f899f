# Every SVG here becomes art/<same path>.png, except those in parts/, which hold what the pictures share.
# Every name in icons.txt becomes a white art/icons/<name>.png.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(BOOTSTRAP_ICONS_DIR gear-fill.svg PATH_SUFFIXES share/bootstrap-icons/svg REQUIRED)

block()
    set(source ${CMAKE_CURRENT_LIST_DIR})
    set(output ${QUORVANE_ASSET_DIR}/art)

    # The renderer follows no link that leaves a picture's own folder, so each picture is rendered from a copy
    # that lies beside the parts. From there, "../parts/" stays inside.
    set(stage ${CMAKE_CURRENT_BINARY_DIR}/art/parts)
    file(GLOB parts CONFIGURE_DEPENDS RELATIVE ${source}/parts ${source}/parts/*)
    foreach(part IN LISTS parts)
        add_custom_command(OUTPUT ${stage}/${part}
            COMMAND ${CMAKE_COMMAND} -E copy ${source}/parts/${part} ${stage}/${part}
            DEPENDS ${source}/parts/${part} VERBATIM)
    endforeach()
    list(TRANSFORM parts PREPEND ${stage}/)

    # These continue in each other side by side, so the shapes that they share are shaded across their edges as one;
    # see Bleed.cmake.
    set(continued brand/skyline.svg brand/skyline_left.svg brand/skyline_right.svg)

    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.svg)
    list(FILTER pictures EXCLUDE REGEX "^parts/")
    foreach(picture IN LISTS pictures)
        string(REPLACE "/" "-" copy ${picture})
        string(REGEX REPLACE "svg$" "png" sprite ${output}/${picture})
        cmake_path(GET sprite PARENT_PATH folder)
        if(picture IN_LIST continued)
            set(render ${CMAKE_COMMAND} -DSOURCE=${source}/${picture} -DSTAGED=${stage}/${copy} -DSPRITE=${sprite}
                -DRSVG_CONVERT=${RSVG_CONVERT} -DMARGIN=60 -P ${source}/Bleed.cmake)
            set(recipe ${source}/Bleed.cmake)
        else()
            set(render ${CMAKE_COMMAND} -E copy ${source}/${picture} ${stage}/${copy}
                COMMAND ${RSVG_CONVERT} --output ${sprite} ${stage}/${copy})
            set(recipe "")
        endif()
        add_custom_command(OUTPUT ${sprite}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${render}
            DEPENDS ${source}/${picture} ${parts} ${recipe} VERBATIM)
        list(APPEND sprites ${sprite})
    endforeach()

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/icons.txt)
    file(STRINGS ${source}/icons.txt icons REGEX "^[a-z0-9]")
    list(REMOVE_DUPLICATES icons)
    foreach(icon IN LISTS icons)
        add_custom_command(OUTPUT ${output}/icons/${icon}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${output}/icons
            COMMAND ${RSVG_CONVERT} --width 128 --height 128 --stylesheet ${source}/icons.css
                --output ${output}/icons/${icon}.png ${BOOTSTRAP_ICONS_DIR}/${icon}.svg
            DEPENDS ${BOOTSTRAP_ICONS_DIR}/${icon}.svg ${source}/icons.css VERBATIM)
        list(APPEND sprites ${output}/icons/${icon}.png)
    endforeach()

    quorvane_assets(art_assets ${sprites})
endblock()
