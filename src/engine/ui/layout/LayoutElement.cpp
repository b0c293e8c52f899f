/*
 * Replaces parts of a measured size with the values that are set.
 */
#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>

LayoutSize LayoutElement::Override(Axis axis, LayoutSize content) const
{
    const bool horizontal = axis == Axis::Horizontal;
    const float min = horizontal ? minWidth : minHeight;
    const float preferred = horizontal ? preferredWidth : preferredHeight;
    const float flexible = horizontal ? flexibleWidth : flexibleHeight;
    const float max = horizontal ? maxWidth : maxHeight;

    LayoutSize size = preferred >= 0 ? LayoutSize{preferred, preferred, 0} : content;
    // The order decides conflicts: the cap also limits a preferred size, but a minimum set
    // afterwards may exceed it. Preferred 50 with minimum 20 gives 20 and 50.
    if (max >= 0)
        size = {std::min(size.min, max), std::min(size.preferred, max), size.flexible};
    if (min >= 0)
        size.min = min;
    if (flexible >= 0)
        size.flexible = flexible;
    return size;
}
