/*
 * Gives localization tests a canvas and a private resource folder, which the constructor fills
 * with copied fonts and short tables before it makes that folder the resource root. Tests then add
 * texts to the canvas, switch the language or delete a font from the copy, and the shared assets
 * stay untouched.
 */
#pragma once

#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "localization/LocalizationService.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

/// A canvas, a few small string tables, and a copy of the fonts that a test may break.
class PresentationTest : public EngineTest {
protected:
    PresentationTest()
    {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(
            Resources::Locate("LocalizationFonts"), assets.Path() / "LocalizationFonts", recursive | copy_symlinks);
        // The doubled backslash writes the two characters \n into the table, not a line break. The
        // row broken holds a tag that is never closed, for tests of refused text.
        assets.Write("Localization/English.csv", "Id,English\nbuy,Buy\nsell,Sell\nnote,one\\nnote\nbroken,<b>Buy");
        assets.Write("Localization/Hebrew.csv", "Id,Hebrew\nbuy,קנה עכשיו\nsell,מכור");
        assets.Write("Localization/Japanese.csv", "Id,Japanese\nbuy,買う");
        assets.Write("Localization/Thai.csv", "Id,Thai\nbuy,ซื้อ");
        Resources::SetRoot(assets.Path());
    }

    template <class Text = RichText>
    Text& AddText()
    {
        return canvas.AddChild("Text").template Add<Text>();
    }

    void RemoveFontAsset(const std::string& name) const
    {
        ASSERT_TRUE(std::filesystem::remove(assets.Path() / "LocalizationFonts" / name));
    }

    static void SetLanguage(std::string_view id) { LocalizationService::Instance()->Localization(id); }

    TemporaryFolder assets;
    GameObject& canvas = Canvas::Create(Root(), "Canvas").GetObject();
};
