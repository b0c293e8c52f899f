#pragma once

#include "engine/ui/Button.h"

class RoundedBox;

/// Makes the button on its object chunky: a face above a darker lip, which sinks when pressed and greys when disabled.
class ButtonLook : public Component {
public:
    static constexpr float Lip = 12;

    Color color;
    Ref<RoundedBox> face;
    Ref<RoundedBox> lip;

private:
    void Awake() override;
    void Show(ButtonState state);
};

/// Shrinks a button that has no lip a little while it is pressed, and fades it while it is disabled.
class FlatButtonLook : public Component {
public:
    /// What is scaled: a child, so that tweens on the button itself are not disturbed.
    Ref<GameObject> content;

private:
    void Awake() override;
    void Show(ButtonState state);
};
