/*
 * Maps a locale tag to a language by its language code alone, except for Chinese, where script and
 * region decide between the traditional and simplified forms.
 */
#include "platform/SystemLanguage.h"

#include <unicode/locid.h>

#include <map>
#include <string>

namespace {

using enum SystemLanguage;

// Several codes may share a language: "nb" and "nn" are the two written forms of Norwegian and
// join "no".
const std::map<std::string_view, SystemLanguage> LanguagesByCode = {{"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque},
    {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan}, {"zh", Chinese}, {"cs", Czech}, {"da", Danish},
    {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fi", Finnish}, {"fr", French}, {"de", German}, {"el", Greek},
    {"he", Hebrew}, {"hi", Hindi}, {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it", Italian},
    {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian}, {"no", Norwegian}, {"pl", Polish},
    {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sk", Slovak}, {"sl", Slovenian}, {"es", Spanish},
    {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese}, {"nb", Norwegian},
    {"nn", Norwegian}};

/// A region implies its script: Taiwan writes the traditional characters.
SystemLanguage ChineseOf(icu::Locale locale)
{
    // A bare "zh" names neither script nor region, so it stays plain Chinese. This test must come
    // before the likely subtags are added, as they would give it a script.
    if (std::string_view(locale.getName()) == "zh")
        return Chinese;
    UErrorCode status = U_ZERO_ERROR;
    // Changes the locale in place, hence the parameter by value. "zh-TW" becomes zh_Hant_TW and so
    // traditional; "zh-CN" becomes zh_Hans_CN and so simplified.
    locale.addLikelySubtags(status);
    return std::string_view(locale.getScript()) == "Hant" ? ChineseTraditional : ChineseSimplified;
}

} // namespace

SystemLanguage SystemLanguageOf(std::string_view localeTag)
{
    const icu::Locale locale(std::string(localeTag).c_str());
    const auto found = LanguagesByCode.find(locale.getLanguage());
    if (found == LanguagesByCode.end())
        return Unknown;
    return found->second == Chinese ? ChineseOf(locale) : found->second;
}
