#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "simulation/ports/WarningType.h"

#include <optional>
#include <string>

class RectTransform;
class RichText;

namespace Localization {
class LocalizationService;
}

/// The toast. It rests above the screen, and slides down for two seconds with the newest warning.
class WarningPopup : public Component {
public:
    Ref<RectTransform> rectTransform;
    Ref<RichText> warningText;

    /// A value that is no warning shows nothing.
    void SetData(WarningType type);
    /// Fills the current warning's placeholder.
    void AddParameter(std::string parameter);
    void Show() { anim.Restart(); }
    void Close() { anim.Complete(); }
    void UpdateLabels();

    /// Empty for a value that is no warning.
    static std::string_view GetLocalizationKey(WarningType type);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Sequence anim;
    std::optional<WarningType> warningType;
    std::string warningParameter;
    Ref<Localization::LocalizationService> localizationOwner;
};
