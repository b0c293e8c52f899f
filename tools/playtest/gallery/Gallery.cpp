/*
 * Runs the chapters whose names match the filter, each between a reset and a close of the same
 * game, and gathers what goes wrong as a set of fault lines. A chapter calls back into Shoot,
 * which draws, reads the shown texts and drains the log. Run drains it once more after closing the
 * game.
 */
#include "playtest/gallery/Gallery.h"

#include "platform/Preferences.h"
#include "playtest/gallery/Chapters.h"

Gallery::Gallery(GameRun& game, std::filesystem::path folder) : game(game), folder(std::move(folder))
{
    if (!this->folder.empty())
        std::filesystem::create_directories(this->folder);
}

void Gallery::Run(std::string_view filter)
{
    for (const Chapter& chapter : Chapters) {
        // An empty filter is found in any name, so it selects every chapter.
        if (chapter.name.find(filter) == std::string_view::npos)
            continue;
        game.Reset();
        Log::Guard([&] { chapter.shoot(*this); });
        game.Close();
        NoteLog(std::string(chapter.name));
    }
}

void Gallery::Shoot(const std::string& name)
{
    if (!folder.empty())
        game.Shot(folder / (name + ".png"));
    // Counted without a folder too, as RunGallery fails when the count stays at zero.
    ++pictures;
    for (const ShownUi::Text& text : ShownUi::ListTexts()) {
        const std::string where = name + ": " + text.path + " \"" + text.text + "\" ";
        if (text.overflows)
            faults.insert(where + "overflows");
        if (text.missingGlyphs > 0)
            faults.insert(where + "lacks glyphs");
    }
    NoteLog(name);
}

// Empties the log as it reads, so an entry is charged to one place only.
void Gallery::NoteLog(const std::string& place)
{
    // Missing keys and fallbacks to English are logged too.
    for (const LogEntry& entry : std::exchange(game.log, {})) {
        if (entry.level != LogLevel::Info)
            faults.insert(place + ": " + entry.text + (entry.stack.empty() ? "" : "\n" + entry.stack));
    }
}
