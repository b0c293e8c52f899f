/*
 * Displays the factory's timer, batch size and reward marker as they are handed in, and keeps no
 * timing of its own.
 */
#include "screens/widgets/IngotsFactoryWidget.h"

#include "base/format/MyUtilits.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "screens/hud/BounceUIObject.h"

void IngotsFactoryWidget::Init(GameObject& linkedGO)
{
    center = linkedGO;
}

void IngotsFactoryWidget::UpdateValues(float restSeconds, float duration)
{
    timerText->SetText(MyUtilits::GetTimeString(restSeconds) + " / " + MyUtilits::GetTimeString(duration));
    // Fills as time runs out: 30 seconds left of 120 give 0.75.
    timerProgress->fillAmount = Clamp01((duration - restSeconds) / duration);
}

void IngotsFactoryWidget::ShowRewardMarker(bool show)
{
    bounceUIObject->GetObject().SetActive(show);
}

void IngotsFactoryWidget::SetCount(int count)
{
    countText->SetText(std::to_string(count));
}

void IngotsFactoryWidget::SetClickHandler(Callback<> handler)
{
    // Drops this widget's earlier handler, so one click never runs two.
    mainButton->onClick.RemoveAll(*this);
    mainButton->onClick.Add(*this, std::move(handler));
}
