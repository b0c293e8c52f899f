#pragma once

#include "screens/common/PopupController.h"

#include <string>

class Graphic;

/// Asks before something that cannot be undone. Closing it declines.
class ConfirmPopup : public PopupController {
public:
    Ref<Graphic> descriptionText;
    Ref<Graphic> buttonText;

    /// Also shows the popup.
    void SetData(std::string descriptionKey, std::string buttonKey, Callback<> confirmed);
    void UpdateLabels() override;
    void ConfirmClick();

private:
    void OnDestroy() override;

    Callback<> action;
    std::string descriptionLocalizationKey;
    std::string buttonLocalizationKey;
};
