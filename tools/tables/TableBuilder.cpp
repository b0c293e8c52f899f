/*
 * Reads the language tables of a source folder, checks them against English and keeps the results
 * in memory until Write is called. The constructor reads English first, because the checks compare
 * with it. Build checks a language, stores its table and then derives the regional variants from
 * it. Faults in the tables do not stop the work: they gather in one list, and a table with faulty
 * texts is still stored, so the caller should look at the list before writing.
 */
#include "tables/TableBuilder.h"

#include "engine/resources/Resources.h"
#include "localization/languages/LocaleMenuCatalog.h"
#include "localization/tables/CSVReader.h"
#include "localization/tables/CSVWriter.h"
#include "tables/TextChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;
using namespace Localization;

namespace {

const std::string English = "English";

// Build refuses these names as whole tables and makes them from the parent's table instead. A
// parent must not itself be a variant, since Build would then turn it away before reaching its
// children.
const std::map<std::string, std::string> ParentsByVariant = {
    {"EnglishAustralia", "English"},
    {"EnglishCanada", "English"},
    {"EnglishIreland", "English"},
    {"EnglishNewZealand", "English"},
    {"EnglishSingapore", "English"},
    {"EnglishUnitedKingdom", "English"},
    {"SpanishArgentina", "Spanish"},
    {"SpanishChile", "Spanish"},
    {"SpanishColombia", "Spanish"},
    {"SpanishMexico", "Spanish"},
    {"FrenchBelgium", "French"},
    {"FrenchCanada", "French"},
    {"FrenchSwitzerland", "French"},
    {"GermanAustria", "German"},
    {"GermanSwitzerland", "German"},
    {"ItalianSwitzerland", "Italian"},
    {"DutchBelgium", "Dutch"},
    {"PortuguesePortugal", "Portuguese"},
    {"EgyptianArabic", "Arabic"},
    {"LevantineArabic", "Arabic"},
};

fs::path TableIn(const fs::path& folder, const std::string& localizationId)
{
    return folder / (localizationId + ".csv");
}

/// Sorted; none when the folder is absent.
std::vector<std::string> ListTables(const fs::path& folder)
{
    std::vector<std::string> ids;
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, absent)) {
        if (entry.path().extension() == ".csv")
            ids.push_back(entry.path().stem());
    }
    // A directory_iterator gives no fixed order; sorting keeps the order of the faults the same
    // from run to run.
    std::ranges::sort(ids);
    return ids;
}

/// The game's validator refuses these lines without saying which they are.
std::vector<std::string> KeysWithExtraCells(std::string_view csvText)
{
    const CsvGrid grid = CSVReader::SplitCsvGrid(csvText);
    std::vector<std::string> keys;
    for (std::size_t row = 0; row < grid.RowCount(); ++row) {
        // A line should have a key and a text, cells 0 and 1. Without quotes, `greeting,Hello,
        // world` spills " world" into cell 2.
        if (!grid.At(2, row).empty())
            keys.emplace_back(grid.At(0, row));
    }
    return keys;
}

void WriteTable(const fs::path& file, const Library& table)
{
    CSVWriter writer(file);
    // The header carries the table's own name: French.csv begins with the cells Id and French.
    CSVRow header{{"Id", file.stem()}};
    writer.WriteRow(header);
    for (const auto& [key, text] : table) {
        CSVRow row{{key, text}};
        writer.WriteRow(row);
    }
}

} // namespace

TableBuilder::TableBuilder(fs::path folder) : sourceFolder(std::move(folder))
{
    // If this fails, the fault is recorded and `english` stays empty, and Build then stores no
    // table.
    english = Read(TableIn(sourceFolder, English));
}

void TableBuilder::Build(const std::string& localizationId)
{
    const fs::path file = TableIn(sourceFolder, localizationId);
    if (!LocaleMenuCatalog::IsRuntimeLocalization(localizationId))
        return Report(file, "is not named after a language of the catalogue");
    if (ParentsByVariant.contains(localizationId))
        return Report(file, "is a regional variant; its differences belong in variants/");
    // English was read by the constructor; reading it again would report its faults twice.
    const std::optional<Library> table = localizationId == English ? english : Read(file);
    // CheckTexts and CheckComplete use `english` without testing it, so this has to come before
    // them.
    if (!table || !english)
        return;

    CheckTexts(file, *table);
    // Compared with itself, English would count as wholly untranslated.
    if (localizationId != English)
        CheckComplete(file, *table);
    tables[localizationId] = *table;
    for (const auto& [variant, parent] : ParentsByVariant) {
        if (parent == localizationId)
            BuildVariant(variant, *table);
    }
}

void TableBuilder::BuildAll()
{
    for (const std::string& id : ListTables(sourceFolder))
        Build(id);
    // The variants themselves were built along with their parents. This pass finds files whose
    // names match no variant and would otherwise go unnoticed.
    for (const std::string& id : ListTables(sourceFolder / "variants")) {
        if (!ParentsByVariant.contains(id))
            Report(TableIn(sourceFolder / "variants", id), "is not named after a regional variant");
    }
}

void TableBuilder::Write(const fs::path& outputFolder) const
{
    fs::create_directories(outputFolder);
    // Clears out tables left from an earlier run, such as those of a language since dropped. Files
    // other than .csv stay.
    for (const std::string& id : ListTables(outputFolder)) {
        if (!tables.contains(id))
            fs::remove(TableIn(outputFolder, id));
    }
    for (const auto& [id, table] : tables)
        WriteTable(TableIn(outputFolder, id), table);
}

// `table` comes in as a copy of the parent's, so the changes made here leave the parent as it is.
void TableBuilder::BuildVariant(const std::string& localizationId, Library table)
{
    const fs::path file = TableIn(sourceFolder / "variants", localizationId);
    // A variant with no file, or one that cannot be read, goes on with the parent's texts alone;
    // Read has reported the latter.
    const Library differences = fs::exists(file) ? Read(file).value_or(Library()) : Library();
    CheckTexts(file, differences);
    for (const auto& [key, text] : differences) {
        // std::exchange puts the variant's text in place and returns the parent's, so one step
        // both replaces and compares.
        if (std::exchange(table[key], text) == text)
            Report(file, key, "repeats the parent's text");
    }
    tables[localizationId] = std::move(table);
}

std::optional<Library> TableBuilder::Read(const fs::path& file)
{
    if (!fs::exists(file)) {
        Report(file, "does not exist");
        return std::nullopt;
    }
    const std::string csvText = TextResource{.file = file}.ReadText();
    Library table;
    std::string error;
    if (LocalizationFallbackPolicy::TryParseLibrary(file.stem().string(), csvText, table, error))
        return table;

    Report(file, error);
    // The parser's error does not name the lines, so the keys of those with extra cells are added
    // as faults of their own.
    for (const std::string& key : KeysWithExtraCells(csvText))
        Report(file, key, "has a comma outside quotes");
    return std::nullopt;
}

void TableBuilder::CheckTexts(const fs::path& file, const Library& table)
{
    // The file's name selects the fonts, so a variant is checked with its own font stack. This
    // happens even when the table is empty, and a stack that cannot be loaded ends the run with an
    // exception.
    const TextChecker checker(file.stem().string());
    for (const auto& [key, text] : table) {
        if (!english->contains(key)) {
            Report(file, key, "is not a key of English");
            // Without an English text there is nothing to compare with, and at() below would
            // throw.
            continue;
        }
        for (const std::string& fault : checker.Check(text, english->at(key)))
            Report(file, key, fault);
    }
}

void TableBuilder::CheckComplete(const fs::path& file, const Library& table)
{
    std::size_t untranslated = 0;
    for (const auto& [key, text] : *english) {
        if (!table.contains(key))
            Report(file, key, "is missing");
        else if (table.at(key) == text)
            ++untranslated;
    }
    // Some texts may rightly be the same in both languages, so only more than half counts as a
    // fault: of 100 keys, 50 equal texts pass and 51 do not.
    if (2 * untranslated > english->size())
        Report(file, "is mostly English");
}

void TableBuilder::Report(const fs::path& file, std::string_view fault)
{
    faults.push_back(fmt::format("{}: {}", file.string(), fault));
}

void TableBuilder::Report(const fs::path& file, std::string_view key, std::string_view fault)
{
    Report(file, fmt::format("{}: {}", key, fault));
}
