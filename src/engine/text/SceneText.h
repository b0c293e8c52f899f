#pragma once

#include "engine/scene/Listed.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextProperty.h"

class Camera;
class UiMesh;

/// A bold text that stands in the 3D scene, centred on its object: what TextMesh and WorldText share. It faces the
/// main camera until its own transform is turned, and is drawn over the city and under the interface.
class SceneText : public Listed<SceneText>, public TextProperty {
public:
    Color color;
    /// In world units an em. It is sharpest while its object's scale is 1.
    float fontSize = 1;
    /// An outline or a shadow; null for neither.
    std::shared_ptr<const TextAppearance> appearance;

    SceneText() { block.Set(&TextContent::style, FontStyle::Bold); }

    const std::string& GetText() const override { return block.GetContent().text; }
    void SetText(std::string_view text) override { block.Set(&TextContent::text, text); }

    /// Adds every enabled one to a mesh in screen pixels, the farthest first.
    static void PopulateAll(UiMesh& mesh);

private:
    void Populate(UiMesh& mesh, const Camera& camera);

    TextBlock block;
};
