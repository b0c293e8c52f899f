#pragma once

#include <string_view>

/// Switches that only a level editor honours. In the game they keep their defaults, whatever is set.
struct EditorDebugSettings {
    static constexpr std::string_view RewardedStubKey = "editor_rewarded_stub";
    static constexpr std::string_view TutorialDisabledKey = "editor_tutorial_disabled";
    static constexpr std::string_view DevBuildDeveloperIdKey = "editor_developer_id";
    static constexpr int DefaultDevBuildDeveloperId = 1;

    static bool IsRewardedStubEnabledInEditor() { return false; }
    static void SetRewardedStubEnabledInEditor(bool /*enabled*/) {}

    static bool IsTutorialDisabledInEditor() { return false; }
    static void SetTutorialDisabledInEditor(bool /*disabled*/) {}

    static int GetDevBuildDeveloperId() { return DefaultDevBuildDeveloperId; }
    static void SetDevBuildDeveloperId(int /*developerId*/) {}
};
