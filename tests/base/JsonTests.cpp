/*
 * Checks the JSON code with two small records, written and read through the same Fields method.
 * Plain reading forgives unknown members, while design files are read more strictly and report the
 * path to the faulty field. ErrorOf turns an expected exception into a value, so that tables of
 * bad input can be compared with the fault or message they should give.
 */
#include "base/json/Json.h"

#include "base/Random.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>

namespace {

enum class Fruit { Apple, Pear };
enum class Size { Small, Large };

// A name's place is its enum value, so the order must match Fruit. Having names lets design files
// spell the value out.
constexpr std::array<std::string_view, 2> EnumNames(Fruit)
{
    return {"Apple", "Pear"};
}

// Without names, only the range is known: 0 and 1 are read, -1 is refused.
constexpr Size LastOf(Size)
{
    return Size::Large;
}

struct Crate {
    Fruit fruit = Fruit::Apple;
    Size size = Size::Small;
    float weight = 1;

    // The order of the calls is the order in the written text.
    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("fruit", fruit);
        visit("size", size);
        visit("weight", weight);
    }

    void Validate(const JsonReader& json) const { json.Check(weight > 0, "weight", "must be above 0"); }
};

struct Stall {
    std::string name = "new";
    // Not zero, so a test can tell a kept default from a cleared field.
    int count = 3;
    std::int64_t ticks = 0;
    bool open = false;
    std::vector<float> prices{1};
    std::vector<std::shared_ptr<Crate>> crates;
    // When empty it is written as [0,0], not as null or left out, as the first test shows.
    std::optional<std::array<int, 2>> place;

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("name", name);
        visit("count", count);
        visit("ticks", ticks);
        visit("open", open);
        visit("prices", prices);
        visit("crates", crates);
        visit("place", place);
    }

    void Validate(const JsonReader& json) const
    {
        // Has to ask the reader: the name's default is "new", so the field itself can't tell
        // whether the text contained one.
        if (open)
            json.Require({"name"});
    }
};

// Catches nothing but JsonError; any other exception fails the test, and so does the logic_error
// when the action throws nothing.
template <class Action>
JsonError ErrorOf(Action action)
{
    try {
        action();
    } catch (const JsonError& error) {
        return error;
    }
    throw std::logic_error("Nothing was thrown");
}

TEST(JsonTest, WritesFieldsInOrderAndReadsThemBack)
{
    const Stall stall{.name = "\"Ré\"\n[",
        .ticks = INT64_MAX,
        .open = true,
        .prices = {0.1f, -2},
        .crates = {std::make_shared<Crate>(Crate{Fruit::Pear, Size::Large, 2.5f})}};
    const std::string text = R"({"name":"\"Ré\"\n[","count":3,"ticks":9223372036854775807,"open":true,)"
                             R"("prices":[0.1,-2.0],"crates":[{"fruit":1,"size":1,"weight":2.5}],"place":[0,0]})";
    EXPECT_EQ(Json::ToJson(stall), text);
    // Compares texts, so the records need no equality operator.
    EXPECT_EQ(Json::ToJson(Json::FromJson<Stall>(text)), text);
}

TEST(JsonTest, FloatsReadBackBitForBitAndOnlyFiniteOnesAreWritten)
{
    // The last one changes when it is read by way of a double.
    std::vector<float> values = {-0.0f, 1e-45f, 3.4028235e38f, 16'777'216, 7.038531e-26f};
    // Random bits reach very small and very large numbers alike, which an even draw from a range
    // would hardly do. Infinities and NaN are passed over.
    for (RandomSource random; values.size() < 5000;) {
        if (const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random.NextBits()));
            std::isfinite(value))
            values.push_back(value);
    }
    const auto read = Json::FromJson<std::vector<float>>(Json::ToJson(values));
    // Compared as bits, because -0.0f == 0.0f would hide a lost sign.
    for (std::size_t index = 0; index < values.size(); ++index)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.at(index)), std::bit_cast<std::uint32_t>(values[index]));

    EXPECT_STREQ(ErrorOf([] { Json::ToJson(Stall{.prices = {NAN}}); }).what(), "prices: is not a finite number");
}

TEST(JsonTest, AbsentMembersKeepTheirDefaults)
{
    // 4.0 counts as a whole number, null leaves a text alone, 1e-60 is too small for a float and
    // becomes 0, and an unknown member is skipped. The prices replace the default list instead of
    // being added to it.
    const auto stall = Json::FromJson<Stall>(R"({"count":4.0,"name":null,"prices":[5,1e-60],"later":{"a":[1]}})");

    EXPECT_EQ(stall.name, "new");
    EXPECT_EQ(stall.count, 4);
    EXPECT_THAT(stall.prices, testing::ElementsAre(5, 0));
}

TEST(JsonTest, RefusesWhatARecordCannotHold)
{
    using enum JsonFault;
    // Several cases sit just past a limit: 2147483648 is one more than an int holds, and 1e39 fits
    // a double but not a float. Null is refused for a number though not for a text, and an enum's
    // name is refused here though design files accept it.
    const std::pair<std::string, JsonFault> cases[] = {{"", Syntax}, {R"({"count":1)", Syntax}, {"{} {}", Syntax},
        {R"({"prices":[NaN]})", Syntax}, {std::string(100'000, '['), TooDeep}, {"[]", WrongType}, {"null", Null},
        {R"({"count":null})", Null}, {R"({"crates":[null]})", Null}, {R"({"count":1.5})", WrongType},
        {R"({"open":1})", WrongType}, {R"({"prices":{}})", WrongType}, {R"({"count":2147483648})", OutOfRange},
        {R"({"ticks":9223372036854775808})", OutOfRange}, {R"({"crates":[{"fruit":2}]})", OutOfRange},
        {R"({"crates":[{"size":-1}]})", OutOfRange}, {R"({"crates":[{"fruit":"Pear"}]})", WrongType},
        {R"({"place":[1]})", OutOfRange}, {R"({"prices":[1e39]})", NotFinite}, {R"({"prices":[1e999]})", NotFinite}};
    // Only the start of the input is printed, as one case is 100,000 characters long.
    for (const auto& entry : cases)
        EXPECT_EQ(ErrorOf([&] { Json::FromJson<Stall>(entry.first); }).fault, entry.second)
            << entry.first.substr(0, 40);
}

TEST(JsonTest, DesignErrorsNameTheFileAndTheField)
{
    const auto read = [](const char* text) { return Json::FromDesignFile<Stall>(text, "stall.json"); };
    EXPECT_EQ(read(R"({"crates":[{"fruit":"Pear"}]})").crates.at(0)->fruit, Fruit::Pear);

    // List positions count from 0, so crates[1] is the second crate; the empty one before it
    // passes thanks to its defaults.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"crates":[{},{"weight":0}]})", "stall.json: crates[1].weight: must be above 0"},
        {R"({"crates":[{"fruit":"Fig"}]})", "stall.json: crates[0].fruit: must be one of Apple, Pear"},
        {R"({"cuont":1})", "stall.json: cuont: is unknown"},
        {R"({"open":true})", "stall.json: name: is missing"},
        {R"({"name":null})", "stall.json: name: must be a text, not null"},
        {"{\n\"count\" 1}", "stall.json: parse error at line 2"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT(ErrorOf([&] { read(entry.first); }).what(), testing::StartsWith(entry.second));
}

} // namespace
