/*
 * Translates keys through the localization service and turns typed line breaks into real ones.
 */
#include "localization/StringExtension.h"

#include "localization/LocalizationService.h"

std::string StringExtension::Translate(std::string_view key)
{
    const Ref<LocalizationService> service = LocalizationService::Instance();
    return service ? service->GetTextByKey(key) : std::string(key);
}

std::string StringExtension::ParceNewLine(std::string_view text)
{
    constexpr std::string_view TypedBreak = "\\n";
    std::string result(text);
    // The search goes on from the replaced spot, since a line break cannot start another match.
    for (std::size_t at = result.find(TypedBreak); at != std::string::npos; at = result.find(TypedBreak, at))
        result.replace(at, TypedBreak.size(), 1, '\n');
    return result;
}
