#pragma once

enum class Axis { Horizontal, Vertical };

/// The axis' place in a vector.
constexpr int Index(Axis axis)
{
    return static_cast<int>(axis);
}

/// What an object asks of its layout group along one axis. A negative value means no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share of the spare room. Across a group's axis, 0 also refuses to be stretched.
    float flexible = -1;

    bool operator==(const LayoutSize&) const = default;
};

/// A component whose content has a size. Every width is settled before any height is asked for.
/// The answers are kept until the component calls MarkLayoutDirty().
class LayoutSource {
public:
    virtual LayoutSize MeasureWidth() = 0;
    virtual LayoutSize MeasureHeight(float width) = 0;

protected:
    ~LayoutSource() = default;
};
