/*
 * Names the cases that a caller passes to LevelScreens::ShowWarningPopup, alone or with a string
 * parameter; the texts are not kept here.
 */
#pragma once

/// The messages of the warning toast.
enum class WarningType {
    Money,
    Gold,
    Platina,
    Auto_work,
    Auto_income,
    NoStake,
    NoStakeName,
    NoAllShares,
    Holding_new,
    Holding_update,
    Holding_delete,
    Holding_full,
    Parameter_Upgrade,
    Voting_Shares_Issue,
    Ads_not_ready,
    Ingots_not_ready,
    Unlock_area_first,
    Task_complete,
    Level_mission_need_shares,
    PurchaseUnavailable,
    PurchaseFailed,
    PurchaseDeferred,
};
