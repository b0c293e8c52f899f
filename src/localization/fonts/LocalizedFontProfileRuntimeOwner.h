#pragma once

#include "engine/scene/Component.h"

/// Runs the deferred release of font stacks and bold fonts once a frame. It survives scene changes.
class LocalizedFontProfileRuntimeOwner : public Component {
public:
    static inline Ref<LocalizedFontProfileRuntimeOwner> instance;

    static void EnsureExists();

protected:
    void LateUpdate() override;
    void OnApplicationQuit() override { isQuitting = true; }
    void OnDestroy() override;

private:
    bool isQuitting = false;
};
