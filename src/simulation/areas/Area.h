#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Company;
class StartupCompany;
class UnlockAreaView;

/// A district of the city, with its companies below it. Areas are bought in order and never lock again.
class Area : public Component {
public:
    /// The factor of every company's base share price.
    float baseVotingShareCost = 0;
    float expandMoneyCost = 0;
    int expandGoldCost = 0;
    /// What the camera frames and the unlock marker floats over.
    Ref<GameObject> center;
    /// The content that shows only while the area is unlocked.
    Ref<GameObject> areaComplex;
    /// When set, GetCompanies() also finds companies that are switched off.
    Ref<GameObject> companiesParent;
    /// May be empty.
    Ref<StartupCompany> startupCompany;

    /// In hierarchy order, which saved records refer to.
    std::vector<Company*> GetCompanies() const;

    /// Shows either the content and the startup, or the unlock marker.
    void Unlock(bool value);
    bool IsUnlocked() const { return unlocked; }

    int GetID() const { return areaID; }
    void SetID(int id) { areaID = id; }
    float GetMoneyCost() const { return expandMoneyCost; }
    int GetGoldCost() const { return expandGoldCost; }
    void SetWidget(Ref<UnlockAreaView> view) { widget = std::move(view); }

private:
    int areaID = 0;
    bool unlocked = false;
    Ref<UnlockAreaView> widget;
};
