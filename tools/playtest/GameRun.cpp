/*
 * Starts and resets the game, and finds its buttons and texts by path patterns. Lookups take fresh
 * lists from ShownUi and pick the last match through MatchesPath, so their results describe one
 * moment. TapButton builds on them by polling until two looks in a row agree. The chosen language
 * is held here as well as in the preferences, which lets it outlast a reset.
 */
#include "playtest/GameRun.h"

#include "base/text/Utf8.h"
#include "localization/LocalizationService.h"
#include "localization/languages/LocaleMenuCatalog.h"
#include "platform/Preferences.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double TapPatience = 8;

std::string_view PopLastName(std::string_view& path)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name
    // and what remains is empty.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    path = path.substr(0, slash == path.npos ? 0 : slash);
    return name;
}

std::string WithoutIsolates(std::string_view text)
{
    std::u32string codePoints = Utf8::Decode(text);
    std::erase_if(codePoints, [](char32_t c) { return c >= 0x2066 && c <= 0x2069; });
    return Utf8::Encode(codePoints);
}

template <class Shown>
std::optional<Shown> FindTopmost(const std::vector<Shown>& all, std::string_view pattern)
{
    // Searched from the back, which relies on lists that run from the bottommost object to the
    // topmost.
    for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
        if (MatchesPath(pattern, shown->path))
            return *shown;
    }
    return std::nullopt;
}

} // namespace

bool MatchesPath(std::string_view pattern, std::string_view path)
{
    if (PopLastName(pattern) != PopLastName(path))
        return false;
    while (!pattern.empty()) {
        const std::string_view wanted = PopLastName(pattern);
        // Skips names until the wanted one turns up. "CompanyWindow/Buy" matches
        // "Canvas/CompanyWindow/Panel/Buy": Buy is equal, Panel is skipped, CompanyWindow is
        // found. Taking the nearest match is enough, as it leaves the longest path for the names
        // still to come.
        do {
            if (path.empty())
                return false;
        } while (PopLastName(path) != wanted);
    }
    return true;
}

void GameRun::Start()
{
    Launch();
    OpenGame();
}

void GameRun::Reset()
{
    Kill();
    platform.preferences->DeleteAll();
    // DeleteAll() has wiped the language key too, so it is written again. The parameter is a copy,
    // which keeps the move into chosenLanguage from being a move onto itself.
    ChooseLanguage(chosenLanguage);
    platform.EraseServiceFiles();
}

void GameRun::ChooseLanguage(std::string localizationId)
{
    if (!localizationId.empty() && !LocaleMenuCatalog::IsRuntimeLocalization(localizationId))
        throw std::invalid_argument("There is no language " + localizationId + ".");
    // Or the game would quietly show English, and a gallery in that language pass.
    const std::vector<std::string> tables = LocalizationService::GetAvailableLocalizationNames();
    if (!localizationId.empty() && std::ranges::find(tables, localizationId) == tables.end())
        throw std::invalid_argument(localizationId + " has no table.");
    chosenLanguage = std::move(localizationId);
    if (!chosenLanguage.empty())
        platform.preferences->SetString(LocalizationService::LocalizationPrefsKey, chosenLanguage);
    platform.preferences->Flush();
}

std::optional<ShownUi::Button> GameRun::FindButton(std::string_view pattern) const
{
    // The list is narrowed to the pattern's last name first; the full pattern then decides among
    // those.
    return FindTopmost(ShownUi::ListButtons(pattern.substr(pattern.rfind('/') + 1)), pattern);
}

bool GameRun::CanTap(std::string_view pattern) const
{
    const auto button = FindButton(pattern);
    return button && button->reachable && button->interactable;
}

void GameRun::TapButton(std::string_view pattern)
{
    std::optional<ShownUi::Button> button;
    const auto isAtRest = [&] {
        // Keeps the previous look in before, so the first look can't succeed. The button must move
        // less than 4 pixels between two looks. Unlike CanTap(), this doesn't ask whether it is
        // interactable.
        const auto before = std::exchange(button, FindButton(pattern));
        return before && button && button->reachable && glm::distance(before->rect.Center(), button->rect.Center()) < 4;
    };
    if (!WaitUntil(isAtRest, TapPatience))
        throw std::runtime_error(
            "The button " + std::string(pattern) + (button ? " is out of reach." : " is not shown."));
    Tap(button->rect.Center());
}

std::optional<std::string> GameRun::FindText(std::string_view pattern) const
{
    const auto shown = FindTopmost(ShownUi::ListTexts(), pattern);
    return shown ? std::optional(WithoutIsolates(shown->text)) : std::nullopt;
}
