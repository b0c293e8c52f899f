/*
 * Rebuilds the models of all companies below this object, inactive ones included, at a chosen
 * stage.
 */
#include "simulation/debug/EditorBuildingSwitcher.h"

#include "simulation/buildings/BuildingView.h"
#include "simulation/companies/Company.h"

void EditorBuildingSwitcher::SetSize(int size)
{
    // Old models go first, or the new ones would stand among them.
    DeleteAll();
    for (const Company* company : GetObject().GetAllInChildren<Company>(Search::IncludeInactive))
        company->building->EditorBuild(company->pack.Get(size));
}

void EditorBuildingSwitcher::DeleteAll()
{
    for (const BuildingView* view : GetObject().GetAllInChildren<BuildingView>(Search::IncludeInactive)) {
        // Destruction must be immediate, since the loop waits for the list to empty.
        while (!view->GetObject().GetChildren().empty())
            view->GetObject().GetChildren().back()->DestroyImmediately();
    }
}
