# Fonts and font stacks are small descriptors. The font files stay in their packages, behind links.
set(QUORVANE_FONT_DIR /usr/share/fonts CACHE PATH "Where the font packages are installed")
set(font_output ${QUORVANE_ASSET_DIR}/LocalizationFonts)

function(font_descriptor name json)
    file(CONFIGURE OUTPUT ${font_output}/${name}.json CONTENT "${json}\n" @ONLY)
    set_property(GLOBAL APPEND PROPERTY QUORVANE_FONT_ASSETS ${font_output}/${name}.json)
endfunction()

# One face of a file. `line_height` is the distance, in ems, at which its lines stay clear of each other.
function(font_face name file face line_height bold)
    if(NOT EXISTS ${QUORVANE_FONT_DIR}/${file})
        message(FATAL_ERROR "The font ${QUORVANE_FONT_DIR}/${file} is missing. See packages.txt.")
    endif()
    cmake_path(GET file FILENAME link)
    file(MAKE_DIRECTORY ${font_output}/Files)
    file(CREATE_LINK ${QUORVANE_FONT_DIR}/${file} ${font_output}/Files/${link} SYMBOLIC)
    set_property(GLOBAL APPEND PROPERTY QUORVANE_FONT_ASSETS ${font_output}/Files/${link})
    font_descriptor(${name} "{\"file\": \"LocalizationFonts/Files/${link}\", \"face\": ${face}, \
\"lineHeight\": ${line_height}, \"bold\": \"${bold}\"}")
endfunction()

# The fonts `family`-Regular and `family`-Bold.
function(font_family family regular_file bold_file face line_height)
    font_face(${family}-Regular ${regular_file} ${face} ${line_height} LocalizationFonts/${family}-Bold)
    font_face(${family}-Bold ${bold_file} ${face} ${line_height} "")
endfunction()

function(noto_family script line_height)
    set(stem truetype/noto/NotoSans${script})
    font_family(NotoSans${script} ${stem}-Regular.ttf ${stem}-Bold.ttf 0 ${line_height})
endfunction()

# Every stack asks Lato first, so that amounts and Latin names look the same in every language.
function(font_stack profile main)
    set(fonts Lato ${main} NotoSans ${ARGN} DejaVuSansCondensed)
    list(REMOVE_DUPLICATES fonts)
    list(TRANSFORM fonts REPLACE "(.+)" "\"LocalizationFonts/\\1-Regular\"")
    list(JOIN fonts ", " fonts)
    font_descriptor(RichText/Stacks/${profile} "{\"main\": \"LocalizationFonts/${main}-Regular\", \"fonts\": [${fonts}]}")
endfunction()

function(script_stack profile script line_height)
    noto_family(${script} ${line_height})
    font_stack(${profile} NotoSans${script})
endfunction()

function(han_stack profile region face)
    set(stem opentype/noto/NotoSansCJK)
    font_family(SourceHanSans${region} ${stem}-Regular.ttc ${stem}-Bold.ttc ${face} 1.32)
    font_stack(${profile} SourceHanSans${region})
endfunction()

font_family(Lato truetype/lato/Lato-Semibold.ttf truetype/lato/Lato-Black.ttf 0 1.24)
font_family(DejaVuSansCondensed
    truetype/dejavu/DejaVuSansCondensed.ttf truetype/dejavu/DejaVuSansCondensed-Bold.ttf 0 1.24)
noto_family("" 1.24)
noto_family(Lao 1.5)
font_stack(DejaVu Lato NotoSansLao)

han_stack(Japanese JP 0)
han_stack(Korean KR 1)
han_stack(SimplifiedChinese CN 2)
han_stack(TraditionalChinese TW 3)
han_stack(HongKongChinese HK 4)

script_stack(Arabic Arabic 1.45)
script_stack(Armenian Armenian 1.24)
script_stack(Assamese Bengali 1.36)
script_stack(Bengali Bengali 1.36)
script_stack(Devanagari Devanagari 1.36)
script_stack(Ethiopic Ethiopic 1.28)
script_stack(Georgian Georgian 1.28)
script_stack(Gujarati Gujarati 1.36)
script_stack(Gurmukhi Gurmukhi 1.36)
script_stack(Hebrew Hebrew 1.24)
script_stack(Kannada Kannada 1.45)
script_stack(Khmer Khmer 1.55)
script_stack(Malayalam Malayalam 1.32)
script_stack(Myanmar Myanmar 1.7)
script_stack(Odia Oriya 1.42)
script_stack(Sinhala Sinhala 1.36)
script_stack(Tamil Tamil 1.32)
script_stack(Telugu Telugu 1.45)
script_stack(Thai Thai 1.45)

# The font that stands in when a text meets a script, named by its ISO 15924 code, that its own stack lacks.
set(script_fonts
    Arab=NotoSansArabic Armn=NotoSansArmenian Beng=NotoSansBengali Bopo=SourceHanSansTW Deva=NotoSansDevanagari
    Ethi=NotoSansEthiopic Geor=NotoSansGeorgian Gujr=NotoSansGujarati Guru=NotoSansGurmukhi Hang=SourceHanSansKR
    Hani=SourceHanSansCN Hebr=NotoSansHebrew Hira=SourceHanSansJP Kana=SourceHanSansJP Khmr=NotoSansKhmer
    Knda=NotoSansKannada Laoo=NotoSansLao Mlym=NotoSansMalayalam Mymr=NotoSansMyanmar Orya=NotoSansOriya
    Sinh=NotoSansSinhala Taml=NotoSansTamil Telu=NotoSansTelugu Thai=NotoSansThai Zyyy=SourceHanSansCN)
list(TRANSFORM script_fonts REPLACE "(.+)=(.+)" "\"\\1\": \"LocalizationFonts/\\2-Regular\"")
list(JOIN script_fonts ", " script_fonts)
font_descriptor(ScriptFonts "{${script_fonts}}")

get_property(font_assets GLOBAL PROPERTY QUORVANE_FONT_ASSETS)
list(REMOVE_DUPLICATES font_assets)
quorvane_assets(font_assets ${font_assets})
