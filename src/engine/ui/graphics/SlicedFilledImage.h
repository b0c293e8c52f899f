#pragma once

#include "engine/ui/graphics/Fill.h"
#include "engine/ui/graphics/RoundedBox.h"

/// The filled part of a progress bar or ring. A bar keeps its rounded ends at every length.
class SlicedFilledImage : public RoundedBox {
public:
    FillMethod fillMethod = FillMethod::Right;
    /// From 0 to 1.
    float fillAmount = 1;

    void OnPopulateMesh(UiMesh& mesh) override;
    void OnPopulateSilhouette(UiMesh& mesh) override { OnPopulateMesh(mesh); }
};
