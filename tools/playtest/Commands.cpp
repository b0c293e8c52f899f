/*
 * Runs a text protocol over the game: RunCommands reads a line, Execute turns it into an answer,
 * and the answer goes out as one line of JSON. "ui" and "log" return what they describe, while
 * other commands go through ParseAction, whose closure runs only once the whole line has been
 * accepted. An exception becomes an "error" answer and the loop goes on. Positions count from the
 * top left outside and from the bottom left inside, and are converted here both ways.
 */
#include "playtest/Commands.h"

#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "playtest/Conditions.h"
#include "playtest/GameRun.h"
#include "tutorial/mask/TutorialMask.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace {

using Answer = nlohmann::ordered_json;

constexpr double Year = 365.0 * 24 * 3600;

/// The words after a command's name. Whatever is missing, malformed or left over throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    std::string Word()
    {
        std::string word;
        if (!(words >> word))
            throw std::invalid_argument("A word is missing.");
        return word;
    }

    /// The rest of the line, which may hold spaces.
    std::string Rest()
    {
        // Word() skips leading blanks and throws if nothing follows; getline then adds the
        // remainder, with inner and trailing spaces as they stand.
        std::string rest = Word();
        std::string more;
        std::getline(words, more);
        return rest + more;
    }

    double Number(double min, double max)
    {
        const std::string word = Word();
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        // strtod stops at the first character it can't use, so "12x" fails the check on end. The
        // range test is negated because comparisons with NaN are false, which refuses "nan" too;
        // an overflowing number comes back infinite and is out of range.
        if (*end != '\0' || !(number >= min && number <= max))
            throw std::invalid_argument(word + " is not a number in range.");
        return number;
    }

    /// Given from the top left; the game counts from the bottom left.
    Vec2 Point()
    {
        // Read in a statement of its own, as C++ leaves the evaluation order of function arguments
        // open. On a screen 1000 high, "30 200" becomes (30, 800).
        const double x = Number(-1e6, 1e6);
        return Vec2(x, Screen::GetSize().y - Number(-1e6, 1e6));
    }

    void End()
    {
        if (std::string extra; words >> extra)
            throw std::invalid_argument(extra + " is one word too many.");
    }

private:
    std::istringstream words;
};

Key ToKey(const std::string& name)
{
    static const std::map<std::string, Key> Keys = {
        {"Left", Key::Left}, {"Right", Key::Right}, {"A", Key::A}, {"D", Key::D}, {"Q", Key::Q}};
    if (!Keys.contains(name))
        throw std::invalid_argument("There is no key " + name + ".");
    return Keys.at(name);
}

Answer FromTopLeft(const Rect& rect)
{
    // With y up, the upper edge is Max().y. On a screen 1000 high, a rectangle at y 100 with
    // height 50 reaches up to 150, so its top is 850.
    const float top = Screen::GetSize().y - rect.Max().y;
    return {std::lround(rect.x), std::lround(top), std::lround(rect.width), std::lround(rect.height)};
}

Answer FromTopLeft(const std::optional<Rect>& rect)
{
    // A missing rectangle becomes JSON null, so the key stays in the answer.
    return rect ? FromTopLeft(*rect) : Answer();
}

/// The hole over the button to press, and the pointer beside it.
Answer DescribeTutorial()
{
    const TutorialMask* mask = TutorialMask::Self.Get();
    return {{"hole", FromTopLeft(mask ? mask->GetHoleRect() : std::nullopt)},
        {"pointer", FromTopLeft(mask ? mask->GetPointerRect() : std::nullopt)}};
}

Answer DescribeUi()
{
    // Both arrays are created here so that a scene without buttons or texts still answers with
    // empty lists.
    Answer ui = {
        {"scene", World::Current().GetSceneRoot().GetName()}, {"buttons", Answer::array()}, {"texts", Answer::array()}};
    for (const ShownUi::Button& button : ShownUi::ListButtons()) {
        ui["buttons"].push_back({{"path", button.path}, {"rect", FromTopLeft(button.rect)},
            {"interactable", button.interactable}, {"reachable", button.reachable}});
    }
    for (const ShownUi::Text& text : ShownUi::ListTexts()) {
        ui["texts"].push_back({{"path", text.path}, {"rect", FromTopLeft(text.rect)}, {"text", text.text},
            {"overflows", text.overflows}, {"missing_glyphs", text.missingGlyphs}});
    }
    ui["tutorial"] = DescribeTutorial();
    return ui;
}

Answer TakeLog(GameRun& game)
{
    Answer entries = Answer::array();
    // Taking the entries empties the game's log, so an entry is reported by one "log" command and
    // not by the next.
    for (const LogEntry& entry : std::exchange(game.log, {})) {
        entries.push_back({{"level", ToString(entry.level)}, {"text", entry.text}});
        if (!entry.stack.empty())
            entries.back()["stack"] = entry.stack;
    }
    return {{"entries", entries}};
}

/// Reads the whole command first, so that a bad one changes nothing.
std::function<void()> ParseAction(GameRun& game, const std::string& name, Arguments& words)
{
    // The captures are evaluated here, so parsing errors throw before anything runs. Closures keep
    // the parsed values by copy, but the game by reference.
    if (name == "wait")
        return [&game, seconds = words.Number(0, Year)] { game.Wait(seconds); };
    if (name == "tap")
        return [&game, point = words.Point()] { game.Tap(point); };
    if (name == "press")
        return [&game, pattern = words.Rest()] { game.TapButton(pattern); };
    // The braces matter: they evaluate their elements from left to right, so the start of the drag
    // is read before its end. "set" relies on the same rule below.
    if (name == "drag")
        return [&game, way = std::array{words.Point(), words.Point()}] { game.Drag(way[0], way[1]); };
    if (name == "key")
        return [&game, key = ToKey(words.Word())] { game.PressKey(key); };
    if (name == "away")
        return [&game, seconds = words.Number(-1000 * Year, 1000 * Year)] { game.Away(seconds); };
    if (name == "reminder")
        return [&game] { game.ReturnThroughNotification(); };
    if (name == "hang")
        return [&game, seconds = words.Number(0, 60)] { game.Hang(seconds); };
    // Only the number of words is checked while parsing; SetCondition judges the name and value
    // when the action runs.
    if (name == "set")
        return
            [&game, pair = std::array{words.Word(), words.Word()}] { SetCondition(game.platform, pair[0], pair[1]); };
    if (name == "shot")
        return [&game, file = words.Rest()] { game.Shot(file); };
    if (name == "quit")
        return [&game] { game.Close(); };
    throw std::invalid_argument("There is no command " + name + ".");
}

Answer Execute(GameRun& game, const std::string& line)
{
    Arguments words(line);
    const std::string name = words.Word();
    if (name == "ui" || name == "log") {
        // Checked before TakeLog(), so that a malformed "log" doesn't lose the entries.
        words.End();
        return name == "ui" ? DescribeUi() : TakeLog(game);
    }
    const std::function<void()> action = ParseAction(game, name, words);
    // Must stay between parsing and running, or a command with words left over would act and then
    // report an error.
    words.End();
    action();
    return Answer::object();
}

} // namespace

void RunCommands(GameRun& game, std::istream& input, std::ostream& output)
{
    // The game's state is tested before getline, so once the game has ended no further line is
    // taken from the input.
    for (std::string line; game.IsRunning() && !Application::Current().IsQuitting() && std::getline(input, line);) {
        Answer answer;
        try {
            answer = Execute(game, line);
        } catch (const std::exception& failure) {
            answer = {{"error", failure.what()}};
        }
        // Invalid UTF-8 is replaced because dump() would otherwise throw, and this line is outside
        // the try. std::endl flushes, so a caller on a pipe gets the answer before it sends the
        // next command.
        output << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    game.Close();
}
