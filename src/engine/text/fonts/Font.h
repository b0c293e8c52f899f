#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct FontDescriptor;
struct FT_FaceRec_;
struct hb_blob_t;
struct hb_font_t;

/// One face of a font file. The file is mapped into memory, not copied, for as long as anything holds the font.
class Font {
public:
    /// The unit of the shaper's advances and offsets.
    static constexpr int ShapingUnitsPerEm = 4096;

    /// The font at a resource path, or null. While a font is held, its path gives the very same object.
    static std::shared_ptr<Font> Load(std::string_view path);

    ~Font();

    /// The last part of its path.
    const std::string& GetName() const { return name; }
    /// Never given to another font, even after this one is gone.
    std::uint32_t GetSerial() const { return serial; }
    std::int64_t GetDataLength() const;
    /// The distance, in ems, at which its lines stay clear of each other.
    float GetLineHeight() const { return lineHeight; }

    bool IsBold() const { return boldPath.empty(); }
    /// Its heavier partner, loaded on first use; null when it has none.
    const std::shared_ptr<Font>& GetBold();

    bool Covers(std::u32string_view characters);

    hb_font_t* GetShaper();
    /// Null when the file holds no outlines that can be read.
    FT_FaceRec_* GetOutlines();

    /// Frees what was built for shaping and drawing. It is built again if the font is used again.
    void ClearDynamicData();

private:
    struct Release {
        void operator()(hb_blob_t* blob) const;
        void operator()(hb_font_t* font) const;
        void operator()(FT_FaceRec_* face) const;
    };

    Font(std::string name, const FontDescriptor& descriptor, hb_blob_t* file);

    std::string name;
    std::uint32_t serial;
    int face;
    float lineHeight;
    std::string boldPath;
    std::shared_ptr<Font> bold;
    std::unique_ptr<hb_blob_t, Release> file;
    std::unique_ptr<hb_font_t, Release> shaper;
    std::unique_ptr<FT_FaceRec_, Release> outlines;
};
