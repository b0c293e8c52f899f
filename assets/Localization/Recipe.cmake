# Checks every string table, and writes them with their regional variants. One run does all: it is quick.
file(GLOB_RECURSE string_tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.csv)

# Changes only when a table is added or removed, which timestamps alone would miss.
set(table_list ${CMAKE_CURRENT_BINARY_DIR}/string-tables.txt)
file(CONFIGURE OUTPUT ${table_list} CONTENT "${string_tables}" @ONLY)

set(built_tables ${QUORVANE_ASSET_DIR}/Localization)
add_custom_command(OUTPUT ${built_tables}/English.csv
    COMMAND build-tables ${CMAKE_CURRENT_LIST_DIR} ${built_tables}
    DEPENDS build-tables ${string_tables} ${table_list} ${PROJECT_SOURCE_DIR}/assets/LocalizationFonts/Recipe.cmake
    COMMENT "Checking and building the string tables" VERBATIM)
quorvane_assets(table_assets ${built_tables}/English.csv)
