#pragma once

#include "localization/tables/LocalizationFallbackPolicy.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Checks the string tables of a source folder and makes the ones that the game reads.
///
/// `<Id>.csv` is a language's whole table. A regional variant is its parent's table with the texts of
/// `variants/<Id>.csv`, if there is one, in place of the parent's.
class TableBuilder {
public:
    explicit TableBuilder(std::filesystem::path sourceFolder);

    /// Builds one language and its variants.
    void Build(const std::string& localizationId);
    void BuildAll();

    /// What is wrong with the sources, each naming its file and, where there is one, its key.
    const std::vector<std::string>& GetFaults() const { return faults; }

    /// Leaves exactly the built tables in the folder.
    void Write(const std::filesystem::path& outputFolder) const;

private:
    using Library = Localization::Library;

    void BuildVariant(const std::string& localizationId, Library table);
    std::optional<Library> Read(const std::filesystem::path& file);
    void CheckTexts(const std::filesystem::path& file, const Library& table);
    void CheckComplete(const std::filesystem::path& file, const Library& table);
    void Report(const std::filesystem::path& file, std::string_view fault);
    void Report(const std::filesystem::path& file, std::string_view key, std::string_view fault);

    std::filesystem::path sourceFolder;
    std::vector<std::string> faults;
    std::optional<Library> english;
    std::map<std::string, Library> tables;
};
