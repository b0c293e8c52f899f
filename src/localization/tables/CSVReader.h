#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Localization {

/// The cells of a comma-separated text: as wide as its widest line, with one empty row after the last line.
class CsvGrid {
public:
    explicit CsvGrid(std::vector<std::vector<std::string>> lines);

    std::size_t ColumnCount() const { return columnCount; }
    std::size_t RowCount() const { return lines.size() + 1; }

    /// Empty where the line has no such cell.
    std::string_view At(std::size_t column, std::size_t row) const;

private:
    std::vector<std::vector<std::string>> lines;
    std::size_t columnCount = 0;
};

namespace CSVReader {

/// Splits into lines first, so a cell never spans two. Doubled quotes in a cell become single ones.
CsvGrid SplitCsvGrid(std::string_view csvText);

/// The cells without their outer quotes, inner quotes still doubled. A trailing comma adds no cell, and a quote that
/// encloses nothing or is never closed is ordinary text.
std::vector<std::string> SplitCsvLine(std::string_view line);

} // namespace CSVReader
} // namespace Localization
