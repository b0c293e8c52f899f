#include "scenes/startup/LoadingCurtain.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "scenes/startup/LoaderLayout.h"
#include "scenes/ui/Theme.h"
#include "screens/GUIManager.h"

namespace {

class LoadingCurtain : public Component {
    /// A level that never gets ready must not look as if it were still loading.
    int framesLeft = 60;

    void LateUpdate() override
    {
        if (GUIManager::IsGameplayReady() || --framesLeft == 0)
            GetObject().Destroy();
    }
};

} // namespace

void BuildLoadingCurtain(GameObject& root)
{
    GameObject& curtain = Canvas::Create(root, "Curtain", UiLayer::Sheets - 1).GetObject();
    Ref<SlicedFilledImage> progress;
    LoaderLayout(progress).BuildIn(curtain);
    progress->fillAmount = 1;
    curtain.Add<LoadingCurtain>();
}
