/*
 * Keeps one scene object, created on demand, that ticks both font caches late in each frame and
 * unloads their fonts when it is destroyed other than by quitting.
 */
#include "localization/fonts/LocalizedFontProfileRuntimeOwner.h"

#include "engine/scene/World.h"
#include "localization/fonts/LocalizedBoldFontGroup.h"
#include "localization/fonts/LocalizedFontStackCatalog.h"

void LocalizedFontProfileRuntimeOwner::EnsureExists()
{
    if (instance)
        return;
    GameObject& object = World::Current().GetSceneRoot().AddChild("Localized Font Profile Runtime Owner");
    object.KeepAcrossScenes();
    instance = object.Add<LocalizedFontProfileRuntimeOwner>();
}

void LocalizedFontProfileRuntimeOwner::LateUpdate()
{
    LocalizedFontStackCatalog::Tick();
    LocalizedBoldFontGroup::Tick();
}

void LocalizedFontProfileRuntimeOwner::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
    // OnApplicationQuit must have run before this for the releases to be skipped.
    if (isQuitting)
        return;
    LocalizedFontStackCatalog::ReleaseAllOwnedProfiles();
    LocalizedBoldFontGroup::ReleaseAllLoadedFonts();
}
