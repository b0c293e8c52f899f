#pragma once

#include "engine/resources/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiComponent.h"

class Company;
class Image;

/// The tab that slides in from the screen's right edge to announce a company's event. It rests, out of sight, at the
/// anchored position (0, 0).
class CompanyNewEventButton : public UiComponent {
public:
    Ref<Image> companyLogo;
    Ref<Image> eventDirection;
    Sprite raise;
    Sprite fall;

    /// Replaces the company on show. Without a company the tab hides; with `foreverShow` it stays until then.
    void SetData(Company* shown, bool foreverShow);
    /// Slides in, stays seven seconds and slides out.
    void Show();
    void Hide();
    /// The tab's click.
    void ShowCompany();

private:
    void Awake() override;
    void OnDisable() override;
    void ShowForever();
    void StopForeverAnimation();
    void ClearCompany() { company = nullptr; }

    Ref<Company> company;
    Sequence anim;
    Tween foreverAnimation;
    /// How far it slides.
    float width = 0;
};
