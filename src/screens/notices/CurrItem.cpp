/*
 * Writes money in the game's money format and other currencies as whole numbers, beside the given
 * picture.
 */
#include "screens/notices/CurrItem.h"

#include "base/format/MyUtilits.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/graphics/Image.h"

void CurrItem::SetData(float amount, Curr curr, const Sprite& image)
{
    amountText->SetText(curr == Curr::Money ? MyUtilits::FormatMoney(amount, true) : std::to_string(ToInt(amount)));
    icon->sprite = image;
}
