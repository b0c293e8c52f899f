#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

#include <string_view>

class Graphic;
class Image;

/// A toggle of the companies table: an icon and a label that follows the language.
class TableSwitcher : public Component {
public:
    Ref<Image> icon;
    Ref<Graphic> buttonNameText;

    virtual void SetLabels() = 0;
    void SetLabel(std::string_view localizationKey);

protected:
    void Start() override;
    void OnDestroy() override;
};

enum class CompanyInfoCollectionType { All, HaveShares };

/// Which companies the table lists.
class CollectionSwitcher : public TableSwitcher {
public:
    Sprite allCompanies;
    Sprite haveShares;

    void SwitchTo(CompanyInfoCollectionType value);
    CompanyInfoCollectionType GetSwitcherType() const { return type; }
    void SetLabels() override;

private:
    CompanyInfoCollectionType type = CompanyInfoCollectionType::All;
};

enum class CompanyInfoSortType { Event, VotingShares };

/// In which order the table lists them.
class SortSwitcher : public TableSwitcher {
public:
    Sprite byEvent;
    Sprite byVotingShares;

    void SwitchTo(CompanyInfoSortType value);
    CompanyInfoSortType GetSwitcherType() const { return type; }
    void SetLabels() override;

private:
    CompanyInfoSortType type = CompanyInfoSortType::Event;
};
