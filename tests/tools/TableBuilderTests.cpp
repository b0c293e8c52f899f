/*
 * Builds tables from small source folders on disk and checks what the builder writes or which
 * faults it names. The fixture lays down a sound English and German pair, a test adds its own
 * files beside them, and then a builder runs over the folder. BuildAll comes before GetFaults and
 * Write, which use its results.
 */
#include "engine/resources/Resources.h"
#include "support/TemporaryFolder.h"
#include "tables/TableBuilder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;

namespace {

class TableBuilderTest : public testing::Test {
protected:
    TableBuilderTest()
    {
        sources.Write("English.csv", "Id,English\nhello,Hello\ngain,{0} for {1}\n");
        // Swapped placeholders and a quoted text with a comma and doubled quotes are both valid,
        // so this pair raises no fault.
        sources.Write("German.csv", "Id,German\nhello,\"Hallo, \"\"du\"\"\"\ngain,Für {1}: {0}\n");
    }

    std::vector<std::string> Faults() const
    {
        // A new builder for each call keeps the faults of one case out of the next.
        TableBuilder builder(sources.Path());
        builder.BuildAll();
        return builder.GetFaults();
    }

    TemporaryFolder sources;
};

TEST_F(TableBuilderTest, MakesVariantsFromTheirParentsAndDropsStaleTables)
{
    sources.Write("variants/GermanSwitzerland.csv", "Id,GermanSwitzerland\nhello,Grüezi\n");
    sources.Write("variants/FrenchCanada.csv", "Id,FrenchCanada\nhello,Allô\n");
    TemporaryFolder output;
    output.Write("Welsh.csv", "stale");

    TableBuilder builder(sources.Path());
    builder.BuildAll();
    ASSERT_THAT(builder.GetFaults(), ElementsAre());
    builder.Write(output.Path());

    const auto built = [&](const char* name) { return TextResource{.file = output.Path() / name}.ReadText(); };
    // Its own text wins for hello, gain comes from German, and the rows are sorted by key.
    EXPECT_EQ(built("GermanSwitzerland.csv"), "Id,GermanSwitzerland\ngain,Für {1}: {0}\nhello,Grüezi\n");
    EXPECT_EQ(built("GermanAustria.csv"), "Id,GermanAustria\ngain,Für {1}: {0}\nhello,\"Hallo, \"\"du\"\"\"\n");
    // Without a French table there is no parent to fill it from, so it is left out, and no fault
    // is raised.
    EXPECT_FALSE(exists(output.Path() / "FrenchCanada.csv"));
    EXPECT_FALSE(exists(output.Path() / "Welsh.csv"));
}

TEST_F(TableBuilderTest, NamesTheFileAndKeyOfEachFault)
{
    // Each line supplies the hello row of a file whose gain row is valid. Positions count from
    // zero, so the tag in "Hej <b>" is at 4. The U+180B between the last two characters is not
    // reported.
    const std::pair<std::string, std::string> cases[] = {
        {"hello,", "hello: is missing"},
        {"hello,Hej\nbye,Hej då", "bye: is not a key of English"},
        {"hello,Hej, du", "hello: has a comma outside quotes"},
        {"hello,Hej {0}", "hello: has the placeholders {0} where English has {}"},
        {"hello,Hej }", "hello: has a malformed placeholder"},
        {"hello,Hej <b>", "hello: has an invalid rich-text tag at position 4"},
        {"hello,<b>Hej</b>", "hello: uses a rich-text tag that English does not"},
        {"hello,Hej\xE2\x80\x8F", "hello: holds a directional control"},
        {"hello,H\xE4j", "hello: is not valid UTF-8"},
        {"hello,Hej 日\u180B本", "hello: has no glyph for U+65E5, U+672C"},
    };
    for (const auto& [line, fault] : cases) {
        sources.Write("Swedish.csv", "Id,Swedish\ngain,{0} för {1}\n" + line);
        EXPECT_THAT(Faults(), testing::Contains(EndsWith("/Swedish.csv: " + fault)));
    }
}

TEST_F(TableBuilderTest, RefusesTextsKeptTwiceAndMisnamedFiles)
{
    sources.Write("Danish.csv", "Id,Danish\nhello,Hello\ngain,{0} for {1}\n");
    sources.Write("GermanAustria.csv", "Id,GermanAustria\nhello,Servus\n");
    sources.Write("Klingon.csv", "Id,Klingon\nhello,nuqneH\n");
    sources.Write("variants/EnglishCanada.csv", "Id,EnglishCanada\nhello,Hello\n");
    sources.Write("variants/Welsh.csv", "Id,Welsh\nhello,Helo\n");
    // ElementsAre also fixes the order: faults in the texts come before those of misnamed files.
    EXPECT_THAT(Faults(),
        ElementsAre(EndsWith("/Danish.csv: is mostly English"),
            EndsWith("/variants/EnglishCanada.csv: hello: repeats the parent's text"),
            EndsWith("/GermanAustria.csv: is a regional variant; its differences belong in variants/"),
            EndsWith("/Klingon.csv: is not named after a language of the catalogue"),
            EndsWith("/variants/Welsh.csv: is not named after a regional variant")));
}

} // namespace
