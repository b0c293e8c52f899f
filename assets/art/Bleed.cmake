# Renders SOURCE, staged as STAGED, into SPRITE with RSVG_CONVERT on a canvas that is MARGIN pixels wider at the left and
# at the right, which the picture's own page then cuts off. The renderer gives a filter nothing of what lies beyond the
# canvas, so a shape that runs on over an edge is shaded there as if the edge were its outline; with the margin it is
# shaded as a neighbouring picture that continues it shades the rest. The root's width and viewBox must be whole numbers,
# and MARGIN a whole number of viewBox units.

file(READ ${SOURCE} svg)
string(REGEX MATCH "<svg[^>]*>" root "${svg}")
if(NOT root MATCHES " width=\"([0-9]+)\"")
    message(FATAL_ERROR "${SOURCE}: its root has no whole width.")
endif()
set(width ${CMAKE_MATCH_1})
if(NOT root MATCHES " height=\"([0-9]+)\"")
    message(FATAL_ERROR "${SOURCE}: its root has no whole height.")
endif()
set(height ${CMAKE_MATCH_1})
if(NOT root MATCHES " viewBox=\"(-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+)\"")
    message(FATAL_ERROR "${SOURCE}: its root has no viewBox of whole numbers.")
endif()
set(boxX ${CMAKE_MATCH_1})
set(boxY ${CMAKE_MATCH_2})
set(boxWidth ${CMAKE_MATCH_3})
set(boxHeight ${CMAKE_MATCH_4})

math(EXPR scaled "${MARGIN} * ${boxWidth}")
math(EXPR rest "${scaled} % ${width}")
if(NOT rest EQUAL 0)
    message(FATAL_ERROR "${SOURCE}: a margin of ${MARGIN} pixels is no whole number of its units.")
endif()
math(EXPR units "${scaled} / ${width}")
math(EXPR wideX "${boxX} - ${units}")
math(EXPR wideBox "${boxWidth} + 2 * ${units}")
math(EXPR wideWidth "${width} + 2 * ${MARGIN}")

string(REGEX REPLACE " width=\"[0-9]+\"" " width=\"${wideWidth}\"" wideRoot "${root}")
string(REGEX REPLACE " viewBox=\"[^\"]*\"" " viewBox=\"${wideX} ${boxY} ${wideBox} ${boxHeight}\"" wideRoot
    "${wideRoot}")
string(REPLACE "${root}" "${wideRoot}" svg "${svg}")
file(WRITE ${STAGED} "${svg}")

execute_process(
    COMMAND ${RSVG_CONVERT} --page-width ${width} --page-height ${height} --left=-${MARGIN} --output ${SPRITE} ${STAGED}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${SOURCE}: ${RSVG_CONVERT} failed.")
endif()
