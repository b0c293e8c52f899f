/*
 * Writes rows of cells as comma-separated lines, checking the stream after opening and after each
 * row so that a failure surfaces at once.
 */
#include "localization/tables/CSVWriter.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Localization {

CSVWriter::CSVWriter(const std::filesystem::path& filename) : filename(filename), file(filename, std::ios::binary)
{
    RequireWritable();
}

void CSVWriter::WriteRow(CSVRow& row)
{
    std::ostringstream line;
    // Empty for the first cell and a comma from then on, so no line gains a leading or trailing
    // separator.
    const char* separator = "";
    for (const std::string& cell : row.cells) {
        line << std::exchange(separator, ",");
        // Using the quote as its own escape doubles inner quotes: say "hi" becomes "say ""hi""".
        if (cell.find_first_of("\",") == std::string::npos)
            line << cell;
        else
            line << std::quoted(cell, '"', '"');
    }
    row.LineText = line.str();
    // Flushing makes a failed write show in the check below instead of at a later row.
    file << row.LineText << '\n' << std::flush;
    RequireWritable();
}

void CSVWriter::RequireWritable() const
{
    if (!file)
        throw std::runtime_error("Cannot write " + filename.string() + ".");
}

} // namespace Localization
