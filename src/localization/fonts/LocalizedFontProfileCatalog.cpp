/*
 * Maps each language id to the font profile that draws it, from one hard-coded table. The first
 * use turns the table into a lookup that holds each id with the index of its profile; a repeated
 * id stops this with an exception. Queries then go from id to index to definition, and apart from
 * the copying one they hand out pointers and views into that single constant object. The enum, the
 * name array and the table must keep the same order, since an id's numeric value serves as an
 * index into both.
 */
#include "localization/fonts/LocalizedFontProfileCatalog.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

using Id = LocalizedFontProfileId;
using Definition = LocalizedFontProfileDefinition;
using enum LocalizedFontSourceAvailability;

// Indexed by the enum's value, so a name must stand where its enumerator does: HongKongChinese is
// 11 in both. LocalizedFontStackCatalog appends the name to its resource root, so a change here
// also changes the path that is loaded.
constexpr std::string_view ProfileNames[] = {"DejaVu", "SimplifiedChinese", "Japanese", "Korean", "Thai", "Arabic",
    "Hebrew", "Armenian", "Assamese", "Bengali", "TraditionalChinese", "HongKongChinese", "Devanagari", "Ethiopic",
    "Georgian", "Gujarati", "Gurmukhi", "Kannada", "Khmer", "Malayalam", "Myanmar", "Odia", "Sinhala", "Tamil",
    "Telugu"};

Definition Profile(
    Id id, std::string matrixKey, LocalizedFontSourceAvailability source, std::vector<std::string_view> ids)
{
    return {std::move(ids), id, std::move(matrixKey), source};
}

// For profiles whose key is "NEW:" plus their name: "Khmer" gets "NEW:Khmer". Arabic and Hebrew
// have such keys too but call Profile, because their source is PackageSourceAsset.
Definition Project(Id id, const std::string& name, std::vector<std::string_view> ids)
{
    return Profile(id, "NEW:" + name, ProjectSourceAsset, std::move(ids));
}

// One entry for each enumerator, in the enum's order: LocalizedFontStackCatalog picks from
// Profiles() by the id's numeric value and does not compare the ids. The views point at string
// literals, so they need no owner. A language may stand in the whole table only once.
std::vector<Definition> DefineProfiles()
{
    return {
        Profile(Id::DejaVu, "DV", ProjectSourceAsset,
            {"English", "EnglishAustralia", "EnglishCanada", "EnglishIreland", "EnglishNewZealand", "EnglishSingapore",
                "EnglishUnitedKingdom", "Czech", "Danish", "Dutch", "Finnish", "French", "German", "Italian",
                "Norwegian", "Polish", "Portuguese", "Spanish", "Swedish", "Turkish", "DutchBelgium", "FrenchBelgium",
                "FrenchCanada", "FrenchSwitzerland", "GermanAustria", "GermanSwitzerland", "ItalianSwitzerland",
                "NorwegianNynorsk", "PortuguesePortugal", "SpanishArgentina", "SpanishChile", "SpanishColombia",
                "SpanishMexico", "Afrikaans", "Albanian", "Basque", "Catalan", "Corsican", "Estonian", "Frisian",
                "Galician", "Greek", "Hungarian", "Icelandic", "Irish", "Latvian", "Lithuanian", "Luxembourgish",
                "Maltese", "Romanian", "Romansh", "Scottish Gaelic", "Welsh", "Belarusian", "Bosnian", "Bulgarian",
                "Croatian", "Macedonian", "Serbian", "SerbianLatin", "Slovak", "Slovenian", "Ukrainian", "Azerbaijani",
                "Kazakh", "Kirghiz", "Mongolian", "Tajik", "Tatar", "Turkmen", "Uzbek", "KurdishKurmanji", "Cebuano",
                "Filipino", "Hiligaynon", "Ilocano", "Indonesian", "Javanese", "Lao", "Malay", "Minangkabau",
                "Sundanese", "Vietnamese", "Akan", "Bamanankan", "Ewe", "Hausa", "Igbo", "Lingala", "Moore",
                "NigerianPidgin", "Wolof", "Yoruba", "Zarma", "Dholuo", "Ganda", "Gikuyu", "Kabyle", "Kamba",
                "Kinyarwanda", "Kongo", "NorthernSotho", "Nyanja", "Oromo", "Rundi", "SeSotho", "Setswana", "Shona",
                "Somali", "Swahili", "Tsonga", "Umbundu", "Xhosa", "Zulu", "HaitianCreole", "Malagasy", "Maori",
                "ParaguayanGuarani", "QuechuaSouthern", "Samoan"}),
        Profile(Id::SimplifiedChinese, "CJK-CN", ProjectSourceAsset, {"ChineseSimplified", "WuChinese"}),
        Profile(Id::Japanese, "CJK-JP", ProjectSourceAsset, {"Japanese"}),
        Profile(Id::Korean, "CJK-KR", ProjectSourceAsset, {"Korean"}),
        Profile(Id::Thai, "TH", ProjectSourceAsset, {"Thai"}),
        Profile(Id::Arabic, "NEW:Arabic", PackageSourceAsset,
            {"SouthAzerbaijani", "Uyghur", "Arabic", "Balochi", "CentralKurdish", "EgyptianArabic", "Farsi",
                "LevantineArabic", "Pashto", "Saraiki", "Sindhi", "Urdu", "WesternPunjabi", "Kashmiri"}),
        Profile(Id::Hebrew, "NEW:Hebrew", PackageSourceAsset, {"Hebrew"}),
        Project(Id::Armenian, "Armenian", {"Armenian"}),
        Project(Id::Assamese, "Assamese", {"Assamese"}),
        Project(Id::Bengali, "Bengali", {"Bengali", "Rangpuri", "Sylheti"}),
        Profile(Id::TraditionalChinese, "CJK-TW", ProjectSourceAsset, {"ChineseTraditional"}),
        Profile(Id::HongKongChinese, "CJK-HK", ProjectSourceAsset, {"YueChinese"}),
        Project(Id::Devanagari, "Devanagari",
            {"Bhojpuri", "Chhattisgarhi", "Haryanvi", "Hindi", "Magahi", "Maithili", "Marathi", "Marwari", "Nepali",
                "Konkani"}),
        Project(Id::Ethiopic, "Ethiopic", {"Amharic", "Tigrinya"}),
        Project(Id::Georgian, "Georgian", {"Georgian"}),
        Project(Id::Gujarati, "Gujarati", {"Gujarati"}),
        Project(Id::Gurmukhi, "Gurmukhi", {"EasternPunjabi"}),
        Project(Id::Kannada, "Kannada", {"Kannada", "Tulu"}),
        Project(Id::Khmer, "Khmer", {"Khmer"}),
        Project(Id::Malayalam, "Malayalam", {"Malayalam"}),
        Project(Id::Myanmar, "Myanmar", {"Burmese"}),
        Project(Id::Odia, "Odia", {"Odia"}),
        Project(Id::Sinhala, "Sinhala", {"Sinhala"}),
        Project(Id::Tamil, "Tamil", {"Tamil"}),
        Project(Id::Telugu, "Telugu", {"Telugu"}),
    };
}

struct Catalog {
    std::vector<Definition> ProfileDefinitions = DefineProfiles();
    // Holds positions in ProfileDefinitions: "YueChinese" gives 11, the HongKongChinese entry.
    std::unordered_map<std::string_view, size_t> ProfileIndicesByLocale;
    std::vector<std::string_view> TargetIds;

    Catalog()
    {
        for (size_t index = 0; index < ProfileDefinitions.size(); ++index) {
            for (const std::string_view id : ProfileDefinitions[index].LocalizationIds) {
                Map(id, index);
                TargetIds.push_back(id);
            }
        }
        const auto source = std::ranges::find(ProfileDefinitions, Id::DejaVu, &Definition::Id);
        if (source == ProfileDefinitions.end())
            throw std::logic_error("Source font profile is missing.");
        // Entered in the lookup alone, so Find gives the DejaVu definition for "Russian" although
        // that definition's own LocalizationIds do not list it.
        Map("Russian", source - ProfileDefinitions.begin());
    }

    void Map(std::string_view id, size_t index)
    {
        // emplace leaves an existing entry as it is and reports false, so a language listed under
        // two profiles is caught here instead of staying with whichever came first.
        if (!ProfileIndicesByLocale.emplace(id, index).second)
            throw std::logic_error("Duplicate font profile locale: " + std::string(id));
    }
};

const Catalog& GetCatalog()
{
    // Built by the first caller, while other threads wait. If the constructor throws, the static
    // stays uninitialised and the next call tries again.
    static const Catalog catalog;
    return catalog;
}

} // namespace

const Definition* LocalizedFontProfileCatalog::Find(std::string_view localizationId)
{
    const Catalog& catalog = GetCatalog();
    const auto found = catalog.ProfileIndicesByLocale.find(localizationId);
    return found == catalog.ProfileIndicesByLocale.end() ? nullptr : &catalog.ProfileDefinitions[found->second];
}

bool LocalizedFontProfileCatalog::TryGetProfile(std::string_view localizationId, Definition& profile)
{
    const Definition* found = Find(localizationId);
    // Written on failure too. The empty definition's Id is DejaVu, the member's default, so a
    // caller must go by the return value and not by the Id.
    profile = found ? *found : Definition();
    return found != nullptr;
}

std::span<const Definition> LocalizedFontProfileCatalog::Profiles()
{
    return GetCatalog().ProfileDefinitions;
}

std::span<const std::string_view> LocalizedFontProfileCatalog::TargetLocalizationIds()
{
    return GetCatalog().TargetIds;
}

std::string_view ToString(LocalizedFontProfileId id)
{
    // The id must be one of the enumerators, as it is used as an index unchecked.
    return ProfileNames[static_cast<int>(id)];
}
