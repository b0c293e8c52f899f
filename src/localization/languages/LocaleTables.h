/*
 * Holds the constant tables that LocaleResolver searches to turn saved ids, locale tags and system
 * languages into localization ids. For a device without a saved choice, the exact tags are tried
 * first, then the bare language if none matched, and the system language last. The ids are
 * compared as whole strings with the available localizations, so spelling and spaces matter:
 * "Scottish Gaelic" has a space and "EgyptianArabic" has none. The example table runs the other
 * way, from an id to a tag.
 */
#pragma once

#include "localization/languages/LocaleResolver.h"

#include <string_view>
#include <utility>

/// Which localization id a saved choice, a locale tag or a system language stands for. Tags are in lower case.
namespace LocaleTables {

// A lookup row: the key comes first and the localization id second. The resolver's search relies
// on that order, and it returns an empty id when no row has the key, so an empty id in a row would
// look the same as a missing row.
template <class Key>
using Row = std::pair<Key, std::string_view>;
using enum SystemLanguage;

/// Ids that earlier versions saved.
inline constexpr Row<std::string_view> LegacyLocalizationIds[] = {
    {"Gaelic", "Scottish Gaelic"}, {"Galiegan", "Galician"}};

// Tags whose region, script or other parts choose the id. Keys need lower case and hyphens,
// because the device tag is normalized that way before it is compared. A longer tag can still
// match a shorter row: "sr-latn-rs" has no row of its own, but its language and script give
// "sr-latn" and so SerbianLatin. Adding a row for a variant also stops the plain language from
// being used for that tag: with "fr-ca" listed, a device set to it gets FrenchCanada, and French
// is not offered in its place.
inline constexpr Row<std::string_view> ExactLocaleTags[] = {{"ar-eg", "EgyptianArabic"}, {"ar-jo", "LevantineArabic"},
    {"ar-lb", "LevantineArabic"}, {"ar-ps", "LevantineArabic"}, {"ar-sy", "LevantineArabic"},
    {"de-at", "GermanAustria"}, {"de-ch", "GermanSwitzerland"}, {"en-us", "English"}, {"en-au", "EnglishAustralia"},
    {"en-ca", "EnglishCanada"}, {"en-gb", "EnglishUnitedKingdom"}, {"en-ie", "EnglishIreland"},
    {"en-nz", "EnglishNewZealand"}, {"en-sg", "EnglishSingapore"}, {"es-es", "Spanish"}, {"es-ar", "SpanishArgentina"},
    {"es-cl", "SpanishChile"}, {"es-co", "SpanishColombia"}, {"es-mx", "SpanishMexico"}, {"fr-fr", "French"},
    {"fr-be", "FrenchBelgium"}, {"fr-ca", "FrenchCanada"}, {"fr-ch", "FrenchSwitzerland"}, {"hy-am", "Armenian"},
    {"ka-ge", "Georgian"}, {"it-it", "Italian"}, {"it-ch", "ItalianSwitzerland"}, {"rm-ch", "Romansh"},
    {"nl-nl", "Dutch"}, {"nl-be", "DutchBelgium"}, {"nn-no", "NorwegianNynorsk"}, {"no-no-ny", "NorwegianNynorsk"},
    {"pa-arab", "WesternPunjabi"}, {"pa-pk", "WesternPunjabi"}, {"pa-guru", "EasternPunjabi"},
    {"pa-in", "EasternPunjabi"}, {"pt-br", "Portuguese"}, {"pt-pt", "PortuguesePortugal"}, {"sr-cyrl", "Serbian"},
    {"sr-latn", "SerbianLatin"}, {"zh-chs", "ChineseSimplified"}, {"zh-cn", "ChineseSimplified"},
    {"zh-hans", "ChineseSimplified"}, {"zh-hans-cn", "ChineseSimplified"}, {"zh-hans-sg", "ChineseSimplified"},
    {"zh-sg", "ChineseSimplified"}, {"zh-cht", "ChineseTraditional"}, {"zh-hant", "ChineseTraditional"},
    {"zh-hant-hk", "ChineseTraditional"}, {"zh-hant-mo", "ChineseTraditional"}, {"zh-hant-tw", "ChineseTraditional"},
    {"zh-hk", "ChineseTraditional"}, {"zh-mo", "ChineseTraditional"}, {"zh-tw", "ChineseTraditional"}};

// The id for a language alone, used when no exact tag matched: "es-pe" has no exact row, so "es"
// gives Spanish. When an exact tag did match, the id found here is the one held back if it differs
// from the match. Several codes can share an id, as "iw" and "he" do for Hebrew, "in" and "id" for
// Indonesian, and "tl" and "fil" for Filipino. A language without a row adds no candidate and
// leaves the choice to the system language.
inline constexpr Row<std::string_view> LanguageTags[] = {{"af", "Afrikaans"}, {"am", "Amharic"}, {"ar", "Arabic"},
    {"as", "Assamese"}, {"az", "Azerbaijani"}, {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"bn", "Bengali"},
    {"bs", "Bosnian"}, {"ca", "Catalan"}, {"co", "Corsican"}, {"cs", "Czech"}, {"cy", "Welsh"}, {"da", "Danish"},
    {"de", "German"}, {"el", "Greek"}, {"en", "English"}, {"es", "Spanish"}, {"et", "Estonian"}, {"eu", "Basque"},
    {"fa", "Farsi"}, {"fi", "Finnish"}, {"fil", "Filipino"}, {"fr", "French"}, {"fy", "Frisian"}, {"ga", "Irish"},
    {"gd", "Scottish Gaelic"}, {"gl", "Galician"}, {"gu", "Gujarati"}, {"ha", "Hausa"}, {"he", "Hebrew"},
    {"hi", "Hindi"}, {"hr", "Croatian"}, {"hu", "Hungarian"}, {"hy", "Armenian"}, {"id", "Indonesian"}, {"ig", "Igbo"},
    {"in", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"}, {"iw", "Hebrew"}, {"ja", "Japanese"},
    {"jv", "Javanese"}, {"ka", "Georgian"}, {"kk", "Kazakh"}, {"km", "Khmer"}, {"kn", "Kannada"}, {"ko", "Korean"},
    {"ky", "Kirghiz"}, {"lb", "Luxembourgish"}, {"lo", "Lao"}, {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"mg", "Malagasy"}, {"mi", "Maori"}, {"mk", "Macedonian"}, {"ml", "Malayalam"}, {"mn", "Mongolian"},
    {"mr", "Marathi"}, {"ms", "Malay"}, {"mt", "Maltese"}, {"my", "Burmese"}, {"nb", "Norwegian"}, {"ne", "Nepali"},
    {"nl", "Dutch"}, {"no", "Norwegian"}, {"ny", "Nyanja"}, {"or", "Odia"}, {"pa", "EasternPunjabi"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"rm", "Romansh"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"si", "Sinhala"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"sm", "Samoan"}, {"sn", "Shona"}, {"so", "Somali"}, {"sq", "Albanian"}, {"sr", "Serbian"},
    {"st", "SeSotho"}, {"su", "Sundanese"}, {"sv", "Swedish"}, {"sw", "Swahili"}, {"ta", "Tamil"}, {"te", "Telugu"},
    {"tg", "Tajik"}, {"th", "Thai"}, {"tl", "Filipino"}, {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"ur", "Urdu"},
    {"uz", "Uzbek"}, {"vi", "Vietnamese"}, {"xh", "Xhosa"}, {"yo", "Yoruba"}, {"zh", "ChineseSimplified"},
    {"zu", "Zulu"}};

// The last source before the default language, useful when the locale tag is empty or unknown.
// These values carry no region, so they lead to plain ids such as German, not GermanAustria;
// Chinese is the one language split here by script. Chinese without a script shares its id with
// ChineseSimplified. A system language without a row adds no candidate.
inline constexpr Row<SystemLanguage> SystemLanguages[] = {{Afrikaans, "Afrikaans"}, {Arabic, "Arabic"},
    {Basque, "Basque"}, {Belarusian, "Belarusian"}, {Bulgarian, "Bulgarian"}, {Catalan, "Catalan"}, {Czech, "Czech"},
    {Danish, "Danish"}, {Dutch, "Dutch"}, {English, "English"}, {Estonian, "Estonian"}, {Finnish, "Finnish"},
    {French, "French"}, {German, "German"}, {Greek, "Greek"}, {Hebrew, "Hebrew"}, {Hindi, "Hindi"},
    {Hungarian, "Hungarian"}, {Icelandic, "Icelandic"}, {Indonesian, "Indonesian"}, {Italian, "Italian"},
    {Japanese, "Japanese"}, {Korean, "Korean"}, {Latvian, "Latvian"}, {Lithuanian, "Lithuanian"},
    {Norwegian, "Norwegian"}, {Polish, "Polish"}, {Portuguese, "Portuguese"}, {Romanian, "Romanian"},
    {Russian, "Russian"}, {Slovak, "Slovak"}, {Slovenian, "Slovenian"}, {Spanish, "Spanish"}, {Swedish, "Swedish"},
    {Thai, "Thai"}, {Turkish, "Turkish"}, {Ukrainian, "Ukrainian"}, {Vietnamese, "Vietnamese"},
    {Chinese, "ChineseSimplified"}, {ChineseSimplified, "ChineseSimplified"},
    {ChineseTraditional, "ChineseTraditional"}};

// Here the id comes first and the tag second, the reverse of the lookup rows. The tags are written
// in mixed case, which works because the resolver lowers a tag before its lookup. Each tag
// resolves to the id beside it, either through an exact row, as "pa-PK" does, or through its
// language, as "de-DE" does. Nothing derives this list from the other tables, so a change to a row
// there may need a matching change here.
inline constexpr LocaleExample AutoLocaleExamples[] = {{"Afrikaans", "af"}, {"Albanian", "sq"}, {"Amharic", "am"},
    {"Arabic", "ar"}, {"Armenian", "hy"}, {"Assamese", "as"}, {"Azerbaijani", "az"}, {"Basque", "eu"},
    {"Belarusian", "be"}, {"Bengali", "bn"}, {"Bosnian", "bs"}, {"Bulgarian", "bg"}, {"Burmese", "my"},
    {"Catalan", "ca"}, {"ChineseSimplified", "zh-Hans"}, {"ChineseTraditional", "zh-Hant"}, {"Croatian", "hr"},
    {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl-NL"}, {"DutchBelgium", "nl-BE"}, {"EasternPunjabi", "pa-IN"},
    {"EgyptianArabic", "ar-EG"}, {"English", "en-US"}, {"EnglishAustralia", "en-AU"}, {"EnglishCanada", "en-CA"},
    {"EnglishIreland", "en-IE"}, {"EnglishNewZealand", "en-NZ"}, {"EnglishSingapore", "en-SG"},
    {"EnglishUnitedKingdom", "en-GB"}, {"Estonian", "et"}, {"Farsi", "fa"}, {"Filipino", "fil"}, {"Finnish", "fi"},
    {"French", "fr-FR"}, {"FrenchBelgium", "fr-BE"}, {"FrenchCanada", "fr-CA"}, {"FrenchSwitzerland", "fr-CH"},
    {"Galician", "gl"}, {"Georgian", "ka"}, {"German", "de-DE"}, {"GermanAustria", "de-AT"},
    {"GermanSwitzerland", "de-CH"}, {"Greek", "el"}, {"Gujarati", "gu"}, {"Hebrew", "he"}, {"Hindi", "hi"},
    {"Hungarian", "hu"}, {"Icelandic", "is"}, {"Indonesian", "id"}, {"Italian", "it-IT"},
    {"ItalianSwitzerland", "it-CH"}, {"Japanese", "ja"}, {"Kannada", "kn"}, {"Kazakh", "kk"}, {"Khmer", "km"},
    {"Kirghiz", "ky"}, {"Korean", "ko"}, {"Lao", "lo"}, {"Latvian", "lv"}, {"LevantineArabic", "ar-LB"},
    {"Lithuanian", "lt"}, {"Macedonian", "mk"}, {"Malay", "ms"}, {"Malayalam", "ml"}, {"Marathi", "mr"},
    {"Mongolian", "mn"}, {"Nepali", "ne"}, {"Norwegian", "nb"}, {"NorwegianNynorsk", "nn-NO"}, {"Odia", "or"},
    {"Polish", "pl"}, {"Portuguese", "pt-BR"}, {"PortuguesePortugal", "pt-PT"}, {"Romanian", "ro"}, {"Romansh", "rm"},
    {"Russian", "ru"}, {"Serbian", "sr-Cyrl"}, {"SerbianLatin", "sr-Latn"}, {"Sinhala", "si"}, {"Slovak", "sk"},
    {"Slovenian", "sl"}, {"Spanish", "es-ES"}, {"SpanishArgentina", "es-AR"}, {"SpanishChile", "es-CL"},
    {"SpanishColombia", "es-CO"}, {"SpanishMexico", "es-MX"}, {"Swahili", "sw"}, {"Swedish", "sv"}, {"Tamil", "ta"},
    {"Telugu", "te"}, {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"}, {"Urdu", "ur"}, {"Uzbek", "uz"},
    {"Vietnamese", "vi"}, {"WesternPunjabi", "pa-PK"}, {"Zulu", "zu"}};

} // namespace LocaleTables
