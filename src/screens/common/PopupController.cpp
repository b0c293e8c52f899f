/*
 * Opens and closes a popup by switching its object, with sounds and telemetry markers around it.
 * Both ways of closing end in the same private step. From Awake to OnDestroy it also listens for
 * language changes.
 */
#include "screens/common/PopupController.h"

#include "base/Diagnostics.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "localization/LocalizationService.h"
#include "localization/presentation/UILocalization.h"
#include "screens/GUIManager.h"
#include "services/analytics/PerformanceTelemetry.h"
#include "simulation/sound/AudioManager.h"

void PopupController::Show()
{
    SendMarker("popup_open");
    // An earlier scaling that still runs would fight the new one over the same scale.
    Tweens::Kill(window->GetTransform());
    Tweens::ScaleBetween(window->GetTransform(), 0, 1, 0.5f).SetEase(Ease::OutExpo);
    GetObject().SetActive(true);
    AudioManager::PlaySound("click");
    AudioManager::PlaySound("open");
}

bool PopupController::IsOpen() const
{
    return GetObject().IsActiveSelf();
}

void PopupController::CloseClick()
{
    // Only this way of closing touches the facade's list; BaseClose leaves it alone.
    GUIManager::instance->LastShownMouseCLose();
    Close();
}

void PopupController::BaseClose()
{
    Close();
}

void PopupController::Awake()
{
    // The service is remembered so that OnDestroy unsubscribes from the very one subscribed to
    // here.
    localizationOwner = LocalizationService::Instance();
    if (localizationOwner)
        localizationOwner->OnChangeLocalization.Add(*this, &PopupController::OnChangeLocalization);
}

void PopupController::OnDestroy()
{
    if (localizationOwner)
        localizationOwner->OnChangeLocalization.Remove(*this, &PopupController::OnChangeLocalization);
    localizationOwner = nullptr;
}

void PopupController::Close()
{
    SendMarker("popup_close");
    GetObject().SetActive(false);
    // Runs with the object already inactive, so IsOpen is false inside it.
    closeAction();
    AudioManager::PlaySound("click");
    AudioManager::PlaySound("close");
}

void PopupController::OnChangeLocalization()
{
    // The children go first, so that texts the popup sets itself have the last word.
    RefreshChildLocalizations();
    UpdateLabels();
}

void PopupController::RefreshChildLocalizations()
{
    for (UILocalization* localizer : GetObject().GetAllInChildren<UILocalization>(Search::IncludeInactive)) {
        localizer->InitializeTextObject();
        localizer->Localize();
    }
}

void PopupController::SendMarker(const std::string& marker) const
{
    PerformanceTelemetry::Mark(marker, "popup", TypeName(typeid(*this)));
}
