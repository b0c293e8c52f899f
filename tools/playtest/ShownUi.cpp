#include "playtest/ShownUi.h"

std::vector<ShownUi::Button> ShownUi::ListButtons()
{
    return {};
}

std::vector<ShownUi::Text> ShownUi::ListTexts()
{
    return {};
}
