/*
 * Picks the icon for a company's automation mode and decides whether the arrow shows.
 */
#include "screens/company/AutoModeButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"

void AutoModeButton::SetData(AutoMode autoMode, bool hasShares)
{
    // Income is the last step, so there the arrow stays off even with shares.
    upIcon->SetActive(hasShares && autoMode != AutoMode::Income);
    icon->color = color;
    switch (autoMode) {
    case AutoMode::Empty: icon->sprite = emptySprite; break;
    case AutoMode::Work: icon->sprite = autoWorkSprite; break;
    case AutoMode::Income: icon->sprite = autoIncomeSprite; break;
    }
}
