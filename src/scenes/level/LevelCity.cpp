/*
 * Adds the visible surroundings to an economy that BuildEconomy() has already made from the same
 * design. It walks areas and companies in step with the design, so both must be in the same order,
 * then adds the camera rig and the city.
 */
#include "scenes/level/LevelCity.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "scenes/city/CameraRig.h"
#include "scenes/level/LevelDesign.h"
#include "scenes/models/Models.h"
#include "scenes/models/kit/Paints.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

namespace {

// The profile starts and ends at radius 0, which closes both faces. It runs from -0.08 to 0.08, so
// the coin is centred on its origin.
SharedMesh Coin()
{
    MeshBuilder mesh;
    mesh.Lathe({}, {{0, -0.08f}, {0.42f, -0.08f}, {0.42f, 0.08f}, {0, 0.08f}}, {Paints::Gold.color, 0.8f});
    return mesh.Build();
}

// Appends one profile for each stage, in stage order. The mesh is built just to be measured, so
// its accent is plain white.
void FitCloseUps(Company& company, const CompanyDesign& design)
{
    for (int stage = 0; stage < Models::StageCount; ++stage)
        company.detailCameraProfiles.push_back(FitCloseUp(*Models::Company(design.trade, stage, White)));
}

} // namespace

City BuildLevelCity(GameObject& root, Logic& logic, const LevelDesign& design)
{
    const SharedMesh coin = Coin();
    for (std::size_t index = 0; index < design.areas.size(); ++index) {
        const AreaDesign& plan = design.areas[index];
        Area& area = *logic.areas.at(index);
        const int items = plan.startup ? plan.startup->items : 0;
        BuildDistrictGround(area.GetObject(), *area.areaComplex, design.number, static_cast<int>(index), items);
        auto companyDesign = plan.companies.begin();
        for (Company* company : area.GetCompanies())
            FitCloseUps(*company, *companyDesign++);
        // The coins hang under the inactive complex, so a plain search would miss them. All of
        // them share one mesh.
        for (ParticleSystem* coins : area.GetObject().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
            coins->mesh = coin;
    }
    BuildCameraRig(root);
    return BuildCity(root, design.number);
}
