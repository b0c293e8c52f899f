/*
 * Keeps one model under its object and runs the build, destruct and bounce clips for it. SetData()
 * swaps the model and starts the build clip, while UpdateData() plays the destruct clip first and
 * swaps in its callback. Both clips go through Play(), which finishes at once for a hidden
 * building and otherwise leaves the waiting to FinishClip().
 */
#include "simulation/buildings/BuildingView.h"

#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float CameraDrop = 7;

} // namespace

void BuildingView::Awake()
{
    animControl = GetObject().Get<Animation>();
}

void BuildingView::OnEnable()
{
    // Clearing the flag here keeps the building from rising again each time it is shown.
    if (std::exchange(buildWhenShown, false))
        Build();
}

void BuildingView::SetData(const BuildingModel& model)
{
    if (!model)
        throw std::invalid_argument(GetObject().GetPath() + " was given no model to build.");
    GetObject().DestroyChildren();
    building = model.Instantiate(GetObject()).GetObject();
    rend = building->Get<MeshRenderer>();
    GetTransform().SetLocalScale(Vec3(1));
    // Measured before the clip starts, so that a hidden building has bounds too; FinishClip()
    // measures again at rest.
    UpdateDetailCameraPosition();
    buildWhenShown = !IsActiveAndEnabled();
    Build();
}

void BuildingView::UpdateData(const BuildingModel& model)
{
    Destruct({*this, [this, model] { SetData(model); }});
}

void BuildingView::Build(Callback<> callback)
{
    Play(BuildClip, std::move(callback));
}

void BuildingView::Destruct(Callback<> callback)
{
    Play(DestructClip, std::move(callback));
}

void BuildingView::Bounce()
{
    if (animControl && IsActiveAndEnabled() && !IsAnimating())
        animControl->Play(BounceClip);
}

void BuildingView::Play(const char* clip, Callback<> callback)
{
    if (!IsActiveAndEnabled()) {
        // Calling back now lets UpdateData() swap the model of a hidden building.
        callback();
        return;
    }
    if (animControl)
        animControl->Play(clip);
    StartRoutine(FinishClip(std::move(callback)));
}

Routine BuildingView::FinishClip(Callback<> callback)
{
    // Without an Animation this loop never waits. A clip started meanwhile delays the callback as
    // well.
    while (IsAnimating())
        co_await NextFrame{};
    UpdateDetailCameraPosition();
    callback();
}

bool BuildingView::IsAnimating() const
{
    return animControl && animControl->IsPlaying();
}

void BuildingView::UpdateDetailCameraPosition()
{
    hasDetailBounds = TryCalculateDetailBounds(detailBounds);
    if (!hasDetailBounds)
        return;
    const Vec3 half = detailBounds.extents;
    // The x and z extents trade places. With center (0, 10, 0) and extents (4, 10, 6) the result
    // is (-6, -7, -4), 7 below the model's bottom.
    detailCameraPos = detailBounds.center - Vec3(half.z, half.y + CameraDrop, half.x);
}

bool BuildingView::TryGetDetailBounds(Bounds& bounds)
{
    if (!hasDetailBounds)
        hasDetailBounds = TryCalculateDetailBounds(detailBounds);
    bounds = detailBounds;
    return hasDetailBounds;
}

bool BuildingView::TryCalculateDetailBounds(Bounds& bounds) const
{
    bounds = {};
    if (!building)
        return false;
    const std::vector<MeshRenderer*> renderers = building->GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    if (renderers.empty())
        return false;
    // Starting from a real renderer keeps the empty box at the world origin out of the union.
    bounds = renderers.front()->GetBounds();
    for (const MeshRenderer* renderer : renderers)
        bounds.Encapsulate(renderer->GetBounds());
    return true;
}

void BuildingView::EditorBuild(const BuildingModel& model)
{
    if (model)
        model.Instantiate(GetObject());
}
