#pragma once

#include "base/Event.h"
#include "screens/common/GUIClosableObject.h"

namespace Localization {
class LocalizationService;
}

/// A modal popup. It is open exactly while its own object is active, and follows the language from its first opening.
class PopupController : public GUIClosableObject {
public:
    /// The panel that scales in.
    Ref<GameObject> window;
    /// Runs on every close.
    Callback<> closeAction;

    void Show();
    bool IsOpen() const;

    /// Closes it, also when it is closed already, and drops the newest entry of the facade's `lastShown`.
    void CloseClick();
    void BaseClose() override;

    /// Presents the popup's own texts; called after every language change.
    virtual void UpdateLabels() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close();
    void OnChangeLocalization();
    void RefreshChildLocalizations();
    void SendMarker(const std::string& marker) const;

    Ref<Localization::LocalizationService> localizationOwner;
};
