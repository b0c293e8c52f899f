/*
 * Turns on the fill that matches the type, neither for Empty, and writes the percentage with its
 * sign, so 5 becomes "+5%".
 */
#include "screens/parameters/ParameterBarView.h"

#include "engine/scene/GameObject.h"
#include "engine/text/TextGraphic.h"

#include <fmt/format.h>

void ParameterBarView::SetData(ParameterBarType type, int percent)
{
    if (type == ParameterBarType::FillHolding)
        fillHolding->SetActive(true);
    else if (type == ParameterBarType::FillCompany)
        fillCompany->SetActive(true);
    percentText->SetText(fmt::format("{:+}%", percent));
}
