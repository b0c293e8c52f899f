/*
 * Describes an object whose builder adds an AudioManager and loads into it each clip named in the
 * two tables.
 */
#include "scenes/startup/AudioManagerTemplate.h"

#include "simulation/sound/AudioManager.h"

namespace {

constexpr const char* EffectNames[] = {
    "buysell", "click", "close", "notification", "open", "reward", "startup", "switch", "task", "upgrade", "warning"};
constexpr const char* TrackNames[] = {"morning_stroll", "harbour_breeze", "city_lights"};

AudioManager& BuildAudioManager(GameObject& object)
{
    auto& manager = object.Add<AudioManager>();
    // Each name is both the effect's key and the end of its path, so "click" loads
    // "effects/click". It is copied into a std::string because two plain character pointers cannot
    // be joined with +.
    for (const std::string name : EffectNames)
        manager.sounds.push_back({.soundName = name, .clip = AudioClip::Load("effects/" + name, AudioKind::Effect)});
    for (const std::string name : TrackNames)
        manager.music.push_back(AudioClip::Load("music/" + name, AudioKind::Music));
    return manager;
}

} // namespace

Template<AudioManager> AudioManagerTemplate()
{
    return {"AudioManager", BuildAudioManager};
}
