/*
 * Draws texts in many scripts on bare pages instead of the game's own screens. The first page has
 * a card for each sample, with a sentence and a button; the pages after it show the languages' own
 * names in a grid. StartPage launches the game and makes the page, and AddText sends each text
 * through the localized presenter. Gallery::Shoot then finds the texts that overflow or lack
 * glyphs.
 */
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "localization/languages/LocaleMenuCatalog.h"
#include "localization/presentation/LocalizedTextPresenter.h"
#include "localization/presentation/LocalizedTextView.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "scenes/ui/Theme.h"

#include <fmt/core.h>

#include <span>

namespace {

// With 100 names, the pages would hold 44, 44 and 12.
constexpr size_t NamesPerPage = 44;

// The fields are views that own nothing, so the texts must outlive the sample, as the literals in
// the table below do.
struct Sample {
    std::string_view language;
    std::string_view button;
    /// Takes an amount.
    std::string_view sentence;
};

// Each sentence has bold markup and one {0} for the amount, so that tags and Latin digits are
// tried inside every script. The language must be an id that the presenter knows, as it is passed
// on as it stands.
constexpr Sample Sentences[] = {
    {"English", "Collect",
        "Your <b>bakery</b> earned <color=#12813F>{0}</color> while you were <i>away</i>. <size=54>Well done!</size>"},
    {"Arabic", "اجمع", "ربح <b>مخبزك</b> مبلغ <color=#12813F>{0}</color> أثناء غيابك (ساعتان). اشترِ المزيد من الأسهم!"},
    {"Hebrew", "איסוף", "<b>המאפייה</b> שלך הרוויחה <color=#12813F>{0}</color> בזמן שלא היית כאן (שעתיים)."},
    {"Hindi", "प्राप्त करें", "आपकी अनुपस्थिति में आपकी <b>बेकरी</b> ने {0} कमाए। श्रेष्ठ निर्णय, द्वितीय क्षेत्र खोलें!"},
    {"Thai", "เก็บเงิน", "<b>ร้านเบเกอรี่</b>ของคุณทำเงินได้ {0} ขณะที่คุณไม่อยู่ซื้อหุ้นเพิ่มเพื่อรับเงินปันผล"},
    {"Japanese", "受け取る", "留守の間に、<b>ベーカリー</b>が{0}を稼ぎました。株を買って、配当を増やしましょう！"},
    {"Burmese", "စုဆောင်းပါ", "သင်မရှိစဉ် သင့်<b>မုန့်ဆိုင်</b>က {0} ရရှိခဲ့သည်။ ရှယ်ယာများ ပိုဝယ်ယူပါ။"},
    {"Tamil", "பெறுக", "நீங்கள் இல்லாதபோது உங்கள் <b>பேக்கரி</b> {0} ஈட்டியது."},
    {"Khmer", "ប្រមូល", "<b>ហាងនំប៉័ង</b>របស់អ្នករកបាន {0} ពេលអ្នកមិននៅ។ ទិញភាគហ៊ុនបន្ថែមទៀត!"},
    {"Korean", "받기", "자리를 비운 동안 <b>빵집</b>이 {0}을 벌었습니다. 주식을 더 구매하세요!"},
};

// The layout group given as the type decides how the children are placed. The parent owns the new
// object, and the reference is for adding children to it.
template <class Group>
GameObject& AddBox(GameObject& parent, const std::string& name, Color color, float padding, float radius)
{
    GameObject& object = parent.AddChild(name);
    auto& box = object.Add<RoundedBox>();
    box.color = color;
    box.corners = Corners::All(radius);
    object.Add<Group>().padding = Edges::All(padding);
    return object;
}

template <class Group>
GameObject& StartPage(GameRun& game)
{
    // Comes first, as the canvas hangs on the scene root of the world that is current after the
    // launch.
    game.Launch();
    GameObject& canvas = Canvas::Create(World::Current().GetSceneRoot(), "Scripts").GetObject();
    GameObject& page = AddBox<Group>(canvas, "Page", Theme::Panel, 24, 0);
    RectTransform::Of(page)->Stretch();
    // Takes the type that the group itself declares for its spacing, so that one line serves all
    // the groups used here.
    page.Get<Group>()->spacing = decltype(Group::spacing){12};
    return page;
}

RichText& AddText(GameObject& parent, std::string_view language, std::string_view format, Color color)
{
    auto& text = parent.AddChild("Text").Add<RichText>();
    text.color = color;
    text.SetSizeRange(28, 42);
    // The amount is marked as left to right, so that its sign, digits and letter keep their order
    // within Arabic or Hebrew.
    const auto status = LocalizedTextPresenter::FormatAndPresent(text, language, format,
        LocalizedTextDirectionPolicy::Locale, {LocalizedTextSegment::LeftToRight("+$1,250.5K")});
    // Whatever this logs above plain information becomes a fault at the next Shoot.
    LocalizedTextView::LogFailure(status, &text, language);
    return text;
}

void AddSample(GameObject& page, const Sample& sample)
{
    GameObject& card = AddBox<HorizontalLayoutGroup>(page, std::string(sample.language), White, 24, 36);
    card.Get<HorizontalLayoutGroup>()->spacing = 24;
    RichText& sentence = AddText(card, sample.language, sample.sentence, Theme::Ink);
    // The sentence takes the width that the button leaves over.
    sentence.GetObject().Add<LayoutElement>().flexibleWidth = 1;
    const bool rightToLeft = LocalizedTextDirectionResolver::IsRightToLeft(sample.language);
    // The side follows from the language and not from the text, which may begin with a tag.
    sentence.SetHorizontalAlignment(rightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left);

    GameObject& button = AddBox<StackLayoutGroup>(card, "Button", Theme::Primary, 24, 36);
    // With 24 of padding on both sides, this leaves 192 for the caption.
    button.Add<LayoutElement>().preferredWidth = 240;
    RichText& caption = AddText(button, sample.language, sample.button, White);
    caption.SetBold(true);
    // A caption that is too wide must not hide it by breaking into a second line.
    caption.SetWordWrap(false);
}

void AddNames(GameObject& page, std::span<const LocaleMenuEntry> entries)
{
    for (const LocaleMenuEntry& entry : entries) {
        GameObject& cell = AddBox<StackLayoutGroup>(page, std::string(entry.LocalizationId), White, 6, 24);
        AddText(cell, entry.LocalizationId, entry.NativeDisplayName(), Theme::Ink).SetWordWrap(false);
    }
}

} // namespace

void ShootScripts(Gallery& gallery)
{
    GameObject& page = StartPage<VerticalLayoutGroup>(gallery.game);
    for (const Sample& sample : Sentences)
        AddSample(page, sample);
    gallery.Shoot("scripts");

    const std::span<const LocaleMenuEntry> entries = LocaleMenuCatalog::Entries();
    for (size_t first = 0; first < entries.size(); first += NamesPerPage) {
        // The last page takes only what is left, as a subspan must not reach past the end: with
        // 100 names, 12 from position 88.
        const size_t count = std::min(NamesPerPage, entries.size() - first);
        AddNames(StartPage<GridLayoutGroup>(gallery.game), entries.subspan(first, count));
        // Pages count from 1: the one that starts at name 44 is native_names_2. It is shot before
        // the next launch replaces it.
        gallery.Shoot(fmt::format("native_names_{}", first / NamesPerPage + 1));
    }
}
