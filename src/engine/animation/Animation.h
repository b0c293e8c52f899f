#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A named curve of an object's local scale, which eases from each key to the next.
struct AnimationClip {
    struct Key {
        float time;
        Vec3 scale;
    };

    std::string name;
    /// At least one, in order of time.
    std::vector<Key> keys;

    float Length() const { return keys.back().time; }
    Vec3 Sample(float time) const;
};

/// Plays one clip at a time on its object, which stays as the clip's last key leaves it. While the object is
/// inactive the clip waits.
class Animation : public Component {
public:
    std::vector<AnimationClip> clips;

    /// Starts the clip from its first key, in place of a running one. An unknown name logs an error instead.
    void Play(std::string_view name);
    bool IsPlaying() const { return playing.has_value(); }

protected:
    void Update() override;

private:
    std::optional<AnimationClip> playing;
    float time = 0;
};
