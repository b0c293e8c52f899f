#pragma once

#include "engine/scene/Component.h"
#include "platform/services/SheetPresenter.h"

class QuestionSheet;
class VideoSheet;

/// Shows the platform's sheets over everything else. It is kept across levels, together with whatever is open.
class GameSheets : public Component, public SheetPresenter {
public:
    // Each makes a new sheet, over those that are open.
    std::function<QuestionSheet&()> buildConsentForm;
    std::function<VideoSheet&()> buildVideo;
    std::function<QuestionSheet&(const std::string& productId, const std::string& price)> buildPurchaseConfirmation;

    void ShowConsentForm(Callback<bool> answered) override;
    void ShowVideo(float seconds, Callback<> finished, Callback<> closed) override;
    void ShowPurchaseConfirmation(
        const std::string& productId, const std::string& price, Callback<bool> answered) override;

protected:
    void Awake() override;
};
