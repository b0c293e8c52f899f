#include "engine/camera/CameraView.h"

#include <algorithm>
#include <cmath>

namespace {

// The depth buffer has 16 bits, so its range is kept tight: this many half-heights before and behind the focus, and no
// more than this share of the way to the eye.
constexpr float DepthReach = 5;
constexpr float NearestShare = 0.55f;

} // namespace

Mat4 CameraView::ViewProjection(float aspect) const
{
    const float widening = spread / halfHeight;
    const float far = DepthReach * halfHeight;
    const float near = widening > 0 ? -std::min(far, NearestShare / widening) : -far;
    const float depthScale = (2 + (near + far) * widening) / (far - near);

    Mat4 projection(1);
    projection[0][0] = 1 / (halfHeight * aspect);
    projection[1][1] = 1 / halfHeight;
    projection[2][2] = depthScale;
    projection[2][3] = widening;
    projection[3][2] = -(1 + near * widening) - depthScale * near;

    const Quat turnBack = Inverse(rotation);
    return projection * Compose(turnBack * -focus, turnBack, Vec3(1));
}

CameraView CameraView::BlendTo(const CameraView& other, float t) const
{
    return {.focus = glm::mix(focus, other.focus, t),
        .rotation = Slerp(rotation, other.rotation, t),
        .halfHeight = Lerp(halfHeight, other.halfHeight, t),
        .spread = Lerp(spread, other.spread, t)};
}
