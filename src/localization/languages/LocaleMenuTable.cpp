/*
 * Turns five constant tables, one for each region of the menu, into a flat list of entries. A row
 * states only what differs from the defaults, and Entry fills the gaps while
 * CreateLocaleMenuEntries supplies the region. The result follows the tables; LocaleMenuCatalog
 * sorts it and builds its index from it. Adding a language therefore means adding one row to the
 * table of its region.
 */
#include "localization/languages/LocaleMenuTable.h"

namespace {

/// A line of the table. The columns after the native name are given only where they differ from their defaults.
struct Row {
    // Compared exactly in lookups, including case and spaces, as in "Scottish Gaelic". It must be
    // unique across all five tables, because the catalog's index keeps one entry per id. Where
    // other columns are empty, it also supplies the English name and the legacy flag, so renaming
    // an id can change those too.
    std::string_view id;
    // Several languages may share a flag. Within a sort group the flag is compared before the
    // English name, so changing it can also move the language in the menu.
    std::string_view flag;
    // Need not be unique: Norwegian and NorwegianNynorsk both have "Norsk", and the next column
    // tells them apart as "Norsk (Bokmål)" and "Norsk (Nynorsk)".
    std::string_view nativeName;
    // Has no fallback: empty means that no brackets are shown. Columns are filled by position, so
    // a row that skips this one but sets a later one must write "" in its place, as Frisian does
    // to reach its sort group.
    std::string_view nativeRegion = "";
    /// The id by default.
    std::string_view englishName = "";
    /// The English name by default.
    std::string_view sortGroup = "";
    /// The id by default.
    std::string_view legacyFlag = "";
};

// The Spanish rows share the group "Spanish", but none has that id here, so they tie on rank and
// stand by flag: argentina, chile, colombia, mexico. The row whose id is Spanish is in Europe, and
// since the region is compared first, the two sets stay apart.
constexpr Row Americas[] = {
    {"English", "united_states", "English", "United States"},
    {"EnglishCanada", "canada", "English", "Canada", "English"},
    {"FrenchCanada", "canada", "Français", "Canada", "French"},
    {"ParaguayanGuarani", "paraguay", "Avañe'ẽ", "Paraguái", "Guarani"},
    {"HaitianCreole", "haiti", "Kreyòl ayisyen", "", "Haitian Creole"},
    {"Portuguese", "brazil", "Português", "Brasil"},
    {"QuechuaSouthern", "peru", "Runasimi", "", "Quechua"},
    {"SpanishArgentina", "argentina", "Español", "Argentina", "Spanish"},
    {"SpanishChile", "chile", "Español", "Chile", "Spanish"},
    {"SpanishColombia", "colombia", "Español", "Colombia", "Spanish"},
    {"SpanishMexico", "mexico", "Español", "México", "Spanish"},
};

// A sort group need not be the name of a language. "English United Kingdom" holds
// EnglishUnitedKingdom, Scottish Gaelic and Welsh, ordered by the flags great_britain, scotland
// and wales. In "English Ireland" both flags are the same, so the English names decide and
// "English" precedes "Irish".
constexpr Row Europe[] = {
    {"Albanian", "albania", "Shqip"},
    {"Belarusian", "belarus", "Беларуская"},
    {"Bosnian", "bosnia_and_herzegovina", "Bosanski"},
    {"Bulgarian", "bulgaria", "Български"},
    {"Croatian", "croatia", "Hrvatski"},
    {"Czech", "czech_republic", "Čeština"},
    {"Danish", "denmark", "Dansk"},
    {"Dutch", "netherlands", "Nederlands", "Nederland"},
    {"DutchBelgium", "belgium", "Nederlands", "België", "Dutch"},
    {"Frisian", "friesland", "Frysk", "", "", "Dutch"},
    {"EnglishIreland", "ireland", "English", "Ireland", "English", "English Ireland"},
    {"Irish", "ireland", "Gaeilge", "", "", "English Ireland"},
    {"EnglishUnitedKingdom", "great_britain", "English", "United Kingdom", "English", "English United Kingdom"},
    {"Scottish Gaelic", "scotland", "Gàidhlig", "", "", "English United Kingdom", "Gaelic"},
    {"Welsh", "wales", "Cymraeg", "", "", "English United Kingdom"},
    {"Estonian", "estonia", "Eesti"},
    {"Finnish", "finland", "Suomi"},
    {"French", "france", "Français", "France"},
    {"FrenchBelgium", "belgium", "Français", "Belgique", "French"},
    {"Corsican", "corsica", "Corsu", "", "", "French"},
    {"FrenchSwitzerland", "switzerland", "Français", "Suisse", "French"},
    {"German", "germany", "Deutsch", "Deutschland"},
    {"GermanAustria", "austria", "Deutsch", "Österreich", "German"},
    {"GermanSwitzerland", "switzerland", "Deutsch", "Schweiz", "German"},
    {"Greek", "greece", "Ελληνικά"},
    {"Hungarian", "hungary", "Magyar"},
    {"Icelandic", "iceland", "Íslenska"},
    {"Italian", "italy", "Italiano", "Italia"},
    {"ItalianSwitzerland", "switzerland", "Italiano", "Svizzera", "Italian"},
    {"Latvian", "latvia", "Latviešu"},
    {"Lithuanian", "lithuania", "Lietuvių"},
    {"Luxembourgish", "luxembourg", "Lëtzebuergesch"},
    {"Macedonian", "north_macedonia", "Македонски"},
    {"Maltese", "malta", "Malti"},
    {"Norwegian", "norway", "Norsk", "Bokmål"},
    {"NorwegianNynorsk", "norway", "Norsk", "Nynorsk", "Norwegian"},
    {"Polish", "poland", "Polski"},
    {"PortuguesePortugal", "portugal", "Português", "Portugal", "Portuguese"},
    {"Romanian", "romania", "Română"},
    {"Romansh", "switzerland", "Rumantsch"},
    {"Russian", "russia", "Русский"},
    {"Tatar", "tatarstan", "Татар", "", "", "Russian"},
    {"Serbian", "serbia", "Српски", "ћирилица"},
    {"SerbianLatin", "serbia", "Srpski", "latinica", "Serbian"},
    {"Slovak", "slovakia", "Slovenčina"},
    {"Slovenian", "slovenia", "Slovenščina"},
    {"Spanish", "spain", "Español", "España"},
    {"Basque", "basque_country", "Euskara", "", "", "Spanish"},
    {"Catalan", "catalonia", "Català", "", "", "Spanish"},
    {"Galician", "galicia", "Galego", "", "", "Spanish", "Galiegan"},
    {"Swedish", "sweden", "Svenska"},
    {"Ukrainian", "ukraine", "Українська"},
};

// Without a sort group the English name places the row, not the id: Nyanja is sorted as "Chichewa"
// and Rundi as "Kirundi". The same holds inside a group: Dholuo follows Kamba, because with equal
// flags "Luo" is compared with "Kamba" before the ids are.
constexpr Row Africa[] = {
    {"Afrikaans", "south_africa", "Afrikaans"},
    {"NorthernSotho", "south_africa", "Sesotho sa Leboa", "", "Northern Sotho", "Afrikaans"},
    {"Tsonga", "south_africa", "Xitsonga", "", "", "Afrikaans"},
    {"Xhosa", "south_africa", "IsiXhosa", "", "", "Afrikaans"},
    {"Zulu", "south_africa", "IsiZulu", "", "", "Afrikaans"},
    {"Akan", "ghana", "Akan"},
    {"Ewe", "ghana", "Eʋegbe", "", "", "Akan"},
    {"Amharic", "ethiopia", "አማርኛ"},
    {"Oromo", "ethiopia", "Oromoo", "", "", "Amharic"},
    {"Bamanankan", "mali", "Bamanakan", "", "Bambara"},
    {"Nyanja", "malawi", "Chichewa", "", "Chichewa"},
    {"Gikuyu", "kenya", "Gikuyu"},
    {"Kamba", "kenya", "Kikamba", "", "", "Gikuyu"},
    {"Dholuo", "kenya", "Dholuo", "", "Luo", "Gikuyu"},
    {"Hausa", "nigeria", "Hausa"},
    {"Igbo", "nigeria", "Igbo", "", "", "Hausa"},
    {"NigerianPidgin", "nigeria", "Naijíriá Píjin", "", "Nigerian Pidgin", "Hausa"},
    {"Yoruba", "nigeria", "Èdè Yorùbá", "", "", "Hausa"},
    {"Kabyle", "algeria", "Taqbaylit"},
    {"Kinyarwanda", "rwanda", "Kinyarwanda"},
    {"Rundi", "burundi", "Ikirundi", "", "Kirundi"},
    {"Kongo", "democratic_republic_of_the_congo", "Kikongo"},
    {"Lingala", "democratic_republic_of_the_congo", "Lingála", "", "", "Kongo"},
    {"Ganda", "uganda", "Luganda", "", "Luganda"},
    {"Malagasy", "madagascar", "Malagasy"},
    {"Moore", "burkina_faso", "Mòoré", "", "Mooré"},
    {"Shona", "zimbabwe", "ChiShona"},
    {"Somali", "somalia", "Soomaali"},
    {"SeSotho", "lesotho", "Sesotho", "", "Southern Sotho", "Sotho"},
    {"Swahili", "tanzania", "Kiswahili"},
    {"Tigrinya", "eritrea", "ትግርኛ"},
    {"Setswana", "botswana", "Setswana", "", "Tswana"},
    {"Umbundu", "angola", "Umbundu"},
    {"Wolof", "senegal", "Wolof"},
    {"Zarma", "niger", "Zarmaciine"},
};

// EasternPunjabi and WesternPunjabi share the English name "Punjabi" but belong to the groups
// Hindi and Urdu, so they stand apart. The two Kurdish rows agree in group, flag and English name,
// which leaves the id to put CentralKurdish first. LocalizedTextDirectionResolver spells out many
// of these ids, such as Farsi and Urdu; an id renamed only here would resolve to left-to-right
// under the Locale policy.
constexpr Row MiddleEastSouthAsia[] = {
    {"Arabic", "saudi_arabia", "العربية"},
    {"EgyptianArabic", "egypt", "العربية", "مصر", "Arabic"},
    {"LevantineArabic", "levant", "العربية", "الشام", "Arabic"},
    {"Armenian", "armenia", "Հայերեն"},
    {"Azerbaijani", "azerbaijan", "Azərbaycanca"},
    {"SouthAzerbaijani", "iran", "Azərbaycanca", "Cənubi", "Azerbaijani"},
    {"Bengali", "bangladesh", "বাংলা"},
    {"Rangpuri", "bangladesh", "রংপুরী", "", "", "Bengali"},
    {"Sylheti", "bangladesh", "সিলেটি", "", "", "Bengali"},
    {"Georgian", "georgia", "ქართული"},
    {"Hebrew", "israel", "עברית"},
    {"Hindi", "india", "हिन्दी"},
    {"Assamese", "india", "অসমীয়া", "", "", "Hindi"},
    {"Bhojpuri", "india", "भोजपुरी", "", "", "Hindi"},
    {"Chhattisgarhi", "india", "छत्तीसगढ़ी", "", "", "Hindi"},
    {"Gujarati", "india", "ગુજરાતી", "", "", "Hindi"},
    {"Haryanvi", "india", "हरियाणवी", "", "", "Hindi"},
    {"Kannada", "india", "ಕನ್ನಡ", "", "", "Hindi"},
    {"Kashmiri", "india", "کٲشُر", "", "", "Hindi"},
    {"Konkani", "india", "कोंकणी", "", "", "Hindi"},
    {"Magahi", "india", "मगही", "", "", "Hindi"},
    {"Maithili", "india", "मैथिली", "", "", "Hindi"},
    {"Malayalam", "india", "മലയാളം", "", "", "Hindi"},
    {"Marathi", "india", "मराठी", "", "", "Hindi"},
    {"Marwari", "india", "मारवाड़ी", "", "", "Hindi"},
    {"Odia", "india", "ଓଡ଼ିଆ", "", "", "Hindi"},
    {"EasternPunjabi", "india", "ਪੰਜਾਬੀ", "ਭਾਰਤ", "Punjabi", "Hindi"},
    {"Tamil", "india", "தமிழ்", "", "", "Hindi"},
    {"Telugu", "india", "తెలుగు", "", "", "Hindi"},
    {"Tulu", "india", "ತುಳು", "", "", "Hindi"},
    {"Kazakh", "kazakhstan", "Қазақ тілі"},
    {"CentralKurdish", "kurdistan", "کوردیی ناوەندی", "", "Kurdish"},
    {"KurdishKurmanji", "kurdistan", "Kurdî", "", "Kurdish"},
    {"Kirghiz", "kyrgyzstan", "Кыргызча", "", "Kyrgyz"},
    {"Nepali", "nepal", "नेपाली"},
    {"Pashto", "afghanistan", "پښتو"},
    {"Farsi", "iran", "فارسی", "", "Persian"},
    {"Sinhala", "sri_lanka", "සිංහල"},
    {"Tajik", "tajikistan", "Тоҷикӣ"},
    {"Turkish", "turkey", "Türkçe"},
    {"Turkmen", "turkmenistan", "Türkmen dili"},
    {"Urdu", "pakistan", "اردو"},
    {"Balochi", "pakistan", "بلوچی", "", "", "Urdu"},
    {"WesternPunjabi", "pakistan", "پنجابی", "پاکستان", "Punjabi", "Urdu"},
    {"Saraiki", "pakistan", "سرائیکی", "", "", "Urdu"},
    {"Sindhi", "pakistan", "سنڌي", "", "", "Urdu"},
    {"Uzbek", "uzbekistan", "O‘zbek"},
};

// No row has the id "Chinese", so that group is ordered by flag: china, then hong_kong, then
// taiwan. Its three china rows follow their English names: Chinese, Uyghur, Wu Chinese. Filipino
// and Indonesian leave three columns empty to reach the last one, the flag name that is tried
// second.
constexpr Row AsiaPacific[] = {
    {"Burmese", "myanmar", "မြန်မာ"},
    {"ChineseSimplified", "china", "中文", "简体", "Chinese"},
    {"Uyghur", "china", "ئۇيغۇرچە", "", "", "Chinese"},
    {"WuChinese", "china", "吴语", "", "Wu Chinese", "Chinese"},
    {"YueChinese", "hong_kong", "粵語", "", "Cantonese", "Chinese"},
    {"ChineseTraditional", "taiwan", "中文", "繁體", "Chinese"},
    {"EnglishAustralia", "australia", "English", "Australia", "English", "English Oceania"},
    {"EnglishNewZealand", "new_zealand", "English", "New Zealand", "English", "English Oceania"},
    {"Maori", "new_zealand", "Māori", "", "Māori", "English Oceania"},
    {"Samoan", "samoa", "Gagana Samoa", "", "", "English Oceania"},
    {"EnglishSingapore", "singapore", "English", "Singapore", "English", "English Singapore"},
    {"Filipino", "philippines", "Filipino", "", "", "", "en_PH"},
    {"Cebuano", "philippines", "Cebuano", "", "", "Filipino"},
    {"Hiligaynon", "philippines", "Ilonggo", "", "", "Filipino"},
    {"Ilocano", "philippines", "Ilokano", "", "", "Filipino"},
    {"Indonesian", "indonesia", "Bahasa Indonesia", "", "", "", "in"},
    {"Javanese", "indonesia", "Basa Jawa", "", "", "Indonesian"},
    {"Minangkabau", "indonesia", "Baso Minangkabau", "", "", "Indonesian"},
    {"Sundanese", "indonesia", "Basa Sunda", "", "", "Indonesian"},
    {"Japanese", "japan", "日本語"},
    {"Khmer", "cambodia", "ខ្មែរ"},
    {"Korean", "south_korea", "한국어"},
    {"Lao", "laos", "ລາວ"},
    {"Malay", "malaysia", "Bahasa Melayu"},
    {"Mongolian", "mongolia", "Монгол"},
    {"Thai", "thailand", "ไทย"},
    {"Vietnamese", "vietnam", "Tiếng Việt"},
};

// Empty stands for "not given", so a row cannot ask for an empty English name, sort group or
// legacy flag.
std::string_view Or(std::string_view value, std::string_view fallback)
{
    return value.empty() ? fallback : value;
}

LocaleMenuEntry Entry(LocaleMenuRegion region, const Row& row)
{
    // Worked out first because the sort group falls back to it. SpanishChile gets the English name
    // and group "Spanish" and the legacy flag "SpanishChile"; Albanian gets its id for all three.
    const std::string_view englishName = Or(row.englishName, row.id);
    // The values follow the member order of LocaleMenuEntry. Nearly all are string views, so two
    // swapped ones would still compile.
    return {row.id, region, Or(row.sortGroup, englishName), row.nativeName, row.nativeRegion, englishName,
        Or(row.flag, row.id), Or(row.legacyFlag, row.id)};
}

} // namespace

std::vector<LocaleMenuEntry> CreateLocaleMenuEntries()
{
    std::vector<LocaleMenuEntry> entries;
    // The region comes from the call and not from the row, so moving a row to another table is
    // enough to change its region.
    const auto add = [&](LocaleMenuRegion region, std::span<const Row> rows) {
        for (const Row& row : rows)
            entries.push_back(Entry(region, row));
    };
    // A table reaches the menu only through a call here. The order of the calls does not decide
    // the order of regions in the menu, since the catalog sorts by region first.
    add(LocaleMenuRegion::Americas, Americas);
    add(LocaleMenuRegion::Europe, Europe);
    add(LocaleMenuRegion::Africa, Africa);
    add(LocaleMenuRegion::MiddleEastSouthAsia, MiddleEastSouthAsia);
    add(LocaleMenuRegion::AsiaPacific, AsiaPacific);
    // The entries hold views of string literals, which last as long as the program, so copying or
    // sorting them copies no text.
    return entries;
}
