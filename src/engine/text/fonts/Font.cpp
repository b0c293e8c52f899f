/*
 * Opens a font file and builds from it, on first use, a HarfBuzz font for shaping and a FreeType
 * face for outlines. Both read the same blob, so it has to outlive them. ClearDynamicData drops
 * them but keeps the file, name and serial; pointers got earlier from GetShaper and GetOutlines
 * must not be used after it.
 */
#include "engine/text/fonts/Font.h"

#include "engine/resources/Resources.h"
#include "engine/text/fonts/FontDescriptors.h"
#include "engine/text/fonts/SharedByPath.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>

namespace {

std::uint32_t lastSerial = 0;

/// Lives as long as the process, so that it outlasts every font.
FT_Library OutlineLibrary()
{
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("Cannot start the font rasteriser.");
    return library;
}

} // namespace

std::shared_ptr<Font> Font::Load(std::string_view path)
{
    return SharedByPath<Font>(path, [&]() -> std::shared_ptr<Font> {
        const auto descriptor = FontDescriptors::ReadFont(path);
        if (!descriptor)
            return nullptr;
        hb_blob_t* file = hb_blob_create_from_file(Resources::Locate(descriptor->file).c_str());
        // The font is made before the check so that it owns the blob and frees it either way. A
        // file that cannot be opened has a face count of 0, so even face 0 gives null.
        std::shared_ptr<Font> font(new Font(std::string(path.substr(path.rfind('/') + 1)), *descriptor, file));
        return static_cast<unsigned>(descriptor->face) < hb_face_count(file) ? font : nullptr;
    });
}

Font::Font(std::string name, const FontDescriptor& descriptor, hb_blob_t* file)
    : name(std::move(name)), serial(++lastSerial), face(descriptor.face), lineHeight(descriptor.lineHeight),
      boldPath(descriptor.bold), file(file)
{
}

// Members go in reverse order, so the outlines and the shaper are released before the file they
// read.
Font::~Font() = default;

std::int64_t Font::GetDataLength() const
{
    return hb_blob_get_length(file.get());
}

const std::shared_ptr<Font>& Font::GetBold()
{
    // A partner that failed to load is tried again at the next call.
    if (!bold && !IsBold())
        bold = Load(boldPath);
    return bold;
}

bool Font::Covers(std::u32string_view characters)
{
    hb_codepoint_t glyph = 0;
    return std::ranges::all_of(
        characters, [&](char32_t character) { return hb_font_get_nominal_glyph(GetShaper(), character, &glyph); });
}

hb_font_t* Font::GetShaper()
{
    if (!shaper) {
        hb_face_t* tables = hb_face_create(file.get(), face);
        shaper.reset(hb_font_create(tables));
        // The shaper holds its own reference to the face.
        hb_face_destroy(tables);
        hb_font_set_scale(shaper.get(), ShapingUnitsPerEm, ShapingUnitsPerEm);
    }
    return shaper.get();
}

FT_FaceRec_* Font::GetOutlines()
{
    if (!outlines) {
        const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), nullptr));
        FT_Face opened = nullptr;
        // FreeType reads the blob's memory in place and takes no copy.
        if (FT_New_Memory_Face(OutlineLibrary(), data, GetDataLength(), face, &opened) == 0)
            outlines.reset(opened);
    }
    return outlines.get();
}

void Font::ClearDynamicData()
{
    shaper.reset();
    outlines.reset();
    bold.reset();
}

void Font::Release::operator()(hb_blob_t* blob) const
{
    hb_blob_destroy(blob);
}

void Font::Release::operator()(hb_font_t* font) const
{
    hb_font_destroy(font);
}

void Font::Release::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}
