#pragma once
// A typeface read with FreeType: glyph metrics per pixel size and an alpha atlas of the glyphs drawn so
// far. The game's default face is the DejaVu Sans shipped with the system's fonts.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {

struct Glyph {
    float advance = 0;
    // Offset of the bitmap's top-left corner from the pen on the baseline (y up), and its size in pixels.
    float left = 0, top = 0;
    int width = 0, height = 0;
    // Where it lies in the atlas, in texture coordinates (v = 0 at the atlas's first row).
    Vector2 uvMin{0, 0}, uvMax{0, 0};
};

class Font : public Object {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 256;
    static constexpr int kAtlasSize = 1024;
    // Texts from outside could name any number of characters; past this many the rest have no metrics.
    static constexpr size_t kMaxCachedGlyphs = 20000;
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    ~Font() override;
    // None, with a log line, when the file cannot be read as a font.
    static std::unique_ptr<Font> Load(const std::string& path);
    // The shared default face; none when it is missing on this machine.
    static Font* Default();

    // Metrics for `codepoint` at `size` pixels (clamped to the supported range); a missing glyph has none.
    const Glyph& GetGlyph(char32_t codepoint, int size);
    float lineHeight(int size);
    float ascender(int size);

    // The atlas: one byte of coverage per pixel, rows from the top; `atlasVersion` grows on every change.
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    uint64_t atlasVersion() const { return atlasVersion_; }

private:
    struct Face;
    Font();
    bool SetSize(int size);
    bool Pack(int w, int h, int& x, int& y);

    std::unique_ptr<Face> face_;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
    std::vector<uint8_t> atlas_;
    uint64_t atlasVersion_ = 1;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool atlasFullLogged_ = false;
    int currentSize_ = 0;
};

}  // namespace engine::ui
