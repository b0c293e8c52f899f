/*
 * Turns a two-column CSV into a map of texts and picks the text for a key from two such maps.
 * Parsing passes through nested checks that each return an error message, where an empty string
 * means success; the outermost function discards partial results. Lookup treats an empty text like
 * an absent one, so it moves on to the default language and finally to a marker.
 */
#include "localization/tables/LocalizationFallbackPolicy.h"

#include "base/Diagnostics.h"
#include "localization/tables/CSVReader.h"

#include <optional>

namespace Localization {
namespace {

// Each of these returns why the table is invalid, or nothing.

std::string ReadRows(const CsvGrid& grid, Library& library)
{
    // Row 0 is the header. The grid's extra empty row at the end is harmless, because rows without
    // a text are skipped.
    for (std::size_t row = 1; row < grid.RowCount(); ++row) {
        const std::string key(grid.At(0, row));
        const std::string_view text = grid.At(1, row);
        // Tested before the key, so blank lines pass and only a text that lacks its key is an
        // error.
        if (text.empty())
            continue;
        if (key.empty())
            return "CSV contains a value without a key";
        // emplace leaves an existing entry alone and reports false, which is how a duplicate is
        // noticed.
        if (!library.emplace(key, text).second)
            return "CSV contains duplicate key " + key;
    }
    return library.empty() ? "CSV contains no localization values" : "";
}

std::string ReadGrid(std::string_view localizationId, const CsvGrid& grid, Library& library)
{
    // The grid is as wide as its widest line, so one row such as play,Play, now with its unquoted
    // comma makes three columns and rejects the whole table.
    if (grid.ColumnCount() != 2)
        return "CSV must contain exactly two columns";
    if (grid.At(0, 0) != "Id" || grid.At(1, 0) != localizationId)
        return "CSV header does not match localization ID";
    return ReadRows(grid, library);
}

std::string ReadTable(std::string_view localizationId, std::string_view csvText, Library& library)
{
    if (localizationId.empty())
        return "localization ID is empty";
    if (csvText.empty())
        return "CSV is empty";

    // CsvGrid has no default constructor; the optional lets it be declared outside the try block
    // and filled inside.
    std::optional<CsvGrid> grid;
    try {
        grid = CSVReader::SplitCsvGrid(csvText);
    } catch (const std::exception& failure) {
        return "CSV parser failed: " + TypeName(typeid(failure));
    }
    return ReadGrid(localizationId, *grid, library);
}

} // namespace

bool LocalizationFallbackPolicy::TryParseLibrary(
    std::string_view localizationId, std::string_view csvText, Library& library, std::string& error)
{
    // Entries left from an earlier parse would otherwise be taken for duplicates.
    library.clear();
    error = ReadTable(localizationId, csvText, library);
    // Rows read before the failing one are already in the library and must not survive.
    if (!error.empty())
        library.clear();
    return error.empty();
}

LocalizationTextSource LocalizationFallbackPolicy::ResolveText(
    std::string_view key, const Library* selectedLibrary, const Library* defaultLibrary, std::string& text)
{
    if (key.empty()) {
        text = EmptyKeyMarker;
        return LocalizationTextSource::Missing;
    }
    if (TryGetValue(selectedLibrary, key, text))
        return LocalizationTextSource::SelectedLocalization;
    if (TryGetValue(defaultLibrary, key, text))
        return LocalizationTextSource::DefaultLocalization;
    // The key "menu.play" gives "[ERROR KEY menu.play]".
    text = "[ERROR KEY " + std::string(key) + "]";
    return LocalizationTextSource::Missing;
}

bool LocalizationFallbackPolicy::TryGetValue(const Library* library, std::string_view key, std::string& value)
{
    if (!library)
        return false;
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = library->find(key);
    if (found == library->end() || found->second.empty())
        return false;
    // Written only on success; a failed lookup leaves the caller's value untouched.
    value = found->second;
    return true;
}

} // namespace Localization
