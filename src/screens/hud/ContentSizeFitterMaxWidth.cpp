/*
 * Compares the content's preferred width with the limit on each frame, and either leaves the width
 * to the fitter or fixes it at the limit.
 */
#include "screens/hud/ContentSizeFitterMaxWidth.h"

#include "engine/ui/layout/ContentSizeFitter.h"

void ContentSizeFitterMaxWidth::OnEnable()
{
    _rtfm = RectTransform::Of(GetObject());
    _fitter = GetObject().Get<ContentSizeFitter>();
}

void ContentSizeFitterMaxWidth::Update()
{
    const bool tooWide = _rtfm->GetLayoutSize(Axis::Horizontal).preferred > maxWidth;
    const FitMode fit = tooWide ? FitMode::Unconstrained : FitMode::PreferredSize;
    // The layout is marked dirty when the mode changes, not on every frame.
    if (std::exchange(_fitter->horizontalFit, fit) != fit)
        _rtfm->MarkLayoutDirty();
    if (tooWide && _rtfm->GetSize().x != maxWidth)
        _rtfm->SetSize(Axis::Horizontal, maxWidth);
}
