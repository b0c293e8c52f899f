#pragma once

#include "base/Event.h"
#include "engine/math/Math.h"
#include "simulation/buildings/BuildingPack.h"

class Animation;
class MeshRenderer;

/// The building on a company's plot. It plays the clips of the Animation on its object, and works without one.
/// A model that is placed while the building is hidden rises when it is first shown.
class BuildingView : public Component {
public:
    static constexpr const char* BuildClip = "BuildingIN";
    static constexpr const char* DestructClip = "BuildingOUT";
    static constexpr const char* BounceClip = "BuildingBOUNCE";

    /// Replaces the model at once and plays the build clip. Throws `std::invalid_argument` for an empty model.
    void SetData(const BuildingModel& model);
    /// Tears the old model down first.
    void UpdateData(const BuildingModel& model);

    /// Each plays its clip, and calls back once no clip is playing.
    void Build(Callback<> callback = {});
    void Destruct(Callback<> callback = {});
    /// Does nothing while a clip is playing.
    void Bounce();

    void SetUnlocked(bool value) { unlocked = value; }
    bool IsUnlocked() const { return unlocked; }
    /// The current model's renderer; empty before the first model.
    Ref<MeshRenderer> GetRenderer() const { return rend; }

    /// In world space.
    Vec3 GetDetailCameraPos() const { return detailCameraPos; }
    void UpdateDetailCameraPosition();
    /// The model's world bounds as they were when it last came to rest.
    bool TryGetDetailBounds(Bounds& bounds);
    /// Its bounds now, hidden parts included and particles left out.
    bool TryCalculateDetailBounds(Bounds& bounds) const;

    /// Adds the model beside any other, without animation.
    void EditorBuild(const BuildingModel& model);

    // A holding shows on the company's widget, not on its building.
    void SetHolding(Color /*color*/) {}
    void RemoveHolding() {}
    void BuildCallback() {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Play(const char* clip, Callback<> callback);
    Routine FinishClip(Callback<> callback);
    bool IsAnimating() const;

    Ref<Animation> animControl;
    Vec3 detailCameraPos{0};
    Ref<GameObject> building;
    Ref<MeshRenderer> rend;
    bool unlocked = false;
    Bounds detailBounds;
    bool hasDetailBounds = false;
    bool buildWhenShown = false;
};
