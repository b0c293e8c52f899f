/*
 * Shares loaded font stacks among texts by counting references. Assigning a text loads its
 * language's profile if needed, records the binding under the text's address and adds a reference;
 * rebinding, releasing or the sweep for destroyed texts drops it again. A profile without
 * references is unloaded later by Tick, or at once by ReleaseUnusedProfiles, unless it is pinned.
 * Bindings and profile states must change together, since each binding stands for one reference.
 */
#include "localization/fonts/LocalizedFontStackCatalog.h"

#include "base/AppState.h"
#include "engine/text/RichText.h"
#include "engine/text/fonts/FallbackFonts.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontStack.h"
#include "localization/fonts/DeferredRelease.h"
#include "localization/fonts/LocalizedFontProfileCatalog.h"
#include "localization/fonts/LocalizedFontProfileRuntimeOwner.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

using ProfileId = LocalizedFontProfileId;

struct ProfileState : DeferredRelease {
    std::shared_ptr<const FontStack> Stack;
    std::shared_ptr<Font> MainFont;
};

struct RendererBinding {
    Ref<RichText> Renderer;
    LocalizedFontProfileId ProfileId;
};

struct Catalog {
    /// Only the loaded ones.
    std::map<ProfileId, ProfileState> ProfileStates;
    /// By address, which a later text may be given again.
    std::unordered_map<const RichText*, RendererBinding> RendererBindings;
    LocalizedFontRuntimeDiagnostics counters;
};

AppState<Catalog> catalog;

const LocalizedFontProfileDefinition* FindAvailableProfile(std::string_view localizationId)
{
    const LocalizedFontProfileDefinition* profile = LocalizedFontProfileCatalog::Find(localizationId);
    return profile && profile->SourceAvailability != LocalizedFontSourceAvailability::MissingProjectSource ? profile
                                                                                                           : nullptr;
}

bool IsPinned(ProfileId id)
{
    return id == ProfileId::DejaVu ||
        LocalizedFontProfileCatalog::Profiles()[static_cast<int>(id)].SourceAvailability ==
        LocalizedFontSourceAvailability::PackageSourceAsset;
}

std::string StackPath(ProfileId id)
{
    return std::string(LocalizedFontStackCatalog::ResourceRoot).append(ToString(id));
}

std::shared_ptr<const FontStack> LoadFontStack(ProfileId id)
{
    constexpr int Attempts = 2;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // A stack without a main font counts as a failed load, because GetOrLoadProfile and
        // ReleaseProfile use the main font without a check. One failure is tried again; two give
        // null.
        if (auto stack = FontStack::Load(StackPath(id)); stack && stack->GetMainFont())
            return stack;
    }
    return nullptr;
}

bool IsResident(const std::shared_ptr<Font>& mainFont)
{
    return std::ranges::any_of(
        catalog->ProfileStates, [&](const auto& slot) { return slot.second.MainFont == mainFont; });
}

ProfileState* GetOrLoadProfile(ProfileId id)
{
    if (const auto loaded = catalog->ProfileStates.find(id); loaded != catalog->ProfileStates.end())
        return &loaded->second;
    const std::shared_ptr<const FontStack> stack = LoadFontStack(id);
    if (!stack)
        return nullptr;
    LocalizedFontRuntimeDiagnostics& counters = catalog->counters;
    ++counters.LoadCount;
    // Asked before the new state is stored; afterwards the profile would find its own font and the
    // bytes would never be counted.
    if (!IsResident(stack->GetMainFont()))
        counters.ResidentFontDataBytes += stack->GetMainFont()->GetDataLength();
    counters.PeakResidentFontDataBytes = std::max(counters.PeakResidentFontDataBytes, counters.ResidentFontDataBytes);
    // std::map keeps its elements in place, so this pointer holds while other profiles are loaded
    // or released, until this one is erased.
    return &(catalog->ProfileStates[id] = {{}, stack, stack->GetMainFont()});
}

void ReleaseProfile(ProfileId id)
{
    // Held so that the font outlives the erase. The state has to go first, so that IsResident sees
    // just the other profiles: when two share a font, the first release leaves its bytes counted
    // and its data alone, and the second subtracts and clears them.
    const std::shared_ptr<Font> mainFont = catalog->ProfileStates.at(id).MainFont;
    catalog->ProfileStates.erase(id);
    if (!IsResident(mainFont)) {
        catalog->counters.ResidentFontDataBytes -= mainFont->GetDataLength();
        mainFont->ClearDynamicData();
        ++catalog->counters.ShapingCacheClearCount;
    }
    ++catalog->counters.ReleaseCount;
}

template <class Predicate>
void ReleaseProfilesIf(Predicate shouldGo)
{
    for (auto next = catalog->ProfileStates.begin(); next != catalog->ProfileStates.end();) {
        // The iterator steps on before the release, since erasing invalidates the erased element's
        // iterator. ReleaseProfile takes the id by value for a like reason: the key behind this
        // reference goes with the element.
        if (const auto& [id, state] = *next++; shouldGo(id, state))
            ReleaseProfile(id);
    }
}

void ReleaseReference(ProfileId id)
{
    if (const auto loaded = catalog->ProfileStates.find(id); loaded != catalog->ProfileStates.end())
        loaded->second.ReleaseReference(IsPinned(id));
}

/// The new reference is taken before the old one is dropped. The old one may be that of a destroyed text.
void Bind(const Ref<RichText>& renderer, ProfileId id, ProfileState& state)
{
    const auto [slot, isNew] = catalog->RendererBindings.try_emplace(renderer.Get());
    RendererBinding& binding = slot->second;
    // A new slot has an empty Renderer and a ProfileId of 0, which is DejaVu; without the first
    // test, a first assignment to DejaVu would pass as already bound and go uncounted. A slot left
    // by a destroyed text at the same address fails the test too, so its old reference is dropped
    // below.
    if (binding.Renderer && binding.ProfileId == id)
        return;
    state.AddReference();
    if (!isNew)
        ReleaseReference(binding.ProfileId);
    binding = {renderer, id};
}

void SweepDestroyedRenderers()
{
    std::erase_if(catalog->RendererBindings, [](const auto& slot) {
        if (!slot.second.Renderer)
            ReleaseReference(slot.second.ProfileId);
        return !slot.second.Renderer;
    });
}

} // namespace

bool LocalizedFontStackCatalog::TryAssign(
    const Ref<RichText>& renderer, std::string_view localizationId, std::shared_ptr<const FontStack>& fontStack)
{
    fontStack = nullptr;
    const LocalizedFontProfileDefinition* profile = FindAvailableProfile(localizationId);
    if (!renderer || !profile)
        return false;
    GetOrLoadProfile(ProfileId::DejaVu);
    // What was superseded goes before the new profile loads, which lowers the peak.
    ReleaseProfilesIf(
        [&](ProfileId id, const ProfileState& state) { return state.IsPendingRelease && id != profile->Id; });
    // A pending profile that is asked for again was spared above, so it is found here without a
    // second load.
    ProfileState* state = GetOrLoadProfile(profile->Id);
    if (!state)
        return false;
    Bind(renderer, profile->Id, *state);
    renderer->SetFontStack(fontStack = state->Stack);
    // The owner calls Tick, on which the delayed unloading depends.
    LocalizedFontProfileRuntimeOwner::EnsureExists();
    return true;
}

bool LocalizedFontStackCatalog::Release(const Ref<RichText>& renderer)
{
    const auto binding = catalog->RendererBindings.find(renderer.Get());
    if (binding == catalog->RendererBindings.end() || !binding->second.Renderer)
        return false;
    // Loaded before anything is dropped, so that a failure leaves the text bound and counted. The
    // binding iterator stays valid, as loading changes the other map.
    const ProfileState* base = GetOrLoadProfile(ProfileId::DejaVu);
    if (!base)
        return false;
    renderer->SetFontStack(base->Stack);
    ReleaseReference(binding->second.ProfileId);
    catalog->RendererBindings.erase(binding);
    return true;
}

bool LocalizedFontStackCatalog::TryLoad(std::string_view localizationId, std::shared_ptr<const FontStack>& fontStack)
{
    const LocalizedFontProfileDefinition* profile = FindAvailableProfile(localizationId);
    fontStack = profile ? LoadFontStack(profile->Id) : nullptr;
    return fontStack != nullptr;
}

void LocalizedFontStackCatalog::PreferForFallback(std::string_view localizationId)
{
    if (const LocalizedFontProfileDefinition* profile = FindAvailableProfile(localizationId))
        FallbackFonts::PreferStack(StackPath(profile->Id));
}

void LocalizedFontStackCatalog::ReleaseUnusedProfiles()
{
    // Comes first, so that a destroyed text no longer holds its profile's count above zero.
    SweepDestroyedRenderers();
    ReleaseProfilesIf(
        [](ProfileId id, const ProfileState& state) { return state.ReferenceCount == 0 && !IsPinned(id); });
}

void LocalizedFontStackCatalog::Tick()
{
    SweepDestroyedRenderers();
    ReleaseProfilesIf([](ProfileId, const ProfileState& state) { return state.IsDue(); });
}

void LocalizedFontStackCatalog::ReleaseAllOwnedProfiles()
{
    const ProfileState* base = GetOrLoadProfile(ProfileId::DejaVu);
    if (!base)
        return;
    // The bindings are emptied before the first SetFontStack, and the loop walks the map that was
    // moved out. References are not dropped one by one; the counts are set to zero below, which
    // lets ReleaseUnusedProfiles unload at once.
    for (const auto& [address, binding] : std::exchange(catalog->RendererBindings, {})) {
        if (binding.Renderer)
            binding.Renderer->SetFontStack(base->Stack);
    }
    for (auto& [id, state] : catalog->ProfileStates)
        state.ReferenceCount = 0;
    ReleaseUnusedProfiles();
}

LocalizedFontRuntimeDiagnostics LocalizedFontStackCatalog::Diagnostics()
{
    // The stored counters leave both profile counts at zero; these are counted afresh in the copy,
    // while the other figures are kept up as profiles load and go.
    LocalizedFontRuntimeDiagnostics diagnostics = catalog->counters;
    for (const auto& [id, state] : catalog->ProfileStates) {
        ++diagnostics.ResidentProfileCount;
        diagnostics.PendingReleaseProfileCount += state.IsPendingRelease;
    }
    return diagnostics;
}
