/*
 * Clears whatever stands under `place`, then puts the pack's first model there.
 */
#include "simulation/areas/CompanyController.h"

#include "engine/scene/Transform.h"

void CompanyController::Start()
{
    place->GetObject().DestroyChildren();
    if (const BuildingModel model = pack.Get(0))
        model.Instantiate(place->GetObject());
}
