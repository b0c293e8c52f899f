#include "engine/resources/Resources.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/core/TypeHelper.h"
#include "localization/languages/LocaleDeviceInfo.h"
#include "platform/DeviceBridge.h"
#include "platform/LocaleClasses.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LocalizationServiceTest : public EngineTest {
protected:
    // The tables differ on purpose: French starts with a byte order mark and lacks "bye", Welsh
    // has a header naming another language, and Klingon is well formed but not a language the
    // service accepts.
    LocalizationServiceTest()
    {
        WriteTable("English", "Id,English\nhello,Hello\nbye,Goodbye");
        WriteTable("French", "\xEF\xBB\xBFId,French\nhello,Bonjour");
        WriteTable("Polish", "Id,Polish\nhello,Cześć");
        WriteTable("Klingon", "Id,Klingon\nhello,nuqneH");
        WriteTable("Welsh", "Id,Irish\nhello,Dia duit");
        Restart("en-US");
    }

    void WriteTable(const std::string& id, std::string_view csv) { assets.Write("Localization/" + id + ".csv", csv); }

    // Relaunches with a new device locale while the saved preferences remain. The resource root is
    // set after the launch, before the test asks for a translation.
    void Restart(const char* locale)
    {
        platform.locale = locale;
        Launch();
        Resources::SetRoot(assets.Path());
    }

    static LocalizationService& Service() { return *LocalizationService::Instance(); }
    std::string Saved() const { return platform.preferences->GetString("localization"); }

    TemporaryFolder assets;
};

TEST_F(LocalizationServiceTest, StartsInTheDevicesLanguageAndThenInTheSavedOne)
{
    Restart("fr-LU");
    EXPECT_EQ(Translate("hello"), "Bonjour");
    // The language chosen at the first start was saved, so a changed device locale no longer
    // matters.
    Restart("pl-PL");
    EXPECT_EQ(Translate("hello"), "Bonjour");
    Service().Localization("Polish");
    Restart("fr-FR");
    EXPECT_EQ(Translate("hello"), "Cześć");
}

TEST_F(LocalizationServiceTest, ReportsEachFallbackOncePerLanguageSet)
{
    for (int round = 0; round < 2; ++round) {
        // Choosing French again, though it is already current, starts the reporting afresh; within
        // a round the repeated lookups log nothing more.
        Service().Localization("French");
        // "bye" is found in English, "Hello" fails in both tables because keys are matched with
        // their case, and the empty key gives a marker without a log entry.
        for (int repeat = 0; repeat < 2; ++repeat)
            EXPECT_EQ(Translate("bye") + Translate("Hello") + Translate(""), "Goodbye[ERROR KEY Hello][EMPTY]");
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Localization French is missing key bye. Using English."));
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Localization key Hello is missing in French and English."));
    }
}

TEST_F(LocalizationServiceTest, SavesAndAnnouncesEnglishInPlaceOfAnUnusableLanguage)
{
    std::vector<std::string> announced;
    // Reads the preference and a translation inside the callback, which shows that both are
    // already up to date when listeners are told.
    Service().OnChangeLocalization.Add(*this, [&] { announced.push_back(Saved() + " " + Translate("hello")); });
    for (const char* id : {"French", "Welsh", "German", "Klingon"})
        Service().Localization(id);

    // A listener is told on each call, even when English replaces English. Only the faulty Welsh
    // table causes a warning; German and Klingon add none.
    EXPECT_THAT(announced, ElementsAre("French Bonjour", "English Hello", "English Hello", "English Hello"));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
        ElementsAre("Localization Welsh is unavailable or invalid: CSV header does not match localization ID. "
                    "Loading English."));
}

TEST_F(LocalizationServiceTest, ChangesTheLanguageEvenWhenItCannotBeSaved)
{
    std::string announced;
    Service().OnChangeLocalization.Add(*this, [&] { announced = Translate("hello"); });
    platform.GetStorage().failing = true;
    Service().Localization("French");
    // Storage is made to work again before the checks, so that the failure stays confined to the
    // one call.
    platform.GetStorage().failing = false;
    EXPECT_EQ(announced, "Bonjour");
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::SizeIs(1));
}

TEST_F(LocalizationServiceTest, CarriesOnWithoutTheEnglishTable)
{
    // The table has to go before the restart, since the service already running has loaded it.
    std::filesystem::remove(assets.Path() / "Localization/English.csv");
    Restart("fr-FR");
    EXPECT_EQ(Translate("hello"), "Bonjour");
    EXPECT_THAT(TakeLog(LogLevel::Error),
        ElementsAre("Default localization English is unavailable or invalid: resource is missing."));
}

TEST_F(LocalizationServiceTest, RereadsTheCurrentFileWithoutValidatingIt)
{
    Service().Localization("French");
    // The first row is skipped whatever it says, an empty cell is passed over in favour of the
    // next filled one, and the first of two equal keys is kept.
    WriteTable("French", "any header\na,,first\na,second\nb,third");
    EXPECT_EQ(LocalizationService::GetLocalizationKeyValue(), (Localization::Library{{"a", "first"}, {"b", "third"}}));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Key a already exist"));
    // The reread goes to the caller alone; the service still answers from the table it loaded
    // earlier.
    EXPECT_THAT(Service().GetLocalizations(), ElementsAre("hello"));

    std::filesystem::remove(assets.Path() / "Localization/French.csv");
    EXPECT_EQ(LocalizationService::GetLocalizationKeys(), std::nullopt);
}

TEST_F(LocalizationServiceTest, ServesASceneBeingBuiltOutlivesItAndIsNeverMadeTwice)
{
    std::string text;
    // Translates while the scene is still being built, so the service must be available before the
    // scene's own objects are complete.
    World::Current().RegisterScene("Town", [&](GameObject&) { text = Translate("hello"); });
    World::Current().LoadScene("Town");
    Step();
    EXPECT_EQ(text, "Hello");

    // Held across a second scene load to show that the same object survives.
    const Ref<LocalizationService> service = LocalizationService::Instance();
    World::Current().LoadScene("Town");
    Step();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->GetObject().GetName(), "LocalizationService");

    service->GetObject().Destroy();
    Step();
    // Once destroyed, the service is not created again in this run, and Translate returns the key
    // itself.
    EXPECT_FALSE(LocalizationService::IsLive());
    EXPECT_FALSE(LocalizationService::Instance());
    EXPECT_EQ(Translate("hello"), "hello");
}

using LocaleDeviceInfoTest = EngineTest;

TEST_F(LocaleDeviceInfoTest, FallsBackThroughWhatOlderDevicesOffer)
{
    DeviceBridge& bridge = *platform.bridge;
    platform.locale = "";
    EXPECT_EQ(LocaleDeviceInfo::GetDeviceLocaleTag(), "");

    platform.locale = "zh-Hant-TW";
    // Without the locale list the lookup goes on to the default Locale object, which still offers
    // a full tag.
    bridge.UnregisterClass(LocaleListClass);
    EXPECT_EQ(LocaleDeviceInfo::GetDeviceLocaleTag(), "zh-Hant-TW");

    // Offers language and country but no ready-made tag, so the two are joined with a hyphen. The
    // old code "iw" is passed on as it is; the resolver is what maps it to Hebrew.
    const DeviceHandle tagless =
        DeviceObject::Create({{"getLanguage", [](auto&) { return "iw"; }}, {"getCountry", [](auto&) { return "IL"; }}});
    bridge.RegisterClass(LocaleClass, {{"getDefault", [&](auto&) { return tagless; }}});
    EXPECT_EQ(LocaleDeviceInfo::GetDeviceLocaleTag(), "iw-IL");
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());

    // With both classes gone there is nothing left to ask, and the failure becomes a warning and
    // an empty tag, not an exception.
    bridge.UnregisterClass(LocaleClass);
    EXPECT_EQ(LocaleDeviceInfo::GetDeviceLocaleTag(), "");
    EXPECT_THAT(
        TakeLog(LogLevel::Warning), ElementsAre("Failed to get Android locale tag: No such class: java.util.Locale"));
}

using TypeHelperTest = EngineTest;

TEST_F(TypeHelperTest, RemembersHitsByNameAloneAndRetriesMisses)
{
    struct Kite : Component {};
    // This miss must not be remembered, or the registration below would go unnoticed.
    EXPECT_EQ(TypeHelper::GetTypeByName("Kite", "Toys"), nullptr);
    TypeHelper::Register<Kite>("Kite", "Garden.Toys.Wind");
    // "Toys" matches as a part of "Garden.Toys.Wind" and "Tools" does not, so before the first hit
    // the namespace still matters.
    EXPECT_EQ(TypeHelper::GetTypeByName("Kite", "Tools"), nullptr);

    const NamedType* type = TypeHelper::GetTypeByName("Kite", "Toys");
    ASSERT_NE(type, nullptr);
    // After a hit the type is found by name alone, so the namespace that failed before now returns
    // it.
    EXPECT_EQ(TypeHelper::GetTypeByName("Kite", "Tools"), type);
    GameObject& object = Root().AddChild("Kite");
    EXPECT_EQ(type->GetFrom(object), nullptr);
    const Kite& kite = object.Add<Kite>();
    EXPECT_EQ(type->GetFrom(object), &kite);
}

} // namespace
