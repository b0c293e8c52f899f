/*
 * Draws the 3D scene in a fixed order of passes. Draw gathers the drawables, lighting and view
 * that the passes share, brings the static batch and the shadow map up to date, then fills an
 * off-screen picture with lit meshes, ground patches and outlines, and copies it to the
 * framebuffer that was bound at the start. Add only queues meshes in two batches; the flush
 * methods choose a shader and draw the queue. A pass must therefore flush what it queued before
 * the next one begins.
 */
#include "engine/render/SceneRenderer.h"

#include "base/time/Clock.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Frustum.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScenePicture.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/ShadowCasters.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SmallMeshBatch.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <utility>

namespace {

constexpr int OutlineCopies = 8;
/// Clear of road markings.
constexpr float PatchHeight = 0.1f;
constexpr Color PatchColor{0.05f, 0.07f, 0.2f, 0.36f};

/// A level square of half-side 1 that fades out towards its edges.
SharedMesh BuildPatch()
{
    Mesh patch;
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        const auto inner = static_cast<std::uint32_t>(patch.vertices.size());
        // Vertices come in pairs, inner then outer, so the next corner is 2 further on; the last
        // one, 6, wraps round to (6 + 2) % 8 = 0.
        const std::uint32_t next = (inner + 2) % 8;
        patch.vertices.push_back({.position = corner * 0.8f, .color = {0, 0, 0, 255}});
        patch.vertices.push_back({.position = corner * 1.3f});
        patch.indices.insert(patch.indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
    }
    // The four inner vertices, which have the even indices, close the middle with two triangles.
    patch.indices.insert(patch.indices.end(), {0, 2, 4, 0, 4, 6});
    return std::make_shared<const Mesh>(std::move(patch));
}

/// The mesh's footprint, where the sun throws its middle onto the ground.
Mat4 PatchPose(const Drawable& drawable, Vec3 sunDirection)
{
    const Bounds& shape = drawable.renderer->mesh->bounds;
    // Stretches the patch's half-side of 1 to the half-size of the mesh's bounds.
    Mat4 pose = drawable.pose * Compose(shape.center, NoRotation, shape.extents);
    // Slides the centre along the sunlight until it is at PatchHeight. From a height of 2.1 with
    // the direction (0.6, -0.8, 0), the factor is -2 / -0.8 = 2.5, so x moves by 1.5. The
    // direction must not be level, as its y is the divisor.
    pose[3] += Vec4(sunDirection * ((PatchHeight - pose[3].y) / sunDirection.y), 0);
    // Keeps the patch level when the object is tilted.
    pose[0].y = pose[2].y = 0;
    return pose;
}

Rect ToClipSpace(const Rect& pixels, PixelSize size)
{
    // Pixels from 0 to the full size become -1 to 1: in a picture 800 wide, 200 turns into 200 * 2
    // / 800 - 1 = -0.5.
    const Vec2 scale = 2.0f / Vec2(size.width, size.height);
    return Rect::FromCorners(pixels.Min() * scale - 1.0f, pixels.Max() * scale - 1.0f);
}

} // namespace

// Holds what needs the graphics context, along with the state of the picture in progress. That
// state is set at the start of Draw, so the passes after it can read it without passing it on.
class SceneRenderer::Passes {
public:
    void Draw(const CameraView& cameraView, PixelSize size, const Rect& wanted);
    /// Tries the next way of drawing on one pixel, so that the driver compiles for it now and not in mid-play.
    void Rehearse(PixelSize size);

private:
    /// Returns the framebuffer that was bound, which End() fills.
    unsigned Begin(PixelSize size);
    void End(unsigned target);
    void UpdateShadows();
    void DrawShadowCasters(const Bounds& region);
    void BeginPicture(const Rect& wanted);
    void DrawMeshes(const Frustum& frustum);
    void DrawPatches();
    void DrawOutline(const Outline& outline);
    void Add(const Drawable& drawable, const Mat4& pose);
    void FlushLit();
    void FlushPatches();
    void FlushFlat();

    SceneShaders shaders;
    StaticBatch statics;
    InstanceBatch instances;
    SmallMeshBatch smallMeshes;
    ShadowCasters casters;
    ShadowMap shadows;
    ScenePicture picture;
    SharedMesh patch = BuildPatch();

    std::vector<Drawable> drawables;
    Lighting lighting;
    CameraView view;
    float aspect = 1;
    std::size_t rehearsals = 0;
};

void SceneRenderer::Passes::Draw(const CameraView& cameraView, PixelSize size, const Rect& wanted)
{
    drawables = Drawable::Collect();
    // The last running light wins; with none, the default lighting applies.
    lighting = Light::Running().empty() ? Lighting{} : Light::Running().back()->lighting;
    view = cameraView;
    // Must come before the shadow and mesh passes, which both draw from this batch.
    statics.Refresh(drawables);

    const unsigned target = Begin(size);
    UpdateShadows();
    BeginPicture(wanted);
    // The frustum is narrowed to the wanted rectangle, so meshes that show only outside it are
    // skipped.
    DrawMeshes(Frustum(view.ViewProjection(aspect), ToClipSpace(wanted, size)));
    DrawPatches();
    for (const Outline* outline : Outline::Running())
        DrawOutline(*outline);
    End(target);
}

void SceneRenderer::Passes::Rehearse(PixelSize size)
{
    constexpr std::array ways{&Passes::FlushLit, &Passes::FlushPatches, &Passes::FlushFlat};
    // One way is tried per call, which spreads the cost: calls 0 to 2 take the three flushes and
    // call 3 the shadow pass. After that there is nothing left to do.
    if (rehearsals > ways.size())
        return;
    const unsigned target = Begin(size);
    // A flush needs something in the queue to draw, and any mesh will do.
    instances.Add(patch, MeshInstance(Mat4(1)));
    if (rehearsals == ways.size())
        shadows.Redraw({}, [this](const Bounds& region) { DrawShadowCasters(region); });
    BeginPicture({0, 0, 1, 1});
    if (rehearsals < ways.size())
        (this->*ways.at(rehearsals))();
    End(target);
    ++rehearsals;
}

unsigned SceneRenderer::Passes::Begin(PixelSize size)
{
    // Read first, because making or binding other framebuffers would lose it.
    const unsigned target = Framebuffer::GetBound();
    picture.Resize(size);
    aspect = static_cast<float>(size.width) / static_cast<float>(size.height);
    glDisable(GL_BLEND);
    // A scissor left on from earlier drawing would also cut the clear in BeginPicture.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // With "or equal", DrawOutline can draw a mesh again at the depth it already left in the
    // buffer.
    glDepthFunc(GL_LEQUAL);
    return target;
}

void SceneRenderer::Passes::End(unsigned target)
{
    glDisable(GL_DEPTH_TEST);
    // The edge filter's triangle runs anticlockwise, so with clockwise fronts it would be culled.
    // The scissor stays on until after the copy, to keep it within the wanted pixels.
    glDisable(GL_CULL_FACE);
    picture.CopyTo(target);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Passes::UpdateShadows()
{
    std::optional<Bounds> stale = casters.Refresh(drawables, Clock::FrameCount());
    // A newly aimed map is out of date everywhere, so the region is made large enough to take in
    // everything.
    if (shadows.Aim(lighting))
        stale = Bounds{.extents = Vec3(1e6f)};
    if (stale)
        shadows.Redraw(*stale, [this](const Bounds& region) { DrawShadowCasters(region); });
}

void SceneRenderer::Passes::DrawShadowCasters(const Bounds& region)
{
    const auto shadesRegion = [&](const Drawable& drawable) {
        const Bounds box =
            drawable.renderer->mesh->bounds.Transformed(shadows.GetProjection() * casters.GetPose(drawable));
        // Both boxes are in the shadow map's projected space, and a gap above 0 on either axis
        // means that they are apart: centres 5 apart with extents of 2 and 2 leave a gap of 1.
        // Depth is left out, since a caster shades whatever lies behind it.
        const Vec2 gap = glm::abs(box.center - region.center) - box.extents - region.extents;
        return drawable.renderer->shadow == Shadow::Cast && gap.x <= 0 && gap.y <= 0;
    };
    shaders.UseFlat(shadows.GetProjection());
    statics.Draw(shadesRegion);
    for (const Drawable& drawable : drawables) {
        if (!drawable.renderer->isStatic && shadesRegion(drawable))
            Add(drawable, casters.GetPose(drawable));
    }
    smallMeshes.Flush();
    instances.Flush();
}

void SceneRenderer::Passes::BeginPicture(const Rect& wanted)
{
    picture.Bind();
    glClearColor(lighting.haze.r, lighting.haze.g, lighting.haze.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // After the clear, which is slower when it is partial.
    glEnable(GL_SCISSOR_TEST);
    glScissor(ToInt(wanted.x), ToInt(wanted.y), ToInt(wanted.width), ToInt(wanted.height));
    // Matches MeshBuilder, whose corners run clockwise as seen from the front.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::Passes::DrawMeshes(const Frustum& frustum)
{
    // With a half-height of 10 and an aspect of 1.5 the view is 30 units wide, so a renderer
    // limited to 25 is left out.
    const auto isSeen = [&, viewWidth = 2 * view.halfHeight * aspect](const Drawable& drawable) {
        const float limit = drawable.renderer->maxViewWidth;
        return (limit == 0 || viewWidth <= limit) && frustum.Touches(drawable.renderer->mesh->bounds, drawable.pose);
    };
    for (const Drawable& drawable : drawables) {
        if (!drawable.renderer->isStatic && isSeen(drawable))
            Add(drawable, drawable.pose);
    }
    for (const ParticleSystem* system : ParticleSystem::Running()) {
        for (const Mat4& pose : system->mesh ? system->GetPoses() : std::vector<Mat4>())
            smallMeshes.Add(*system->mesh, pose);
    }
    // The ground comes last, so that what stands on it spares its pixels.
    FlushLit();
    // Relies on the lit shader that FlushLit has just put in use.
    statics.Draw(isSeen);
}

void SceneRenderer::Passes::DrawPatches()
{
    for (const Drawable& drawable : drawables) {
        if (drawable.renderer->shadow == Shadow::Patch)
            instances.Add(patch, MeshInstance(PatchPose(drawable, lighting.direction), PatchColor));
    }
    FlushPatches();
}

// Flat-shaded meshes tear at their edges when inflated, so the band is a ring of shifted copies, with the mesh itself
// drawn over them again.
void SceneRenderer::Passes::DrawOutline(const Outline& outline)
{
    std::vector<Drawable> outlined = drawables;
    // Leaves the drawables whose object is the outline's own or lies below it.
    std::erase_if(
        outlined, [&](const Drawable& each) { return !each.renderer->GetObject().IsInside(outline.GetObject()); });

    // Turns thousandths of the screen's height into world units: a width of 2 at a half-height of
    // 10 gives 0.002 * 20 = 0.04.
    const float reach = outline.width / 1000 * 2 * view.halfHeight;
    for (int copy = 0; copy < OutlineCopies; ++copy) {
        const float angle = 2 * Pi * static_cast<float>(copy) / OutlineCopies;
        // The copies go round a circle in steps of 45 degrees, turned with the camera so that the
        // band is equally wide on all sides of the screen.
        const Vec3 shift = view.rotation * Vec3(std::cos(angle), std::sin(angle), -2) * reach;
        for (const Drawable& drawable : outlined)
            instances.Add(drawable.renderer->mesh,
                MeshInstance(Compose(shift, NoRotation, Vec3(1)) * drawable.pose, outline.color));
    }
    FlushFlat();

    for (const Drawable& drawable : outlined)
        Add(drawable, drawable.pose);
    FlushLit();
}

void SceneRenderer::Passes::Add(const Drawable& drawable, const Mat4& pose)
{
    const SharedMesh& mesh = drawable.renderer->mesh;
    const Mat4& shadowPose = casters.GetPose(drawable);
    // The small batch takes a single pose, so a mesh whose shadow was drawn at another pose goes
    // to the instances, which carry both.
    if (SmallMeshBatch::Takes(*mesh) && shadowPose == pose)
        smallMeshes.Add(*mesh, pose);
    else
        instances.Add(mesh, MeshInstance(pose, shadowPose));
}

void SceneRenderer::Passes::FlushLit()
{
    shaders.UseLit(view, aspect, lighting, shadows);
    smallMeshes.Flush();
    instances.Flush();
}

void SceneRenderer::Passes::FlushPatches()
{
    glEnable(GL_BLEND);
    // Colours mix by the patch's alpha, while the picture's own alpha is kept as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    FlushFlat();
    glDisable(GL_BLEND);
}

void SceneRenderer::Passes::FlushFlat()
{
    // Only the instances are flushed here, so flat things must be added to them directly; Add
    // might put them in the small batch.
    shaders.UseFlat(view.ViewProjection(aspect));
    // Patches and outline copies leave no depth, so they cannot hide what is drawn later. Writing
    // must be turned on again, or the next clear would not reach the depth buffer.
    glDepthMask(GL_FALSE);
    instances.Flush();
    glDepthMask(GL_TRUE);
}

// Defined here because the unique_ptr needs the complete Passes type to destroy it.
SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(PixelSize size, const Rect& wanted)
{
    // Cleared on every call, whatever is drawn, so only the very first call is spared a rehearsal.
    const bool firstPicture = std::exchange(isFirstPicture, false);
    const Camera* camera = Camera::Main();
    const bool covered = wanted.width <= 0 || wanted.height <= 0;
    if (camera && !covered)
        GetPasses().Draw(camera->view, size, wanted);
    else if (!camera && covered && !firstPicture)
        GetPasses().Rehearse(size);
}

// Makes the passes on first use, when the graphics context must be current.
SceneRenderer::Passes& SceneRenderer::GetPasses()
{
    if (!passes) {
        // The shadow map binds a framebuffer of its own as it is made.
        const unsigned target = Framebuffer::GetBound();
        passes = std::make_unique<Passes>();
        // Begin takes the bound framebuffer as its target, so the binding has to be put back
        // before any drawing.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }
    return *passes;
}
