#pragma once

#include "engine/resources/Sprite.h"
#include "engine/tween/Tween.h"
#include "screens/common/PopupController.h"
#include "simulation/wallet/Curr.h"

#include <array>

class Button;
class Graphic;
class Image;
class TextGraphic;
class UiParticles;

/// Once in 24 hours the player picks one of three cases, which opens to a random reward that a video can double.
/// It is offered at most once in a level's scene, and leaves its cases as the opening left them.
class DailyBonusPopup : public PopupController {
public:
    static constexpr const char* MarkKey = "dailyBonus";

    /// The cases, the open case and the reward group are siblings.
    Ref<Image> case_1;
    Ref<Image> case_2;
    Ref<Image> case_3;
    Ref<Image> caseOpened;
    Ref<Graphic> _hint;
    Ref<GameObject> rewardGO;
    Ref<Image> rewardImage;
    Ref<TextGraphic> rewardValueText;
    Sprite money;
    Sprite gold;
    Sprite platina;
    Ref<UiParticles> confetti;
    Ref<Button> adsBonusButton;
    Ref<Button> getButton;
    Ref<Graphic> bonusButtonLabel;

    /// If the bonus is due, restarts the 24 hours and shows the popup a little later.
    void SetDataAndShow();
    bool IsReadyToShow() const;

    /// 1, 2 or 3. Only the first pick counts, and the case has no bearing on the reward.
    void CaseClick(int caseNumber);
    void SetBonus();
    void AdsClick();
    void GetRewardButtonClick();
    /// As analytics names the currency.
    std::string GetRewardType() const;

private:
    std::array<Ref<Image>, 3> GetCases() const { return {case_1, case_2, case_3}; }
    void PlayIntro();
    void PlayOpening(int caseNumber);
    void InsertReward(const Sequence& opening, float time);
    Routine ShowButtonsCoroutine();
    void ShowButtons(bool show);
    void SetReward(Curr currency, float value, const Sprite& picture);
    void DoubleReward();

    Sequence casesIntroAnim;
    Curr rewardType = Curr::Money;
    float rewardValue = 0;
    bool rewardDoubled = false;
    int adsWatched = 0;
    bool casePicked = false;
};
