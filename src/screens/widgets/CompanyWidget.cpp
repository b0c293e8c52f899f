/*
 * Presents a company's state on its card and passes the player's clicks back to the company. The
 * company must be set before the first frame update, since the timer and the position are read
 * from it every frame. Prices, income and parameters change only when the matching method is
 * called.
 */
#include "screens/widgets/CompanyWidget.h"

#include "base/format/MyUtilits.h"
#include "base/text/Culture.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "screens/common/Labels.h"
#include "screens/hud/BounceUIObject.h"
#include "screens/parameters/ParameterWidgetView.h"
#include "simulation/companies/Company.h"
#include "simulation/parameters/Defaults.h"
#include "simulation/sound/AudioManager.h"

void CompanyWidget::SetData(Company& value)
{
    company = value;
    GetObject().SetName("CompanyWidget_" + std::to_string(value.GetID()));
    companyName->SetText(value.GetCompanyName());
    companyLogo->sprite = value.GetCompanyLogo();
    incomeButton->GetObject().SetActive(false);
    incomeNotifyText->GetObject().SetActive(false);
    SetHolding(Transparent);
}

void CompanyWidget::SetHolding(Color holdingColor)
{
    holdingIndicator->color = holdingColor;
    // Transparent stands for no holding and switches the indicator off altogether.
    holdingIndicator->GetObject().SetActive(holdingColor != Transparent);
}

void CompanyWidget::UpdateLabels()
{
    ShowMoney(*votingShareCostText, company->GetVotingShareBuyCost());

    // The company reports a fraction, so 0.05 shows as "+5.00%". An unchanged price counts as a
    // rise, in sign and colour.
    const float change = company->GetDiffVotingShareCostPercent() * 100;
    diffVotingShareCostText->SetText((change >= 0 ? "+" : "") + Culture::Current().Format(change, "0.00") + "%");
    diffVotingShareCostText->color = change >= 0 ? raiseColor : fallColor;

    const int direction = company->GetEventDirection();
    raiseImage->sprite = direction > 0 ? raise : fall;
    raiseImage->GetObject().SetActive(direction != 0);
}

void CompanyWidget::SetIncome(float income, float accumulation, bool show)
{
    incomeButton->GetObject().SetActive(show);
    // Comes before the early return, so the accumulated amount is refreshed even when there is no
    // new income to announce.
    ShowMoney(*incometext, accumulation);
    if (income == 0)
        return;
    incomeNotifyText->SetText("+" + MyUtilits::FormatMoney(income, true));
    // Off and on again, because the animation starts when the object is switched on. A label still
    // showing from the last income would not restart.
    incomeNotifyText->GetObject().SetActive(false);
    incomeNotifyText->GetObject().SetActive(true);
    // With the button on offer, the particles wait for the click that collects.
    if (!show)
        moneyParticles->Play();
}

void CompanyWidget::AddParameterWidget(ParameterType type, int level, int holdingLevel, int maxLevel)
{
    const ParameterDefault* row = Defaults::instance->GetParameter(type);
    // A type without a defaults row still gets its widget, with an empty sprite.
    parameterWidgetPrefab.Instantiate(*parametersParent)
        .SetData(row ? row->image : Sprite(), level, holdingLevel, maxLevel);
}

void CompanyWidget::ClearParameterWidgets()
{
    parametersParent->DestroyChildren();
}

void CompanyWidget::IncomeButtonClick()
{
    AudioManager::PlaySound("buysell");
    // Hidden before collecting, so that if the company calls SetIncome meanwhile, that call
    // decides whether the button shows.
    incomeButton->GetObject().SetActive(false);
    company->CollectIncome();
    moneyParticles->Play();
}

void CompanyWidget::ShowCompanyWindow()
{
    AudioManager::PlaySound("click");
    company->ShowCompanyWindow();
}

void CompanyWidget::BuyShareClick()
{
    company->BuyVotingShare();
}

void CompanyWidget::SellShareClick()
{
    company->SellVotingShare();
}

void CompanyWidget::Awake()
{
    initialScale = GetTransform().GetLocalScale();
    BounceUIObject::Wiggle(wiggleObject->GetTransform());
}

void CompanyWidget::Update()
{
    fillImage->fillAmount = company->GetFillProgress();
}

void CompanyWidget::LateUpdate()
{
    PinTo(company->GetBuildingGO());
}
