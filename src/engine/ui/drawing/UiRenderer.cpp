/*
 * Turns the parts of a frame into GL draw calls. Draw builds one batch of vertices and layered
 * indices, copies new pictures and glyphs into a single texture, uploads the triangles and then
 * draws layer after layer with blending on. Building comes first, because it takes pictures from
 * the atlases and so decides what must be uploaded before drawing.
 */
#include "engine/ui/drawing/UiRenderer.h"

#include "engine/text/drawing/GlyphAtlas.h"
#include "engine/ui/Canvas.h"

#include <GLES3/gl3.h>

namespace {

// Positions are screen pixels counted from the lower left: on a screen 1000 wide, x = 250 becomes
// 250 / 1000 * 2 - 1 = -0.5.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
uniform vec2 atlasSize;
out vec2 uv;
out vec4 tint;
void main()
{
    uv = texel / atlasSize;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* PlainShader = R"(
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; }
)";

constexpr const char* TexturedShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint * texture(atlas, uv); }
)";

// Glyph regions keep their own x in the shared texture, so they have to fit its width.
static_assert(GlyphAtlas::Width <= UiAtlas::Width);

/// Coverage becomes premultiplied white.
std::vector<std::uint32_t> ExpandCoverage(const GlyphAtlas& glyphs, const GlyphAtlas::Region& region)
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(region.width * region.height);
    for (int y = region.y; y < region.y + region.height; ++y) {
        // The factor repeats the coverage byte in all four channels: 0x80 becomes 0x80808080,
        // white at half alpha with the alpha already multiplied in.
        for (int x = region.x; x < region.x + region.width; ++x)
            pixels.push_back(glyphs.GetPixels()[y * GlyphAtlas::Width + x] * 0x01010101u);
    }
    return pixels;
}

} // namespace

// Pictures and glyphs share one texture, the glyphs from row GlyphTop on, so a layer can mix both
// without a new binding.
UiRenderer::UiRenderer()
    : plainProgram(VertexShader, PlainShader), texturedProgram(VertexShader, TexturedShader),
      texture(UiAtlas::Width, UiAtlas::GlyphTop + GlyphAtlas::Height)
{
    using enum VertexAttribute::Type;
    using Vertex = UiBatch::Vertex;
    // The first number of each entry is the location that VertexShader declares, so the two must
    // change together.
    vertexArray.Attach(vertexBuffer, sizeof(Vertex),
        {{0, 2, Float, offsetof(Vertex, position)}, {1, 2, Float, offsetof(Vertex, uv)},
            {2, 4, UnsignedByte, offsetof(Vertex, color)}});
    vertexArray.AttachIndices(indexBuffer);
    texturedProgram.Use();
    texturedProgram.Set("atlasSize", Vec2(texture.Width(), texture.Height()));
}

void UiRenderer::Draw(const std::vector<ShownPart>& parts)
{
    BuildBatch(parts);
    UploadPictures();
    UploadTriangles();

    const Vec2 screenSize = Canvas::GetPixelRect().Size();
    for (const Program* program : {&plainProgram, &texturedProgram}) {
        program->Use();
        program->Set("screenSize", screenSize);
    }
    glViewport(0, 0, ToInt(screenSize.x), ToInt(screenSize.y));
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole: half-covered white over black gives
    // 0.5 + 0 * (1 - 0.5) = 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    texture.Bind();
    DrawLayers();
    glDisable(GL_BLEND);
}

void UiRenderer::BuildBatch(const std::vector<ShownPart>& parts)
{
    // An atlas that fills up starts again, and what had been taken from it by then must be taken anew.
    const auto generations = [&] { return atlas.GetGeneration() + GlyphAtlas::Current().GetGeneration(); };
    // The sum of both counters shows a restart of either atlas with one comparison.
    const int before = generations();
    batch.Build(parts, atlas);
    if (generations() != before)
        batch.Build(parts, atlas);
}

void UiRenderer::UploadPictures()
{
    for (const UiAtlas::Patch& patch : atlas.TakePatches())
        texture.Write(patch.x, patch.y, patch.bitmap.width, patch.bitmap.height, patch.bitmap.bytes.data());

    GlyphAtlas& glyphs = GlyphAtlas::Current();
    for (const GlyphAtlas::Region& region : glyphs.TakeDirtyRegions())
        texture.Write(
            region.x, UiAtlas::GlyphTop + region.y, region.width, region.height, ExpandCoverage(glyphs, region).data());
}

void UiRenderer::UploadTriangles()
{
    // The layers lie end to end in the order in which DrawLayers walks them, which lets it find
    // their ranges by counting alone.
    indices.clear();
    for (const UiBatch::Layer& layer : batch.GetLayers())
        indices.insert(indices.end(), layer.indices.begin(), layer.indices.end());
    vertexBuffer.Upload(batch.GetVertices());
    indexBuffer.Upload(indices);
}

void UiRenderer::DrawLayers() const
{
    // Layers of 6, 0 and 12 indices start at 0, 6 and 6.
    std::size_t first = 0;
    for (std::size_t layer = 0; layer < batch.GetLayers().size(); ++layer) {
        const std::size_t count = batch.GetLayers()[layer].indices.size();
        (UiBatch::IsTextured(layer) ? texturedProgram : plainProgram).Use();
        vertexArray.DrawTriangles(first, count);
        first += count;
    }
}
