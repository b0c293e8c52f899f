/*
 * Breaks a shaped text into lines and searches for the font size at which they fit a box.
 * LineBreaker makes one pass at one size: it finds the end of a line, adds the line, goes on from
 * there, and finally compares the extent with the box. Fit() runs a new breaker for each size that
 * it tries. The text is not shaped again, because cluster advances are multiplied by the size
 * here.
 */
#include "engine/text/layout/TextLines.h"

#include "base/Numbers.h"
#include "engine/text/fonts/Font.h"

#include <algorithm>
#include <cmath>

namespace {

/// A box that was sized to its text must still hold it after rounding.
constexpr float Slack = 0.05f;
constexpr float CapitalHeight = 0.72f;

class LineBreaker {
public:
    // Keeps references to the text and the fit, so both must outlive the breaker. With a maximum
    // of 40 and a font size of 30, `shrink` is 0.75 and a tagged size of 20 becomes 15.
    LineBreaker(const ShapedText& text, const TextFit& fit, float fontSize, bool splitsWords = true)
        : text(text), fit(fit),
          splitsWords(splitsWords), result{.fontSize = fontSize, .shrink = fit.maxSize > 0 ? fontSize / fit.maxSize : 1}
    {
    }

    TextLines Break()
    {
        const float gap = LineGap();
        // Every step takes at least one cluster, since a line is only broken after something
        // visible. Without that the loop would not end.
        for (int begin = 0; begin < std::ssize(text.clusters);) {
            const int end = FindLineEnd(begin);
            AddLine(begin, end, result.lines.empty() ? 0 : gap);
            begin = end;
        }
        result.overflows |=
            !result.lines.empty() && (result.extent.x > fit.box.x + Slack || result.extent.y > fit.box.y + Slack);
        return std::move(result);
    }

private:
    float SizeAt(int cluster) const { return result.SizeOf(text.StyleOf(text.clusters[cluster])); }
    float WidthAt(int cluster) const { return text.clusters[cluster].advance * SizeAt(cluster); }

    // The gap follows the tallest font in the text: a line height of 1.5 at size 20 gives (1.5 -
    // 1.2) * 20 = 6. Lower fonts give 0, not a negative gap.
    float LineGap() const
    {
        float lineHeight = TextLines::LineHeight;
        for (const TextRun& run : text.runs)
            lineHeight = std::max(lineHeight, run.font ? run.font->GetLineHeight() : 0);
        return (lineHeight - TextLines::LineHeight) * result.fontSize;
    }

    int FindLineEnd(int begin)
    {
        float width = 0;
        int lastBreak = begin;
        bool hasInk = false;
        for (int at = begin; at < std::ssize(text.clusters); ++at) {
            const TextCluster& cluster = text.clusters[at];
            if (cluster.endsLine)
                return at + 1;
            // `lastBreak == begin` means that no break was found yet. Leading blanks do not count,
            // or a line could end up with nothing but blanks.
            if (cluster.mayStartLine && hasInk)
                lastBreak = at;
            width += WidthAt(at);
            const bool canBreak = fit.wrap && hasInk && (splitsWords || lastBreak != begin);
            // Blanks may run past the edge of the box, because AddLine() trims them.
            if (canBreak && !cluster.isBlank && width > fit.box.x + Slack) {
                // Splitting a word counts as overflow even though the pieces fit, so that Fit()
                // prefers a smaller size with whole words.
                result.overflows |= lastBreak == begin;
                return lastBreak == begin ? at : lastBreak;
            }
            hasInk |= !cluster.isBlank;
        }
        return static_cast<int>(text.clusters.size());
    }

    void AddLine(int begin, int end, float gap)
    {
        TextLine line{.begin = begin, .end = end};
        while (line.end > begin && text.clusters[line.end - 1].isBlank)
            --line.end;
        // A line of blanks has no cluster left to measure and takes its height from the first one.
        float size = line.end == begin ? SizeAt(begin) : 0;
        for (int at = begin; at < line.end; ++at) {
            line.width += WidthAt(at);
            size = std::max(size, SizeAt(at));
        }
        const float top = result.extent.y + gap;
        // Centres the capitals. At size 20 the line is 24 high and the baseline 19.2 below its
        // top; capitals of 14.4 leave 4.8 above and below.
        line.baseline = top + size * (TextLines::LineHeight + CapitalHeight) / 2;
        result.extent = {std::max(result.extent.x, line.width), top + size * TextLines::LineHeight};
        result.lines.push_back(line);
    }

    const ShapedText& text;
    const TextFit& fit;
    bool splitsWords;
    TextLines result;
};

} // namespace

TextLines TextLines::Fit(const ShapedText& text, const TextFit& fit)
{
    const float minSize = std::min(fit.minSize, fit.maxSize);
    const auto shrunkBy = [&](int steps) {
        return LineBreaker(text, fit, std::max(minSize, fit.maxSize - static_cast<float>(steps))).Break();
    };
    if (TextLines largest = shrunkBy(0); !largest.overflows || minSize == fit.maxSize)
        return largest;

    // Bisects between a step count known to overflow and one that is accepted. From 40 down to
    // 25.5 `enough` starts at 15, and the last step is cut off at 25.5. That minimum is the answer
    // if nothing larger fits, even when it overflows too.
    int tooFew = 0;
    int enough = ToInt(std::ceil(fit.maxSize - minSize));
    while (enough - tooFew > 1) {
        const int steps = (tooFew + enough) / 2;
        (shrunkBy(steps).overflows ? tooFew : enough) = steps;
    }
    return shrunkBy(enough);
}

float TextLines::NarrowestWidth(const ShapedText& text, const TextFit& fit)
{
    // In a box without width, every permitted break is taken. Words are not split, so the widest
    // line is the widest piece that cannot be broken.
    TextFit noRoom = fit;
    noRoom.box.x = 0;
    return LineBreaker(text, noRoom, std::min(fit.minSize, fit.maxSize), false).Break().extent.x;
}
