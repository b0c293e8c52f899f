#pragma once

#include "screens/ads/AdsController.h"
#include "screens/ads/MovingObjectType.h"

class Camera;

/// An offer of money or gold for a video, which follows a car or a plane through the city.
class AdsMovingWidget : public AdsController {
public:
    /// The main camera when not set.
    Ref<Camera> cam;
    Ref<GameObject> movingObject;
    MovingObjectType type = MovingObjectType::Car;
    Ref<GameObject> wiggleObject;

    void Click();

protected:
    void Awake() override;
    void LateUpdate() override;
    bool CanShowOffer() const override;
};
