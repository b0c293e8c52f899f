#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Localization {

struct CSVRow {
    std::vector<std::string> cells;
    /// The line that was last written for this row.
    std::string LineText;
};

/// Writes a string table. The game only reads tables; this is for its tools.
class CSVWriter {
public:
    /// Creates or truncates the file. Throws std::runtime_error when it cannot.
    explicit CSVWriter(const std::filesystem::path& filename);

    /// Quotes the cells that hold a quote or a comma. Throws std::runtime_error when the line is not written.
    void WriteRow(CSVRow& row);

private:
    void RequireWritable() const;

    std::filesystem::path filename;
    std::ofstream file;
};

} // namespace Localization
