#pragma once

#include "engine/resources/Sprite.h"
#include "screens/common/PopupController.h"
#include "simulation/wallet/Curr.h"

class Button;
class CurrItem;
class Graphic;
class Image;
class SlicedFilledImage;
class TaskButton;
class TextGraphic;
struct GameTask;

/// Describes the current task, leads to its company, and pays it when it is complete, twice over after a video.
class TaskPopup : public PopupController {
public:
    Ref<TaskButton> taskButton;
    Ref<CurrItem> currItem;
    Sprite money;
    Sprite gold;
    Sprite platina;
    Sprite anyCompanyLogo;
    Ref<GameObject> toCompanyButton;
    /// May hold the ads button too, which never shows without it.
    Ref<GameObject> getRewardButton;
    /// Holds the logo and the name; hidden for a task about no company in particular.
    Ref<GameObject> companyLine;
    Ref<Image> companyLogo;
    Ref<SlicedFilledImage> progressFill;
    Ref<TextGraphic> companyName;
    Ref<TextGraphic> progressText;
    Ref<Graphic> description;
    Ref<Button> adsBonusButton;
    Ref<Graphic> bonusButtonLabel;

    /// Fills and shows it, unless no task is active.
    void SetData();
    void SetLabels();
    void SetCurr(Curr currency, float amount);

    void AdsClick();
    void ToCompanyClick();
    /// Closes at once; the reward is paid when the task button has shrunk away.
    void GetRewardClick();

protected:
    void OnDestroy() override;

private:
    void ShowCompany(const GameTask& task);
    void ShowProgress(const GameTask& task);
    void DoubleReward();
    void Unsubscribe();

    int adsWatched = 0;
    /// Which of the mentor's notes opens the description.
    int messageID = 0;
};
