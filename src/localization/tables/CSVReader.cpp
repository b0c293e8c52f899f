#include "localization/tables/CSVReader.h"

#include <algorithm>
#include <utility>

namespace Localization {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

/// Where the quoted cell at the start of `text` closes. Without a lone closing quote, the last doubled one closes it.
std::size_t FindClosingQuote(std::string_view text)
{
    if (!text.starts_with('"'))
        return NotFound;

    std::size_t lastPair = NotFound;
    std::size_t quote = text.find('"', 1);
    while (quote != NotFound && text.substr(quote).starts_with("\"\"")) {
        lastPair = quote;
        quote = text.find('"', quote + 2);
    }
    const std::size_t closing = quote != NotFound ? quote : lastPair;
    return closing == 1 ? NotFound : closing;
}

/// Removes one cell, and the comma after it, from the front of `rest`.
std::string_view TakeCell(std::string_view& rest)
{
    const std::size_t closing = FindClosingQuote(rest);
    const bool quoted = closing != NotFound;
    const std::string_view cell = quoted ? rest.substr(1, closing - 1) : rest.substr(0, rest.find_first_of(",\r\n"));
    const std::size_t length = quoted ? closing + 1 : cell.size();

    rest.remove_prefix(length);
    // An empty cell stands before a comma or a line break; either is stepped over.
    if (length == 0 || rest.starts_with(','))
        rest.remove_prefix(1);
    return cell;
}

void UndoubleQuotes(std::string& cell)
{
    for (std::size_t at = cell.find("\"\""); at != NotFound; at = cell.find("\"\"", at + 1))
        cell.erase(at, 1);
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find_first_of("\r\n"); end != NotFound; end = text.find_first_of("\r\n")) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
    lines.push_back(text);
    return lines;
}

} // namespace

CsvGrid::CsvGrid(std::vector<std::vector<std::string>> lines) : lines(std::move(lines))
{
    for (const auto& cells : this->lines)
        columnCount = std::max(columnCount, cells.size());
}

std::string_view CsvGrid::At(std::size_t column, std::size_t row) const
{
    if (row >= lines.size() || column >= lines[row].size())
        return {};
    return lines[row][column];
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string_view line : SplitLines(csvText)) {
        lines.push_back(SplitCsvLine(line));
        std::ranges::for_each(lines.back(), UndoubleQuotes);
    }
    return CsvGrid(std::move(lines));
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line)
{
    std::vector<std::string> cells;
    while (!line.empty())
        cells.emplace_back(TakeCell(line));
    return cells;
}

} // namespace Localization
