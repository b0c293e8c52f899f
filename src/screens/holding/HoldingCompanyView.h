#pragma once

#include "engine/scene/Template.h"
#include "simulation/parameters/ParameterMap.h"

class Button;
class Company;
class HoldingParameterView;
class Image;
class TextGraphic;

/// One company's card in the holding window.
class HoldingCompanyView : public Component {
public:
    Ref<TextGraphic> companyName;
    Ref<Image> companyLogo;
    Ref<GameObject> parametersParent;
    Template<HoldingParameterView> parameterPrefab;
    Ref<Button> showCompanyButton;
    Ref<Image> controlStakeImage;

    /// Fills a new card. `boostParameters` are the levels that the holding would pool.
    void SetData(Company& shown, const ParameterMap& boostParameters, bool showSell);

    /// Level 0 of 0 for a type that the list lacks.
    static CompanyParameter GetByType(ParameterType type, const std::vector<CompanyParameter>& list);

private:
    Ref<Company> company;
};
