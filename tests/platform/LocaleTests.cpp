/*
 * Follows the player's language from the environment variables through a language tag to the
 * SystemLanguage value, and separately tests the bridge that creates device objects by class name.
 * The variable test changes the environment of the whole process and removes its variables at the
 * end.
 */
#include "platform/DeviceBridge.h"
#include "platform/SystemLanguage.h"
#include "platform/desktop/DesktopLocale.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

TEST(DesktopLocale, TurnsPosixNamesIntoTags)
{
    // The encoding is dropped, and so is a modifier such as euro. The modifier latin names a
    // script and moves between language and region.
    const std::pair<const char*, const char*> cases[] = {{"ru_RU.UTF-8", "ru-RU"}, {"de_DE@euro", "de-DE"},
        {"fr", "fr"}, {"sr_RS.UTF-8@latin", "sr-Latn-RS"}, {"sr@latin", "sr-Latn"}, {"C", ""}, {"C.UTF-8", ""},
        {"POSIX", ""}};
    for (const auto& [name, tag] : cases)
        EXPECT_EQ(LocaleTagOf(name), tag);
}

TEST(DesktopLocale, TakesTheFirstVariableThatIsSet)
{
    // The variables are set to empty text and not removed, which shows that an empty one counts as
    // not set.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        setenv(variable, "", 1);
    EXPECT_EQ(ReadDesktopLocale(), "");

    // The steps go from the weakest variable to the strongest, and earlier ones stay set. LC_ALL
    // with C therefore has to hide the Italian value below it, and LANGUAGE gives the first entry
    // of its list.
    const std::tuple<const char*, const char*, const char*> steps[] = {{"LANG", "pl_PL.UTF-8", "pl-PL"},
        {"LC_MESSAGES", "it_CH", "it-CH"}, {"LC_ALL", "C", ""}, {"LANGUAGE", "pt_BR:en", "pt-BR"}};
    for (const auto& [variable, value, tag] : steps) {
        setenv(variable, value, 1);
        EXPECT_EQ(ReadDesktopLocale(), tag);
    }
    for (const auto& step : steps)
        unsetenv(std::get<0>(step));
}

TEST(SystemLanguage, FollowsTheLocale)
{
    using enum SystemLanguage;
    // For Chinese the region decides between the scripts, but a script in the tag comes first:
    // zh-Hans-HK is simplified.
    const std::pair<const char*, SystemLanguage> cases[] = {{"pt-BR", Portuguese}, {"nn-NO", Norwegian},
        {"zh", Chinese}, {"zh-SG", ChineseSimplified}, {"zh-TW", ChineseTraditional}, {"zh-Hans-HK", ChineseSimplified},
        {"sw", Unknown}, {"", Unknown}};
    for (const auto& [tag, language] : cases)
        EXPECT_EQ(SystemLanguageOf(tag), language) << tag;
}

TEST(DeviceBridge, MakesObjectsByClassNameAndRefusesWhatItLacks)
{
    DeviceBridge bridge;
    const auto makeBox = [](const DeviceArguments& contents) {
        // The contents are captured by copy, because open is called after NewObject has returned
        // and its argument list has gone.
        return DeviceObject::Create({{"open", [contents](auto&) { return contents.at(0); }}});
    };
    bridge.RegisterClass("Box", {{DeviceBridge::Constructor, makeBox}});

    const DeviceHandle box = bridge.NewObject("Box", {"gold"});
    EXPECT_EQ(box->Call<std::string>("open"), "gold");
    // A null value reads as an empty string, whereas asking for text as a number throws.
    EXPECT_EQ(bridge.NewObject("Box", {DeviceValue()})->Call<std::string>("open"), "");
    EXPECT_THROW(box->Call<std::int64_t>("open"), DeviceBridgeError);
    EXPECT_THROW(box->Call("shut"), DeviceBridgeError);
    EXPECT_THROW(bridge.NewObject("Crate"), DeviceBridgeError);
}

} // namespace
