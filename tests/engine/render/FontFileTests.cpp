/*
 * Damages copies of an installed font in one way at a time and checks that loading refuses each
 * with a message naming the file and the fault. FontBytes finds tables and overwrites numbers in
 * the raw bytes, the damage table pairs each edit with the message expected, and the DejaVuCopy
 * fixture reads the font and writes the altered copy into a temporary folder. The parameterised
 * test loads through Font::Load, while the slot tests go through FontSlot to check caching and
 * logging. All of them are skipped where the font is not installed.
 */
#include <gtest/gtest.h>

#include <stb/stb_truetype.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/render/Fonts.h"
#include "engine/store/StoreTestSupport.h"
#include "support/SceneHarness.h"

namespace {

using engine::Font;

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// A font file's bytes, with what it takes to find and overwrite its tables.
struct FontBytes {
    std::string bytes;

    // TrueType numbers are big-endian. The casts to unsigned char matter because char may be
    // signed: a byte of 0xE9 would otherwise widen to a negative number and spoil the upper bits.
    // The caller must keep at + 1 inside the bytes.
    uint32_t U16(size_t at) const {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                     static_cast<unsigned char>(bytes[at + 1]));
    }
    uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
    void Put16(size_t at, uint32_t value) {
        bytes[at] = static_cast<char>(value >> 8);
        bytes[at + 1] = static_cast<char>(value);
    }
    void Put32(size_t at, uint32_t value) {
        Put16(at, value >> 16);
        Put16(at + 2, value & 0xFFFF);
    }
    /// The table's offset and length, from the table directory.
    std::pair<size_t, size_t> Table(const char* tag) const {
        // The directory starts after a 12-byte header whose bytes 4 and 5 hold the number of
        // tables. Each 16-byte record is tag, checksum, offset and length, so the offset is at 8
        // and the length at 12.
        for (size_t record = 12; record < 12 + 16 * U16(4); record += 16)
            if (bytes.compare(record, 4, tag) == 0) return {U32(record + 8), U32(record + 12)};
        // ADD_FAILURE and not FAIL, since FAIL returns from the function and so cannot be used in
        // one that returns a value.
        ADD_FAILURE() << "no table " << tag;
        return {0, 0};
    }
    // Gives -1 when stb cannot read the font at all, and 0, the missing glyph, when the font lacks
    // the character.
    int GlyphOf(char32_t character) const {
        stbtt_fontinfo info;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        return stbtt_InitFont(&info, data, 0) ? stbtt_FindGlyphIndex(&info, static_cast<int>(character)) : -1;
    }
    /// Where a glyph's outline starts in the file (the font's glyph locations are four bytes each).
    size_t OutlineOf(int glyph) const { return Table("glyf").first + U32(Table("loca").first + 4 * glyph); }
};

// One way to break a font. The edit may use ASSERT macros, which need a function returning void
// and leave only that function when they fail.
struct Damage {
    const char* name;
    std::function<void(FontBytes&)> apply;
    const char* reason;  // part of the message
};

// GoogleTest finds this by argument lookup and prints the name; otherwise a failing parameter
// would be shown as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Each entry starts from an intact font and breaks one thing, so that the expected message can
// come from that check alone. The name also becomes part of the test's name.
const Damage kDamages[] = {
    {"CutToItsFirst1000Bytes", [](FontBytes& f) { f.bytes.resize(1000); }, "runs past the end of the file"},
    {"OtherOutlines", [](FontBytes& f) { f.bytes.replace(0, 4, "OTTO"); }, "not a TrueType font"},
    {"AnEmOfNoUnits", [](FontBytes& f) { f.Put16(f.Table("head").first + 18, 0); }, "its em is 0 units"},
    {"NoLongMetrics", [](FontBytes& f) { f.Put16(f.Table("hhea").first + 34, 0); },
     "table 'hmtx' is too short"},
    {"CharacterMapsPastTheirTable",
     [](FontBytes& f) {
         const size_t cmap = f.Table("cmap").first;
         // The records start 4 bytes into the table, take 8 bytes each and keep their offset in
         // the last 4, so the second record's offset is at cmap + 16.
         for (size_t i = 0; i < f.U16(cmap + 2); ++i) f.Put32(cmap + 4 + 8 * i + 4, 0x00FFFF00);
     },
     "lies past the end of table 'cmap'"},
    {"CharacterGroupsPastTheirTable",
     [](FontBytes& f) {
         // Every map, whichever stb picks: segments for the segment maps, groups for the group maps.
         const size_t cmap = f.Table("cmap").first;
         // A format 4 map keeps twice its segment count at byte 6, hence the even 0xFFFE, which
         // claims 32767 segments. A format 12 map keeps its group count in four bytes at 12.
         for (size_t i = 0; i < f.U16(cmap + 2); ++i) {
             const size_t map = cmap + f.U32(cmap + 4 + 8 * i + 4);
             if (f.U16(map) == 4) f.Put16(map + 6, 0xFFFE);
             if (f.U16(map) == 12) f.Put32(map + 12, 0x00FFFFFF);
         }
     },
     "its character map runs past the end of table 'cmap'"},
    {"GlyphLocationsPastTheOutlines",
     [](FontBytes& f) {
         const auto [loca, length] = f.Table("loca");
         const uint32_t outlines = static_cast<uint32_t>(f.Table("glyf").second);
         // Locations rise by one from the end of the outlines, so they stay in ascending order and
         // are wrong only in lying outside the table.
         for (uint32_t i = 0; i < length / 4; ++i) f.Put32(loca + 4 * i, outlines + i);
     },
     "lies past the end of table 'glyf'"},
    {"KerningLookupsPastTheirTable", [](FontBytes& f) { f.Put16(f.Table("GPOS").first + 8, 0xFFFF); },
     "the lookups of table 'GPOS' lie past its end"},
    {"AGlyphMadeOfItself",
     [](FontBytes& f) {
         const int glyph = f.GlyphOf(U'\u00E9');  // e and an accent
         const size_t outline = f.OutlineOf(glyph);
         // A contour count of -1 marks a glyph put together from others. After the 10-byte glyph
         // header come two bytes of flags and then the first component's glyph number, which is
         // why the next line writes at 12.
         ASSERT_EQ(static_cast<int16_t>(f.U16(outline)), -1) << "no longer made of components";
         f.Put16(outline + 12, static_cast<uint32_t>(glyph));
     },
     "is made of itself"},
    {"PointsRunningPastTheirGlyph",
     [](FontBytes& f) {
         const size_t outline = f.OutlineOf(f.GlyphOf(U'A'));
         const int contours = static_cast<int16_t>(f.U16(outline));
         ASSERT_GT(contours, 0) << "no longer an outline of its own";
         // The last point number of each contour follows the 10-byte header, two bytes each. With
         // two contours the final one is at 10 + 2 * 1 = 12, and it sets the glyph's total number
         // of points.
         f.Put16(outline + 10 + 2 * (contours - 1), 0xFFF0);  // its last point, far past the glyph's data
     },
     "the outline of U+0041: its flags run past its end"},
};

/// A copy of DejaVu Sans to damage, in a folder of the test's own.
class DejaVuCopy : public testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so the tests can rely on the bytes
    // being there.
    void SetUp() override {
        if (!std::filesystem::exists(kDejaVu))
            GTEST_SKIP() << "DejaVu Sans is not installed (package fonts-dejavu-core)";
        std::ifstream in(kDejaVu, std::ios::binary);
        font_.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::filesystem::create_directories(folder_.path());
    }
    /// Writes the font into the test's folder under the name the game looks for.
    std::filesystem::path Write() const {
        const std::filesystem::path path = folder_.path() / "DejaVuSans.ttf";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the font is loaded from the path.
        std::ofstream(path, std::ios::binary) << font_.bytes;
        return path;
    }

    FontBytes font_;
    engine::store_test::TempFolder folder_;
};

class DamagedFont : public DejaVuCopy, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFont, IsRefusedNamingTheFileAndWhatIsWrong) {
    GetParam().apply(font_);
    // A failed ASSERT inside the edit leaves only the lambda, so the test has to stop itself here;
    // the font would not have the intended damage.
    if (HasFatalFailure()) return;
    const std::filesystem::path path = Write();
    const auto loaded = Font::Load(path);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("cannot read font " + path.string() + ": "), std::string::npos)
        << loaded.error;
    EXPECT_NE(loaded.error.find(GetParam().reason), std::string::npos) << loaded.error;
}

INSTANTIATE_TEST_SUITE_P(Fonts, DamagedFont, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // the names in the table must keep to them and be unique.
                             return std::string(info.param.name);
                         });

using FontSlotTest = DejaVuCopy;

TEST_F(FontSlotTest, ADamagedFontIsReportedOnceAndDrawsNothing) {
    font_.bytes.resize(1000);
    const std::filesystem::path path = Write();
    testing_support::LogCapture log;
    // The search list holds only the test's folder, so the intact installed font cannot be picked
    // up in place of the damaged one.
    engine::FontSlot slot("DejaVuSans.ttf", {folder_.path()});
    EXPECT_EQ(slot.Get(), nullptr);
    // The second call must remember the failure: another attempt to load would add a second line
    // to the log.
    EXPECT_EQ(slot.Get(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(path.string()), std::string::npos) << log.lines()[0].text;
}

TEST_F(FontSlotTest, AnIntactCopyLoadsWithoutAWord) {
    Write();
    testing_support::LogCapture log;
    engine::FontSlot slot("DejaVuSans.ttf", {folder_.path()});
    const auto font = slot.Get();
    ASSERT_NE(font, nullptr);
    // The same pointer both times shows that the slot keeps the font it loaded.
    EXPECT_EQ(slot.Get(), font);
    EXPECT_GT(font->GetGlyph(U'\u00E9').advance, 0.0f);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
