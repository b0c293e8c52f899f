#pragma once

#include "engine/tween/Tween.h"

#include <memory>

/// Shows a tween at an eased progress from 0 to 1.
using TweenPose = std::function<void(float progress)>;

struct TweenOptions {
    bool relative = false;
    bool from = false;
};

/// Reads the start values when the tween begins.
using TweenStart = std::function<TweenPose(TweenOptions options)>;

/// What stands behind a Tween handle: one change over time, or a sequence of others.
class Timeline final : public Trackable {
public:
    Timeline(const Trackable& target, float duration, TweenStart start);

    /// Makes a timeline that plays from the next tween phase on.
    static Timeline& Play(const Trackable& target, float duration, TweenStart start = {});
    /// Every timeline that is not part of a sequence, oldest first.
    static std::vector<std::unique_ptr<Timeline>>& All();

    bool IsAlive() const { return GetLifetime().IsAlive() && target.IsAlive(); }
    void Kill() { Expire(); }

    void Advance();
    void Restart();
    void Complete();
    /// Reads the start values unless that has been done, and shows the tween at its start.
    void Begin();
    /// Moves `part` out of All() into this sequence.
    void Adopt(Timeline& part, float time);

    const Lifetime target;
    float duration;
    float delay = 0;
    int loops = 1;
    int id = 0;
    Ease ease = Ease::OutQuad;
    TweenOptions options;
    bool playing = true;
    bool kept = false;
    bool onRealTime = false;
    double lastRealTime = 0;
    std::function<void()> onComplete;

private:
    double GetLength() const;
    void Seek(double time);
    void Show(float time);
    void Rewind();
    void Finish();

    TweenStart start;
    TweenPose pose;
    std::vector<std::unique_ptr<Timeline>> parts;
    double elapsed = 0;
    long loop = 0;
    bool finished = false;
};
