/*
 * Drives the companies table through its buttons and reads back row order, row icons and chart
 * points. The fixture starts a save with two areas, whose five companies the table lists, and
 * stops play, so the tests move the level on by calling Tick. Rows are looked up afresh at each
 * reading, because sorting, filtering and ticks change them.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LineChart.h"
#include "screens/table/CompaniesTableWindow.h"
#include "screens/table/CompanyTableInfo.h"
#include "support/PlayTest.h"

using testing::ElementsAre;

namespace {

class CompaniesTableTest : public PlayTest {
protected:
    CompaniesTableTest()
    {
        StartFrom(*this, {.money = 100'000, .areas = 2});
        Level().playState = false;
    }

    static CompaniesTableWindow& Table() { return *Gui().companiesTableWindow; }
    static std::vector<CompanyTableInfo*> Rows() { return Table().itemsParent->GetAllInChildren<CompanyTableInfo>(); }

    static std::vector<int> ListedIds()
    {
        std::vector<int> ids;
        for (const CompanyTableInfo* row : Rows())
            ids.push_back(row->GetCompany().GetID());
        return ids;
    }
};

TEST_F(CompaniesTableTest, SortsAndFiltersTheUnlockedCompaniesAndKeepsTheChoice)
{
    // Id 3 comes twice: company 3 ends up with two voting shares, company 1 with one.
    for (const int id : {1, 3, 3})
        CompanyAt(id).BuyVotingShare();
    CompanyAt(4).AddEvent(true, 1, 40);
    TapButton("Footer/Companies");
    // The company with news comes first and the others follow by id.
    EXPECT_THAT(ListedIds(), ElementsAre(4, 0, 1, 2, 3));
    TapButton("CompaniesTableWindow/Sort");
    // Now the larger voting stake leads, 3 before 1, and companies without one stay in id order.
    EXPECT_THAT(ListedIds(), ElementsAre(3, 1, 0, 2, 4));
    TapButton("CompaniesTableWindow/Filter");
    EXPECT_THAT(ListedIds(), ElementsAre(3, 1));

    TapButton("CompaniesTableWindow/Close");
    TapButton("Footer/Companies");
    EXPECT_THAT(ListedIds(), ElementsAre(3, 1));
    // Selling its one share takes company 1 out of the filter; the list is read after a tick.
    CompanyAt(1).SellVotingShare();
    Level().Tick();
    EXPECT_THAT(ListedIds(), ElementsAre(3));
    Wait(1);
    EXPECT_EQ(FindText("CompaniesTableWindow/Shares"), "2/5");

    TapButton("CompaniesTableWindow/Open");
    EXPECT_FALSE(Table().IsOpen());
    EXPECT_EQ(ReadOpenCompany(), "Petal Pushers");
}

TEST_F(CompaniesTableTest, MarksBadNewsWithFallingChevronsThatOpenIt)
{
    CompanyAt(2).AddEvent(false, 1, 40);
    TapButton("Footer/Companies");
    // Company 2 leads the list because it is the one with news.
    const CompanyTableInfo& row = *Rows().front();
    EXPECT_EQ(row.shevronIcon->sprite, row.shevrons.back());
    EXPECT_EQ(row.shevronIcon->color, row.fallColor);
    // Turns the up vector by the icon's rotation; a negative y means that the chevron points down.
    EXPECT_LT((row.shevronIcon->GetTransform().GetLocalRotation() * Vec3(0, 1, 0)).y, 0);

    TapButton("CompaniesTableWindow/Event");
    EXPECT_TRUE(FindButton("CompanyNewEventPopup/ToCompany"));
    EXPECT_TRUE(Table().IsOpen());
}

TEST_F(CompaniesTableTest, ChartsTheHistoryAndFollowsItOnlyWhileOpen)
{
    Level().levelData->SetHistoryBalance({40, -30, 150});
    Level().levelData->SetHistoryShares({10, 10, 50});
    TapButton("Footer/Companies");
    const LineChart& chart = *Table().chart;
    // The first line is balance plus shares: 40 + 10 = 50, -30 + 10 = -20, 150 + 50 = 200. The
    // second is the shares alone.
    EXPECT_THAT(chart.dataSets[0].points, ElementsAre(Vec2(0, 50), Vec2(1, -20), Vec2(2, 200)));
    EXPECT_THAT(chart.dataSets[1].points, ElementsAre(Vec2(0, 10), Vec2(1, 10), Vec2(2, 50)));
    EXPECT_FLOAT_EQ(chart.verticalBounds->min, -20);
    // The lower bound is the lowest total itself, while the upper one leaves room above the
    // highest, 200.
    EXPECT_FLOAT_EQ(chart.verticalBounds->max, 220);
    Wait(1);
    EXPECT_EQ(FindText("CompaniesTableWindow/Total"), "Total\n$200");

    Level().Tick();
    TapButton("CompaniesTableWindow/Close");
    Level().Tick();
    // Three points from the history and one from the tick while the table was open; the tick after
    // closing adds none.
    EXPECT_EQ(chart.dataSets[0].points.size(), 4);
}

} // namespace
