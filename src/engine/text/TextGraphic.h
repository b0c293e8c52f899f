#pragma once

#include "engine/text/TextBlock.h"
#include "engine/text/TextProperty.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

/// A text in an object's rectangle: what TextLabel and RichText share. A new one is centred both ways, wraps, and
/// lets taps through. Characters that its fonts lack come from a font of their script.
class TextGraphic : public Graphic, public LayoutSource, public TextProperty {
public:
    /// An outline or a shadow; null for neither.
    std::shared_ptr<const TextAppearance> appearance;

    TextGraphic() { raycastTarget = false; }

    const std::string& GetText() const override { return GetContent().text; }
    void SetText(std::string_view text) override { SetContent(&TextContent::text, text); }

    FontStyle GetFontStyle() const { return GetContent().style; }
    void SetFontStyle(FontStyle style) { SetContent(&TextContent::style, style); }
    void SetBold(bool bold) { SetFontStyle(FontStyleOf(bold, HasItalic(GetFontStyle()))); }

    /// The size while automatic sizing is off, in UI units an em. A line is 1.2 times as tall.
    float GetFontSize() const { return fontSize; }
    void SetFontSize(float size) { Change(fontSize, size); }

    /// With automatic sizing the text takes the largest size within its bounds at which it fits, splitting no word.
    bool GetAutoSize() const { return autoSize; }
    void SetAutoSize(bool value) { Change(autoSize, value); }
    float GetMinFontSize() const { return minFontSize; }
    void SetMinFontSize(float size) { Change(minFontSize, size); }
    float GetMaxFontSize() const { return maxFontSize; }
    void SetMaxFontSize(float size) { Change(maxFontSize, size); }
    /// Switches automatic sizing on, with these bounds.
    void SetSizeRange(float min, float max);

    bool GetWordWrap() const { return wordWrap; }
    void SetWordWrap(bool value) { Change(wordWrap, value); }

    HorizontalAlignment GetHorizontalAlignment() const { return horizontalAlignment; }
    void SetHorizontalAlignment(HorizontalAlignment value) { horizontalAlignment = value; }
    VerticalAlignment GetVerticalAlignment() const { return verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment value) { verticalAlignment = value; }

    /// The size at which it is drawn in its present rectangle.
    float GetShownFontSize();
    /// Whether even at its smallest it is larger than its rectangle, has a word split across lines, or sticks out of a
    /// layout group that is too small for its contents.
    bool Overflows();
    /// How many of its characters no font has.
    int CountMissingGlyphs();
    /// Where its lines stand on the screen, each as wide as its glyphs rather than as its box.
    std::vector<Rect> GetScreenLineRects();

    /// Prefers its largest size without wrapping, and can do with its longest word or line at its smallest.
    LayoutSize MeasureWidth() override;
    /// An empty text keeps the height of one line.
    LayoutSize MeasureHeight(float width) override;
    void OnPopulateMesh(UiMesh& mesh) override;

protected:
    const TextContent& GetContent() const { return block.GetContent(); }

    template <class Field, class Value>
    void SetContent(Field TextContent::*field, Value&& value)
    {
        if (block.Set(field, std::forward<Value>(value)))
            MarkLayoutDirty();
    }

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            MarkLayoutDirty();
    }

    TextFit FitInto(Vec2 box) const;

    TextBlock block;
    float fontSize = 42;
    float minFontSize = 28;
    float maxFontSize = 42;
    bool autoSize = false;
    bool wordWrap = true;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
};
