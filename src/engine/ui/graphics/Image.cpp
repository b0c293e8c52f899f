/*
 * Turns a sprite into textured rectangles, or leaves a plain one to the base class. Sliced and
 * tiled pictures have their own paths and return early; the others add one rectangle, which a
 * filled picture then cuts down. A sprite whose size or texels are not found adds nothing.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/ui/drawing/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace {

Rect FitInside(const Rect& rect, Vec2 shape)
{
    // The smaller ratio wins so that both sides fit: a 50 by 50 shape in 200 by 100 is scaled by
    // 2, to 100 by 100.
    const Vec2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

/// The four lines that slice a span in three. Rims that do not fit shrink in proportion.
std::array<float, 4> Slice(float start, float length, float firstRim, float lastRim)
{
    // Rims of 20 and 40 in a length of 30 are halved to 10 and 20, so the middle is empty but the
    // lines never cross.
    const float fit = firstRim + lastRim > length ? length / (firstRim + lastRim) : 1;
    return {start, start + firstRim * fit, start + length - lastRim * fit, start + length};
}

} // namespace

void Image::OnPopulateMesh(UiMesh& mesh)
{
    Rect rect = GetRect();
    if (!sprite) {
        Graphic::OnPopulateMesh(mesh);
    } else if (const std::optional<Vec2> sourceSize = mesh.GetSpriteSize(sprite)) {
        if (type == ImageType::Sliced)
            return AddSliced(mesh, *sourceSize);
        if (type == ImageType::Tiled)
            return AddTiled(mesh, *sourceSize);
        rect = mesh.Snap(preserveAspect ? FitInside(rect, *sourceSize) : rect);
        if (const std::optional<Rect> texels = mesh.FindSprite(sprite, std::max(rect.width, rect.height)))
            mesh.AddRect(rect, color, *texels);
    }
    if (type == ImageType::Filled)
        CutToFill(mesh, rect, fillMethod, fillAmount);
}

void Image::AddSliced(UiMesh& mesh, Vec2 sourceSize) const
{
    const float units = 1 / pixelsPerUnitMultiplier;
    const std::optional<Rect> texels = mesh.FindSprite(sprite, std::max(sourceSize.x, sourceSize.y) * units);
    if (!texels)
        return;
    const Rect rect = mesh.Snap(GetRect());
    // The texels found may differ in scale from the source, while the border is given in source
    // pixels.
    const Vec2 density = texels->Size() / sourceSize;
    const auto xs = Slice(rect.x, rect.width, border.left * units, border.right * units);
    const auto ys = Slice(rect.y, rect.height, border.bottom * units, border.top * units);
    const auto us = Slice(texels->x, texels->width, border.left * density.x, border.right * density.x);
    // Texture rows run downwards and UI rows upwards, so the top border comes first here and the
    // loop reads `vs` from its end.
    const auto vs = Slice(texels->y, texels->height, border.top * density.y, border.bottom * density.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (fillCenter || row != 1 || column != 1)
                mesh.AddRect(Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), color,
                    Rect::FromCorners({us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]}));
        }
    }
}

void Image::AddTiled(UiMesh& mesh, Vec2 sourceSize) const
{
    const Rect rect = mesh.Snap(GetRect());
    const float tileWidth = rect.height * sourceSize.x / sourceSize.y;
    // This also keeps a flat rectangle from dividing by zero below, and limits the number of
    // copies.
    if (tileWidth < 1)
        return;
    const std::optional<Rect> texels = mesh.FindSprite(sprite, std::max(tileWidth, rect.height));
    if (!texels)
        return;
    const int copies = ToInt(std::ceil(rect.width / tileWidth));
    for (int copy = 0; copy < copies; ++copy) {
        // Of the copy that reaches the far edge, only the part next to the copy before it shows.
        const float start = static_cast<float>(copy) * tileWidth;
        // For tiles 100 wide in a width of 250 there are three copies, and the last shows 0.5 of
        // itself.
        const float shown = std::min(tileWidth, rect.width - start) / tileWidth;
        const float x = tilesFromRight ? rect.Max().x - start - shown * tileWidth : rect.x + start;
        // Copies laid from the right lose their left part, so their texels are kept from the
        // right.
        const float u = tilesFromRight ? texels->Max().x - shown * texels->width : texels->x;
        mesh.AddRect(
            {x, rect.y, shown * tileWidth, rect.height}, color, {u, texels->y, shown * texels->width, texels->height});
    }
}
