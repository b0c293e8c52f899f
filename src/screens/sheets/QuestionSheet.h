#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

/// A yes-or-no question that slides up over the whole game, and is destroyed when it is answered.
class QuestionSheet : public Component {
public:
    Ref<GameObject> panel;
    Callback<bool> answered;

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

protected:
    void Awake() override;

private:
    void Answer(bool yes);
};
