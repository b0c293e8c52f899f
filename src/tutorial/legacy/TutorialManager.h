#pragma once

#include "engine/scene/Component.h"
#include "tutorial/legacy/TutorialItem.h"

#include <vector>

class Camera;
class Company;
class GuideMask;
class TextGraphic;

/// The older guide, which walks through a list of items. No level holds it: the key that it saves counts as a finished
/// tutorial.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;

    /// The index of the current item.
    int step = -1;
    /// Only a level editor honours it.
    bool disableInEditor = false;
    /// Where the hole goes for an item without a target.
    Ref<RectTransform> emptyRectTransform;
    Ref<Camera> tutorialCamera;
    Ref<GuideMask> guideMask;
    Ref<TextGraphic> description;
    Ref<GameObject> topMentor;
    Ref<GameObject> bottomMentor;
    std::vector<TutorialItem> items;
    /// Some items count its shares.
    Ref<Company> tutorialCompany;

    /// Goes on after the item's pause. Only a click on the hole gets through during a pause and just after it.
    void PlayNextStep(bool holeClick);
    /// After the last item it offers a task.
    void ShowNext();
    void Close();
    void SetStepAsComplete();
    void SkipTutorialClick();
    bool IsInProgress() const { return step < std::ssize(items); }

protected:
    void Awake() override;
    void Start() override;

private:
    Routine ShowNextAfter(float duration);
    /// Asks only for the shares that are still missing. False when none is.
    bool CountMissingShares(TutorialItem& item) const;
    void ShowText(const TutorialItem& item);

    RoutineHandle pendingDelay;
};
