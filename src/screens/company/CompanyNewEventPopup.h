#pragma once

#include "engine/resources/Sprite.h"
#include "screens/common/PopupController.h"

class Company;
class Graphic;
class Image;
class TextGraphic;

/// The news of a company's event, and the way to its window.
class CompanyNewEventPopup : public PopupController {
public:
    Ref<Image> companyLogo;
    Ref<TextGraphic> companyName;
    Ref<Graphic> eventDescription;
    Ref<Image> raiseImage;
    Sprite raise;
    Sprite fall;

    /// Fills and shows it, unless there is no company.
    void SetData(const Company* company);
    void UpdateLabels() override;
    void ShowCompanyCLick();

private:
    void OnDestroy() override;

    int companyID = 0;
    std::string eventDescriptionLocalizationKey;
};
