/*
 * Rasterises a glyph with FreeType the first time a size and codepoint are asked for, packs its
 * bitmap into one shared atlas and caches the metrics. Cached glyphs are not evicted, so returned
 * references stay valid as long as the font. The face has one current pixel size, so SetSize must
 * run before metrics or glyphs are read.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::ui {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        // The face goes before the library that owns it; either may be null after a failed load.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::Font() : face_(std::make_unique<Face>()), atlas_(size_t(kAtlasSize) * kAtlasSize, 0) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    if (FT_Init_FreeType(&font->face_->library) != 0 || FT_New_Face(font->face_->library, path.c_str(), 0, &font->face_->face) != 0) {
        Log::Error("Font could not be read: " + path);
        return nullptr;
    }
    font->SetName(font->face_->face->family_name ? font->face_->face->family_name : path);
    // A white pixel at the atlas origin lets plain-colour quads share the text texture.
    font->atlas_[0] = 255;
    return font;
}

Font* Font::Default() {
    // Loaded once; a failure is kept as null and not retried.
    static std::unique_ptr<Font> font = Load(kDefaultPath);
    return font.get();
}

bool Font::SetSize(int size) {
    if (size == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    currentSize_ = size;
    return true;
}

float Font::lineHeight(int size) {
    size = std::clamp(size, kMinSize, kMaxSize);
    if (!SetSize(size)) return float(size);
    // FreeType gives these metrics in 1/64 pixel: 1216 is 19 pixels.
    return face_->face->size->metrics.height / 64.0f;
}

float Font::ascender(int size) {
    size = std::clamp(size, kMinSize, kMaxSize);
    if (!SetSize(size)) return float(size);
    return face_->face->size->metrics.ascender / 64.0f;
}

// Fills shelves from left to right with a one-pixel gap. A 30x20 glyph at (1, 1) moves shelfX_ to
// 32; when a later one does not fit the width, the next shelf starts at y = 1 + 20 + 1 = 22.
// Starting at 1 keeps the white pixel at the origin free.
bool Font::Pack(int w, int h, int& x, int& y) {
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return false;
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int size) {
    size = std::clamp(size, kMinSize, kMaxSize);
    auto key = std::make_pair(size, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    static const Glyph none;
    // Past the limit cached glyphs are still served; new ones get the shared empty glyph and are
    // not stored.
    if (glyphs_.size() >= kMaxCachedGlyphs) return none;
    Glyph g;
    if (SetSize(size) && FT_Load_Char(face_->face, codepoint, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face_->face->glyph;
        g.advance = slot->advance.x / 64.0f;
        g.left = float(slot->bitmap_left);
        g.top = float(slot->bitmap_top);
        const FT_Bitmap& bm = slot->bitmap;
        int x = 0, y = 0;
        if (bm.width > 0 && bm.rows > 0) {
            if (Pack(int(bm.width), int(bm.rows), x, y)) {
                g.width = int(bm.width);
                g.height = int(bm.rows);
                // Copied row by row, because the bitmap's pitch may differ from its width.
                for (int row = 0; row < g.height; ++row)
                    std::copy_n(bm.buffer + row * bm.pitch, g.width, atlas_.begin() + (y + row) * kAtlasSize + x);
                g.uvMin = {float(x) / kAtlasSize, float(y) / kAtlasSize};
                g.uvMax = {float(x + g.width) / kAtlasSize, float(y + g.height) / kAtlasSize};
                ++atlasVersion_;
            } else if (!atlasFullLogged_) {
                // Width and height stay 0 while the advance is kept, so the text keeps its
                // spacing.
                atlasFullLogged_ = true;
                Log::Warning("Font atlas is full; further glyphs are laid out but not drawn");
            }
        }
    }
    // Failed loads are cached too, so FreeType is not asked again for them.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine::ui
