/*
 * Checks that the effect overwrites a label's text with growing pieces of its full text, one
 * character per delay.
 */
#include "engine/text/TypeWriterEffect.h"

#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

using TypeWriterEffectTest = EngineTest;

TEST_F(TypeWriterEffectTest, TypesOneWholeCharacterEachDelay)
{
    GameObject& object = Canvas::Create(Root(), "Canvas", 0).GetObject().AddChild("Text");
    auto& label = object.Add<TextLabel>();
    label.SetText("before");
    auto& effect = object.Add<TypeWriterEffect>();
    // The e and its combining accent are two code points that must appear in one step.
    effect.fullText = "яe\u0301!";
    effect.delay = 1;

    Wait(0.5);
    for (const char* expected : {"", "я", "яe\u0301", "яe\u0301!", "яe\u0301!"}) {
        EXPECT_EQ(label.GetText(), expected);
        Wait(1);
    }
}

} // namespace
