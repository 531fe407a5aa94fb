#pragma once

#include <stb_truetype.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A TrueType file opened for stb_truetype once what stb will read of it has been checked. stb takes
/// every offset and count in the file on trust, so a cut or damaged file would have it read far past
/// the buffer. Open checks the table directory, the tables stb uses and their sizes, the character map
/// it picked, the horizontal metrics and the kerning tables (kern, or GPOS which stb prefers);
/// FindGlyph checks a glyph's outline, with its components, before anything draws it.
class FontFile {
public:
    /// False, with the reason, when stb could not read the file safely. The bytes must outlive this.
    bool Open(std::span<const unsigned char> bytes, std::string& problem);

    const stbtt_fontinfo& info() const { return info_; }

    /// The glyph of a code point (0, the missing-glyph box, for none), its outline checked. False,
    /// with the reason, when the character map or the outline is damaged.
    bool FindGlyph(char32_t character, int& glyph, std::string& problem);

private:
    struct Table {
        uint64_t offset = 0;
        uint64_t length = 0;  // 0 with offset 0: absent
    };
    /// The outline's nesting below it once checked; kUnchecked before, kChecking while its
    /// components are being checked (so a glyph made of itself is caught).
    static constexpr int kUnchecked = -1, kChecking = -2;

    bool Has(uint64_t offset, uint64_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    bool Within(const Table& table, uint64_t offset, uint64_t size) const {
        return offset <= table.length && size <= table.length - offset;
    }
    uint32_t U16(uint64_t at) const { return static_cast<uint32_t>(bytes_[at] << 8 | bytes_[at + 1]); }
    int32_t I16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U32(uint64_t at) const { return U16(at) << 16 | U16(at + 2); }

    bool CheckTables(std::string& problem);
    bool CheckCharacterMap(std::string& problem) const;
    bool CheckKerning(std::string& problem) const;
    bool CheckPairPositioning(uint64_t subtable, std::string& problem) const;
    /// The largest coverage index the coverage table can give; -1 when it gives none.
    bool CheckCoverage(uint64_t coverage, int64_t& largestIndex, std::string& problem) const;
    bool CheckClassDefinition(uint64_t classes, std::string& problem) const;
    bool CheckGlyph(int glyph, std::string& problem);
    bool CheckSimpleOutline(uint64_t at, uint64_t length, int contours, std::string& problem) const;
    bool CheckComponents(uint64_t at, uint64_t length, int& height, std::string& problem);

    std::span<const unsigned char> bytes_;
    stbtt_fontinfo info_{};
    Table cmap_, head_, hhea_, hmtx_, loca_, glyf_, maxp_, kern_, gpos_;
    uint32_t glyphCount_ = 0;
    uint32_t unitsPerEm_ = 0;
    bool longLocations_ = false;
    std::vector<int> heights_;  // per glyph
};

}  // namespace engine
