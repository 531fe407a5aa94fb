#include "engine/render/FontFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

// stb's offsets are ints.
constexpr uint64_t kLargestFile = std::numeric_limits<int32_t>::max();
// The atlas holds glyphs up to about 20 em wide, and stb's distance fields allocate width × height
// in an int; no glyph the game draws comes near this.
constexpr int64_t kLargestGlyphEm = 8;
// Deeper than any real font nests its composite glyphs; also what catches a glyph made of itself.
constexpr int kDeepestComponents = 8;

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", value);
    return text;
}

std::string Tag(const char* tag) {
    return "table '" + std::string(tag) + "'";
}

}  // namespace

bool FontFile::Open(std::span<const unsigned char> bytes, std::string& problem) {
    bytes_ = bytes;
    if (!CheckTables(problem)) return false;
    if (!stbtt_InitFont(&info_, bytes_.data(), 0)) {
        problem = "stb_truetype cannot read it";
        return false;
    }
    heights_.assign(glyphCount_, kUnchecked);
    return CheckCharacterMap(problem) && CheckKerning(problem);
}

bool FontFile::CheckTables(std::string& problem) {
    if (bytes_.size() < 12 || bytes_.size() > kLargestFile) {
        problem = "not a TrueType font (" + std::to_string(bytes_.size()) + " bytes)";
        return false;
    }
    // Plain TrueType outlines only: collections and CFF outlines take other paths through stb.
    const uint32_t version = U32(0);
    if (version != 0x00010000 && version != 0x74727565 /* 'true' */) {
        problem = "not a TrueType font";
        return false;
    }
    const uint64_t tableCount = U16(4);
    if (!Has(12, 16 * tableCount)) {
        problem = "its table directory runs past the end of the file";
        return false;
    }
    struct Wanted {
        const char* tag;
        Table* table;
        uint64_t shortest;  // what stb reads of it, at least; 0 for a table it can do without
    };
    const Wanted wanted[] = {{"cmap", &cmap_, 4}, {"head", &head_, 54}, {"hhea", &hhea_, 36},
                             {"hmtx", &hmtx_, 4}, {"loca", &loca_, 4},  {"glyf", &glyf_, 1},
                             {"maxp", &maxp_, 6}, {"kern", &kern_, 0},  {"GPOS", &gpos_, 0}};
    for (const Wanted& w : wanted) {
        *w.table = {};
        // stb takes the first record with the tag, and an offset of 0 as no table at all.
        for (uint64_t record = 12; record < 12 + 16 * tableCount; record += 16) {
            if (!std::equal(w.tag, w.tag + 4, bytes_.begin() + static_cast<ptrdiff_t>(record))) continue;
            *w.table = {U32(record + 8), U32(record + 12)};
            break;
        }
        if (w.table->offset == 0) {
            *w.table = {};
            if (w.shortest == 0) continue;
            problem = "it has no " + Tag(w.tag);
            return false;
        }
        if (!Has(w.table->offset, w.table->length)) {
            problem = Tag(w.tag) + " runs past the end of the file";
            return false;
        }
        if (w.table->length < w.shortest) {
            problem = Tag(w.tag) + " is too short";
            return false;
        }
    }

    unitsPerEm_ = U16(head_.offset + 18);
    if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) {
        problem = "its em is " + std::to_string(unitsPerEm_) + " units";
        return false;
    }
    const uint32_t locationFormat = U16(head_.offset + 50);
    if (locationFormat > 1) {
        problem = "unknown glyph location format " + std::to_string(locationFormat);
        return false;
    }
    longLocations_ = locationFormat == 1;
    glyphCount_ = U16(maxp_.offset + 4);
    if (glyphCount_ == 0) {
        problem = "it has no glyphs";
        return false;
    }
    if (loca_.length < (uint64_t{glyphCount_} + 1) * (longLocations_ ? 4 : 2)) {
        problem = Tag("loca") + " is too short for " + std::to_string(glyphCount_) + " glyphs";
        return false;
    }
    // Glyphs past the long metrics share the last advance and have a side bearing of their own.
    const uint64_t longMetrics = U16(hhea_.offset + 34);
    const uint64_t metricsSize = glyphCount_ <= longMetrics
                                     ? 4 * uint64_t{glyphCount_}
                                     : 4 * longMetrics + 2 * (glyphCount_ - longMetrics);
    if (longMetrics == 0 || hmtx_.length < metricsSize) {
        problem = Tag("hmtx") + " is too short for " + std::to_string(glyphCount_) + " glyphs";
        return false;
    }
    // stb picks its character map among these when it opens the font.
    const uint64_t mapCount = U16(cmap_.offset + 2);
    if (!Within(cmap_, 4, 8 * mapCount)) {
        problem = Tag("cmap") + " is too short for its " + std::to_string(mapCount) + " maps";
        return false;
    }
    for (uint64_t i = 0; i < mapCount; ++i)
        if (!Within(cmap_, U32(cmap_.offset + 4 + 8 * i + 4), 2)) {
            problem = "character map " + std::to_string(i) + " lies past the end of " + Tag("cmap");
            return false;
        }
    return true;
}

bool FontFile::CheckCharacterMap(std::string& problem) const {
    const uint64_t at = static_cast<uint64_t>(info_.index_map);
    const uint64_t left = cmap_.offset + cmap_.length - at;  // bytes from the map to the table's end
    const uint32_t format = U16(at);
    bool fits = false;
    switch (format) {
        case 0:  // a byte per character, as many as its length says
            fits = left >= 6 && U16(at + 2) <= left;
            break;
        case 6:  // a run of glyphs from a first character
            fits = left >= 10 && 10 + 2 * uint64_t{U16(at + 8)} <= left;
            break;
        case 12:
        case 13:  // groups of characters
            fits = left >= 16 && 16 + 12 * uint64_t{U32(at + 12)} <= left;
            break;
        case 4: {  // segments, found by a binary search the map itself steers
            if (left < 16) break;
            const uint64_t segments = U16(at + 6) >> 1;
            if (segments == 0 || 16 + 8 * segments > left) break;
            // The farthest segment stb's search can land on: the range shift, then each halving step.
            uint64_t range = U16(at + 8) >> 1, farthest = U16(at + 12) >> 1;
            for (uint32_t step = U16(at + 10); step > 0 && range > 0; --step) farthest += range >>= 1;
            if (farthest >= segments) {
                problem = "the search hints of its character map lead past its segments";
                return false;
            }
            fits = true;
            for (uint64_t i = 0; i < segments && fits; ++i) {
                const uint64_t rangeOffsetAt = at + 16 + 6 * segments + 2 * i;
                const uint32_t rangeOffset = U16(rangeOffsetAt);
                const uint32_t first = U16(at + 16 + 2 * segments + 2 * i), last = U16(at + 14 + 2 * i);
                if (rangeOffset == 0 || first > last) continue;
                fits = rangeOffsetAt + rangeOffset + 2 * uint64_t{last - first} + 2 <=
                       cmap_.offset + cmap_.length;
            }
            break;
        }
        default:
            problem = "its character map has format " + std::to_string(format) + ", which stb cannot read";
            return false;
    }
    if (!fits) problem = "its character map runs past the end of " + Tag("cmap");
    return fits;
}

bool FontFile::CheckKerning(std::string& problem) const {
    if (gpos_.length > 0) {  // stb reads GPOS whenever there is one, and then never kern
        const uint64_t base = gpos_.offset;
        if (!Within(gpos_, 0, 4)) {
            problem = Tag("GPOS") + " is too short";
            return false;
        }
        if (U16(base) != 1 || U16(base + 2) != 0) return true;  // a version stb does not read further
        if (!Within(gpos_, 8, 2) || !Within(gpos_, U16(base + 8), 2)) {
            problem = "the lookups of " + Tag("GPOS") + " lie past its end";
            return false;
        }
        const uint64_t lookups = U16(base + 8);
        const uint64_t lookupCount = U16(base + lookups);
        if (!Within(gpos_, lookups + 2, 2 * lookupCount)) {
            problem = "the lookups of " + Tag("GPOS") + " lie past its end";
            return false;
        }
        for (uint64_t i = 0; i < lookupCount; ++i) {
            const uint64_t lookup = lookups + U16(base + lookups + 2 + 2 * i);
            if (!Within(gpos_, lookup, 6)) {
                problem = "lookup " + std::to_string(i) + " of " + Tag("GPOS") + " lies past its end";
                return false;
            }
            if (U16(base + lookup) != 2) continue;  // stb only reads pair positioning
            const uint64_t subtableCount = U16(base + lookup + 4);
            if (!Within(gpos_, lookup + 6, 2 * subtableCount)) {
                problem = "lookup " + std::to_string(i) + " of " + Tag("GPOS") + " lies past its end";
                return false;
            }
            for (uint64_t s = 0; s < subtableCount; ++s)
                if (!CheckPairPositioning(lookup + U16(base + lookup + 6 + 2 * s), problem)) return false;
        }
        return true;
    }
    if (kern_.length > 0) {
        const uint64_t base = kern_.offset;
        bool fits = Within(kern_, 0, 4);
        // The first subtable, if stb reads it: horizontal format 0, its pairs six bytes each.
        if (fits && U16(base + 2) >= 1) fits = Within(kern_, 0, 10);
        if (fits && U16(base + 2) >= 1 && U16(base + 8) == 1)
            fits = Within(kern_, 0, 12) && Within(kern_, 18, 6 * uint64_t{U16(base + 10)});
        if (!fits) problem = "the kerning pairs run past the end of " + Tag("kern");
        return fits;
    }
    return true;
}

bool FontFile::CheckPairPositioning(uint64_t subtable, std::string& problem) const {
    const uint64_t base = gpos_.offset;
    const std::string where = "a kerning table of " + Tag("GPOS");
    if (!Within(gpos_, subtable, 4)) {
        problem = where + " lies past its end";
        return false;
    }
    int64_t largestIndex = -1;
    if (!CheckCoverage(subtable + U16(base + subtable + 2), largestIndex, problem)) return false;
    if (largestIndex < 0) return true;  // stb never gets past the coverage

    const uint32_t format = U16(base + subtable);
    if (format != 1 && format != 2) return true;
    if (!Within(gpos_, subtable, 8)) {
        problem = where + " lies past its end";
        return false;
    }
    // stb reads only x advances of the first glyph.
    if (U16(base + subtable + 4) != 4 || U16(base + subtable + 6) != 0) return true;
    if (format == 1) {
        // stb reads a pair set's offset for any coverage index before it compares it with the count.
        const uint64_t setCount = U16(base + subtable + 8);
        if (!Within(gpos_, subtable + 10, 2 * (static_cast<uint64_t>(largestIndex) + 1))) {
            problem = where + " has fewer pair sets than its coverage";
            return false;
        }
        for (uint64_t i = 0; i < std::min(setCount, static_cast<uint64_t>(largestIndex) + 1); ++i) {
            const uint64_t set = subtable + U16(base + subtable + 10 + 2 * i);
            if (!Within(gpos_, set, 2) || !Within(gpos_, set + 2, 4 * uint64_t{U16(base + set)})) {
                problem = "a pair set of " + where + " runs past its end";
                return false;
            }
        }
        return true;
    }
    if (!Within(gpos_, subtable, 16)) {
        problem = where + " lies past its end";
        return false;
    }
    if (!CheckClassDefinition(subtable + U16(base + subtable + 8), problem) ||
        !CheckClassDefinition(subtable + U16(base + subtable + 10), problem))
        return false;
    const uint64_t classes = uint64_t{U16(base + subtable + 12)} * U16(base + subtable + 14);
    if (!Within(gpos_, subtable + 16, 2 * classes)) {
        problem = "the class pairs of " + where + " run past its end";
        return false;
    }
    return true;
}

bool FontFile::CheckCoverage(uint64_t coverage, int64_t& largestIndex, std::string& problem) const {
    const uint64_t base = gpos_.offset;
    largestIndex = -1;
    bool fits = Within(gpos_, coverage, 4);
    if (fits) {
        const uint64_t count = U16(base + coverage + 2);
        switch (U16(base + coverage)) {
            case 1:  // a list of glyphs
                fits = Within(gpos_, coverage + 4, 2 * count);
                if (fits) largestIndex = static_cast<int64_t>(count) - 1;
                break;
            case 2:  // ranges of glyphs, each with its first index
                fits = Within(gpos_, coverage + 4, 6 * count);
                for (uint64_t i = 0; fits && i < count; ++i) {
                    const uint64_t range = base + coverage + 4 + 6 * i;
                    if (U16(range) <= U16(range + 2))
                        largestIndex =
                            std::max<int64_t>(largestIndex, U16(range + 4) + U16(range + 2) - U16(range));
                }
                break;
            default:  // stb reads no further
                break;
        }
    }
    if (!fits) problem = "a coverage table of " + Tag("GPOS") + " runs past its end";
    return fits;
}

bool FontFile::CheckClassDefinition(uint64_t classes, std::string& problem) const {
    const uint64_t base = gpos_.offset;
    bool fits = Within(gpos_, classes, 2);
    if (fits && U16(base + classes) == 1)  // classes of a run of glyphs
        fits = Within(gpos_, classes, 6) && Within(gpos_, classes + 6, 2 * uint64_t{U16(base + classes + 4)});
    else if (fits && U16(base + classes) == 2)  // classes of ranges of glyphs
        fits = Within(gpos_, classes, 4) && Within(gpos_, classes + 4, 6 * uint64_t{U16(base + classes + 2)});
    if (!fits) problem = "a class table of " + Tag("GPOS") + " runs past its end";
    return fits;
}

bool FontFile::FindGlyph(char32_t character, int& glyph, std::string& problem) {
    glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(character));
    if (glyph < 0 || static_cast<uint32_t>(glyph) >= glyphCount_) {
        problem = Hex(character) + " maps to glyph " + std::to_string(glyph) + " of a font of " +
                  std::to_string(glyphCount_) + " glyphs";
        return false;
    }
    if (CheckGlyph(glyph, problem)) return true;
    problem = "the outline of " + Hex(character) + ": " + problem;
    return false;
}

bool FontFile::CheckGlyph(int glyph, std::string& problem) {
    if (glyph < 0 || static_cast<uint32_t>(glyph) >= glyphCount_) {
        problem =
            "a component is glyph " + std::to_string(glyph) + " of a font of " + std::to_string(glyphCount_);
        return false;
    }
    int& height = heights_[static_cast<size_t>(glyph)];
    if (height >= 0) return true;
    if (height == kChecking) {
        problem = "glyph " + std::to_string(glyph) + " is made of itself";
        return false;
    }
    const uint64_t index = static_cast<uint64_t>(glyph);
    const uint64_t start =
        longLocations_ ? U32(loca_.offset + 4 * index) : 2 * uint64_t{U16(loca_.offset + 2 * index)};
    const uint64_t end =
        longLocations_ ? U32(loca_.offset + 4 * index + 4) : 2 * uint64_t{U16(loca_.offset + 2 * index + 2)};
    if (start > end || end > glyf_.length) {
        problem = "glyph " + std::to_string(glyph) + " lies past the end of " + Tag("glyf");
        return false;
    }
    if (start == end) {  // no outline: stb draws nothing
        height = 0;
        return true;
    }
    const uint64_t at = glyf_.offset + start, length = end - start;
    if (length < 10) {
        problem = "glyph " + std::to_string(glyph) + " is too short";
        return false;
    }
    // stb sizes its distance field from the box the glyph states.
    const int64_t width = I16(at + 6) - I16(at + 2), tall = I16(at + 8) - I16(at + 4);
    const int64_t largest = kLargestGlyphEm * unitsPerEm_;
    if (width < 0 || tall < 0 || width > largest || tall > largest) {
        problem = "glyph " + std::to_string(glyph) + " states a box of " + std::to_string(width) + " by " +
                  std::to_string(tall) + " units";
        return false;
    }
    const int contours = I16(at);
    if (contours > 0) {
        if (!CheckSimpleOutline(at, length, contours, problem)) return false;
        height = 0;
        return true;
    }
    if (contours < 0) {  // stb takes any negative count for components
        height = kChecking;
        int below = 0;
        if (!CheckComponents(at, length, below, problem)) {
            height = kUnchecked;
            return false;
        }
        height = below;
        return true;
    }
    height = 0;
    return true;
}

bool FontFile::CheckSimpleOutline(uint64_t at, uint64_t length, int contours, std::string& problem) const {
    const auto fail = [&](const char* what) {
        problem = what;
        return false;
    };
    const uint64_t ends = at + 10, limit = at + length;
    if (12 + 2 * static_cast<uint64_t>(contours) > length) return fail("its contours run past its end");
    for (int c = 1; c < contours; ++c)
        if (U16(ends + 2 * c) <= U16(ends + 2 * (c - 1)))
            return fail("its contours do not follow one another");
    const uint64_t points = uint64_t{U16(ends + 2 * (contours - 1))} + 1;
    uint64_t p = ends + 2 * static_cast<uint64_t>(contours);
    p += 2 + U16(p);  // the instructions, which stb skips
    if (p > limit) return fail("its instructions run past its end");

    // The flags, with their repeat counts, then one or two bytes per coordinate, as stb reads them.
    std::vector<unsigned char> flags(points);
    unsigned repeat = 0;
    unsigned char flag = 0;
    for (uint64_t i = 0; i < points; ++i) {
        if (repeat == 0) {
            if (p >= limit) return fail("its flags run past its end");
            flag = bytes_[p++];
            if (flag & 8) {
                if (p >= limit) return fail("its flags run past its end");
                repeat = bytes_[p++];
            }
        } else {
            --repeat;
        }
        flags[i] = flag;
    }
    for (unsigned shortBit : {2u, 4u}) {  // x, then y: short, or long unless "same as before"
        for (uint64_t i = 0; i < points; ++i)
            p += (flags[i] & shortBit) ? 1 : (flags[i] & (shortBit << 3)) ? 0 : 2;
        if (p > limit) return fail("its coordinates run past its end");
    }
    // A contour that starts off the curve makes stb look at the point after it.
    uint64_t nextStart = 0;
    for (uint64_t i = 0, contour = 0; i < points; ++i) {
        if (i != nextStart) continue;
        if (!(flags[i] & 1)) {
            if (i + 1 == points) return fail("its last contour is one point off the curve");
            if (flags[i + 1] & 1) ++i;
        }
        nextStart = uint64_t{U16(ends + 2 * contour++)} + 1;
    }
    return true;
}

bool FontFile::CheckComponents(uint64_t at, uint64_t length, int& height, std::string& problem) {
    const uint64_t limit = at + length;
    uint64_t p = at + 10;
    for (bool more = true; more;) {
        if (p + 4 > limit) {
            problem = "its components run past its end";
            return false;
        }
        const uint32_t flags = U16(p);
        const int component = static_cast<int>(U16(p + 2));
        p += 4;
        if (!(flags & 2)) {  // stb cannot place a component by its points, nor skip its arguments
            problem = "it places a component by matching points";
            return false;
        }
        p += (flags & 1) ? 4 : 2;
        if (flags & 8)
            p += 2;  // one scale
        else if (flags & 0x40)
            p += 4;  // x and y scales
        else if (flags & 0x80)
            p += 8;  // a 2 × 2 transform
        if (p > limit) {
            problem = "its components run past its end";
            return false;
        }
        if (!CheckGlyph(component, problem)) return false;
        height = std::max(height, heights_[static_cast<size_t>(component)] + 1);
        if (height > kDeepestComponents) {
            problem = "its components nest more than " + std::to_string(kDeepestComponents) + " deep";
            return false;
        }
        more = flags & 0x20;
    }
    return true;
}

}  // namespace engine
