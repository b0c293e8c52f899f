/*
 * Keeps an offer on screen above a moving vehicle and opens the matching ad popup when tapped. The
 * base controller decides when it appears, provided a rewarded video is ready, and this class
 * places it while it is shown.
 */
#include "screens/ads/AdsMovingWidget.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "screens/ads/AdsIntegration.h"
#include "screens/ads/OfferMotion.h"
#include "services/ads/AdsManager.h"
#include "simulation/sound/AudioManager.h"

void AdsMovingWidget::Click()
{
    AudioManager::PlaySound("click");
    // Closing comes first, so the offer ends and its pause begins whether or not the player goes
    // on to watch the video.
    ForceClose();
    AdsIntegration::instance->ShowMovingObjectAds(type);
}

void AdsMovingWidget::Awake()
{
    OfferMotion::Wiggle(*wiggleObject, 1, 90);
    button->SetActive(false);
}

void AdsMovingWidget::LateUpdate()
{
    // Looked up again whenever the reference is empty, so a camera that is not there yet is picked
    // up later.
    if (!cam)
        cam = Camera::Main();
    if (GetState() != AdsState::Show || !movingObject || !cam)
        return;
    // Further along the ground is higher on the screen, so the vehicle stays in sight below its offer.
    const Vec3 point = cam->WorldToScreenPoint(movingObject->GetTransform().GetPosition() + Vec3(0, 0, 8));
    GetTransform().SetPosition({point.x, point.y, 0});
}

bool AdsMovingWidget::CanShowOffer() const
{
    return AdsManager::instance && AdsManager::instance->IsRewardedReady(AdsManager::MovingObjectPlacement);
}
