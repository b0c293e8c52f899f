#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class StartupCompany;
class WorldText;

/// One small building of a startup. It is shown once it is bought, and earns while it is shown.
class StartupCompanyItem : public Component {
public:
    /// Both play when the item earns; either may be empty.
    Ref<ParticleSystem> ps;
    Ref<WorldText> incomeText;

    /// Hides the item, and starts its timer at a random point so that items do not earn together.
    void SetData(StartupCompany& owner);
    void Unlock();
    /// Grows the item from nothing.
    void Animate();
    bool IsUnlocked() const;

    /// Advances the timer by this frame. It runs whether or not the item is shown; a hidden item earns nothing.
    void Step();

private:
    void ShowIncome();

    float timer = 0;
    /// The floating text's full size.
    Vec3 initScale{1};
    Ref<StartupCompany> startupCompany;
};
