#pragma once

#include "engine/tween/Tweens.h"

#include <string>

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SlicedFilledImage;
class TextGraphic;

/// What stands in for the part of a text that has not been typed yet.
enum class Scramble { None, Numerals };

namespace Tweens {

Tween AnchoredMove(RectTransform& target, Vec2 end, float duration);
Tween AnchoredMoveX(RectTransform& target, float end, float duration);

Tween Fade(Graphic& target, float alpha, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);

Tween Fill(Image& target, float amount, float duration);
Tween Fill(SlicedFilledImage& target, float amount, float duration);

/// Types `text` over the present one, a whole character at a time.
Tween Type(TextGraphic& target, const std::string& text, float duration, Scramble scramble = Scramble::None);

} // namespace Tweens
