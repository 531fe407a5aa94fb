#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Loaded.h"

namespace engine {

class Texture;

/// Where one character sits, in em units (1 = the font size) from the pen on the baseline, y up,
/// and where its distance field lies in the atlas.
struct Glyph {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
    float advance = 0.0f;
};

/// A TrueType face with a signed-distance atlas, so one atlas draws sharp text and outlines at any
/// size. Holds Latin-1 and common punctuation; other characters draw as '?'. Loading checks the file
/// and lays the atlas out (every glyph's place and metrics); a glyph's field is drawn into the atlas
/// the first time text uses it, when the atlas is next read (by the screen), so a run that draws
/// nothing (headless) never bakes and a first frame bakes only the glyphs it shows.
class Font {
public:
    static Loaded<Font> Load(const std::filesystem::path& path);
    ~Font();

    const std::string& name() const { return name_; }
    /// Em units above (ascent, positive) and below (descent, negative) the baseline, and between lines.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    /// The glyph's metrics and place in the atlas; its first use has its field baked before the atlas is next
    /// read.
    const Glyph& GetGlyph(char32_t character) const;
    /// Extra advance between two characters, em units (0 outside ASCII).
    float Kerning(char32_t left, char32_t right) const;

    /// Distance field in the alpha channel: 0.5 on the outline of a glyph, rising inside; the glyphs used so
    /// far.
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    /// How much the atlas value changes per em of distance from a glyph's edge.
    float fieldPerEm() const { return fieldPerEm_; }

private:
    struct Baker;
    /// Where a glyph's field goes in the atlas, and whether it is there or on its way (text has used it, or
    /// it has no field: a blank, a character the font lacks).
    struct Place {
        int glyph = 0;  // in the file
        int x = 0, y = 0, width = 0, height = 0;
        bool used = true;
    };

    Font();
    bool Prepare(std::vector<unsigned char> file, std::string& error);
    const Glyph& Use(const Glyph& glyph, Place& place) const;

    static constexpr char32_t kFirstKerned = 32, kLastKerned = 126;
    static constexpr size_t kKernedCount = kLastKerned - kFirstKerned + 1;

    std::string name_;
    float ascent_ = 0.8f;
    float descent_ = -0.2f;
    float lineHeight_ = 1.2f;
    float fieldPerEm_ = 1.0f;
    std::array<Glyph, 256> latin_{};
    std::unordered_map<char32_t, Glyph> others_;
    mutable std::array<Place, 256> latinPlaces_{};
    mutable std::unordered_map<char32_t, Place> otherPlaces_;
    std::shared_ptr<Baker> baker_;  // shared with the atlas's deferred fills
    std::vector<float> kerning_;    // kKernedCount squared
    std::shared_ptr<Texture> atlas_;
};

}  // namespace engine
