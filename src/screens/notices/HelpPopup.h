#pragma once

#include "engine/resources/Sprite.h"
#include "engine/text/TextOptions.h"
#include "screens/common/PopupController.h"

#include <optional>
#include <string>

class Image;
class RichText;

/// Explains one thing, with its picture. The text is right-aligned in right-to-left languages.
class HelpPopup : public PopupController {
public:
    Ref<Image> image;
    Ref<RichText> descriptionText;

    /// Also shows the popup. `description` is a text key.
    void SetData(const Sprite& icon, std::string description);
    void UpdateLabels() override;

private:
    void OnDestroy() override;

    std::string descriptionLocalizationKey;
    /// As designed. It is read on first use, which comes before the popup wakes.
    std::optional<HorizontalAlignment> descriptionAlignment;
};
