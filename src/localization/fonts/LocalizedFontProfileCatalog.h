#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Each names a font stack.
enum class LocalizedFontProfileId {
    DejaVu,
    SimplifiedChinese,
    Japanese,
    Korean,
    Thai,
    Arabic,
    Hebrew,
    Armenian,
    Assamese,
    Bengali,
    TraditionalChinese,
    HongKongChinese,
    Devanagari,
    Ethiopic,
    Georgian,
    Gujarati,
    Gurmukhi,
    Kannada,
    Khmer,
    Malayalam,
    Myanmar,
    Odia,
    Sinhala,
    Tamil,
    Telugu,
};

enum class LocalizedFontSourceAvailability {
    ProjectSourceAsset,
    /// Once loaded, such a profile stays.
    PackageSourceAsset,
    /// The profile counts as absent.
    MissingProjectSource,
};

/// The languages that share a font stack.
struct LocalizedFontProfileDefinition {
    std::vector<std::string_view> LocalizationIds;
    LocalizedFontProfileId Id = LocalizedFontProfileId::DejaVu;
    /// A label; nothing reads it.
    std::string MatrixKey;
    LocalizedFontSourceAvailability SourceAvailability = LocalizedFontSourceAvailability::ProjectSourceAsset;
};

/// Says which font profile each language uses. Ids are case-sensitive.
namespace LocalizedFontProfileCatalog {

/// Null for an unknown id.
const LocalizedFontProfileDefinition* Find(std::string_view localizationId);

/// An unknown id gives false and an empty definition.
bool TryGetProfile(std::string_view localizationId, LocalizedFontProfileDefinition& profile);

/// In the order of their ids.
std::span<const LocalizedFontProfileDefinition> Profiles();

/// The ids that the profiles list, in their order: all but "Russian".
std::span<const std::string_view> TargetLocalizationIds();

} // namespace LocalizedFontProfileCatalog

std::string_view ToString(LocalizedFontProfileId id);
