#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "screens/common/UIWindowController.h"
#include "screens/table/TableSwitcher.h"

class CompanyTableInfo;
class LineChart;
class RectTransform;

/// Every unlocked company as a row, under a chart of the player's wealth. While it is open it follows the economy tick.
class CompaniesTableWindow : public UIWindowController {
public:
    Ref<GameObject> itemsParent;
    Template<CompanyTableInfo> companyInfoPrefab;
    /// Its first data set is the total wealth, its second the value of the voting shares.
    Ref<LineChart> chart;
    Ref<Graphic> totalLegend;
    Ref<Graphic> sharesLegend;
    Ref<Graphic> balanceLegend;
    Ref<CollectionSwitcher> collectionSwitcher;
    Ref<SortSwitcher> sortSwitcher;
    /// The panel that slides in.
    Ref<RectTransform> content;
    /// Shown while no row is.
    Ref<GameObject> emptyNotice;

    /// The rows are made on the first call. The switchers keep their choice between openings.
    void UpdateAndShow();
    void UpdateAll();
    void SortItems(CompanyInfoCollectionType collectionType, CompanyInfoSortType sortType);
    void UdpateChart();
    /// Leaves the legends as they are while there is no history.
    void SetLabels();
    void SetLegend(const Ref<Graphic>& renderer, std::string_view localizationKey, float value);

    void CollectionTypeSwitchClick();
    void SortTypeSwitchClick();

    /// The next value, and after the last the first.
    static CompanyInfoCollectionType IterateByEnum(CompanyInfoCollectionType type);
    static CompanyInfoSortType IterateByEnum(CompanyInfoSortType type);
    /// Whether `a` comes before `b`.
    static bool SortByEvent(const Ref<CompanyTableInfo>& a, const Ref<CompanyTableInfo>& b);
    static bool SortByVotingShares(const Ref<CompanyTableInfo>& a, const Ref<CompanyTableInfo>& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Setup();
    void SortAsSwitched();
    void Unsubscribe();

    std::vector<Ref<CompanyTableInfo>> list;
    Tween anim;
};
