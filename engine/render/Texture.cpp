/*
 * Holds RGBA pixels bottom row first, and loads, edits and saves them. Loading checks the size in
 * the file's header before decoding, then flips the rows; saving flips them back. Drawing into the
 * pixels can be deferred: the waiting fills run in order when something next needs the pixels.
 * Changes bump a revision number, which also tells the cached translucency answer when it is
 * stale.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/platform/RegularFile.h"

namespace engine {

namespace {

// Clamps and then rounds to the nearest step, so 0.5 becomes 128 and out-of-range channels cannot
// wrap around.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// stb and PNG files hold rows top first; ours are bottom first.
std::vector<uint8_t> FlipRows(const uint8_t* rows, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> flipped(stride * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + stride * static_cast<size_t>(height - 1 - y),
                    rows + stride * static_cast<size_t>(y), stride);
    return flipped;
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    // The cast to unsigned char matters: where char is signed, a byte of 0x80 or more would
    // otherwise extend its sign over the higher bits.
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The size a picture's header declares. A PNG's is read straight from its IHDR chunk: stb refuses the
/// largest outright, with no word of their size.
bool DeclaredSize(const std::string& bytes, int length, int64_t& width, int64_t& height) {
    static constexpr char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    // The first 16 bytes are the 8-byte signature, the chunk length and the chunk name, so width
    // starts at 16 and height at 20. The explicit count lets the comparison run past the zero
    // bytes in kPng.
    if (bytes.size() >= 24 && bytes.compare(0, 16, kPng, 16) == 0) {
        width = BigEndian(bytes, 16);
        height = BigEndian(bytes, 20);
        return true;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), length, &w, &h, &channels))
        return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

Loaded<Texture> Texture::Load(const std::filesystem::path& path, int maxSide) {
    const std::string failed = "cannot load texture " + path.string() + ": ";
    // A compressed picture is at most a byte a pixel or so, plus what its chunks carry besides.
    const size_t maxBytes = static_cast<size_t>(maxSide) * static_cast<size_t>(maxSide) * 4 + (1u << 20);
    const FileBytes file = ReadRegularFile(path, maxBytes);
    if (!file) return {nullptr, failed + file.error};
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.bytes.data());
    // stb takes the length as an int, so the size is capped rather than left to wrap negative.
    const int length = static_cast<int>(std::min<size_t>(file.bytes.size(), std::numeric_limits<int>::max()));
    int64_t declaredWidth = 0, declaredHeight = 0;
    if (!DeclaredSize(file.bytes, length, declaredWidth, declaredHeight))
        return {nullptr, failed + stbi_failure_reason()};
    if (declaredWidth > maxSide || declaredHeight > maxSide)
        return {nullptr, failed + "it is " + std::to_string(declaredWidth) + " x " +
                             std::to_string(declaredHeight) + " pixels, more than " +
                             std::to_string(maxSide) + " on a side"};
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb return four channels whatever the file holds, which FlipRows relies on
    // for its stride.
    stbi_uc* decoded = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!decoded) return {nullptr, failed + stbi_failure_reason()};
    // FlipRows copies the rows, so stb's buffer can be freed right after.
    auto texture = std::make_shared<Texture>(width, height, FlipRows(decoded, width, height));
    stbi_image_free(decoded);
    return {std::move(texture), {}};
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(1, 1, Color::White());
    return white;
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(std::move(rgba)) {
    // Makes the buffer match the clamped size: a short one is padded with zeros and a long one
    // cut. Offset relies on this to yield an index inside the buffer.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Texture::Texture(int width, int height, const Color& fill) : Texture(width, height, std::vector<uint8_t>{}) {
    const uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = texel[i % 4];
}

size_t Texture::Offset(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
}

void Texture::Defer(std::function<void(std::vector<uint8_t>& rgba)> fill) {
    deferred_.push_back(std::move(fill));
    // Counted here, when the fill is queued, because RunDeferred itself leaves the revision alone.
    ++revision_;
}

// Const because plain reads trigger it; the pixels and the queue are mutable for that reason.
void Texture::RunDeferred() const {
    // A fill may defer another: run until none is left, each on the pixels as the earlier ones left them.
    while (!deferred_.empty()) {
        // The batch is moved out first, since a fill that calls Defer would otherwise grow the
        // vector being iterated.
        const auto fills = std::move(deferred_);
        deferred_.clear();
        for (const auto& fill : fills) fill(pixels_);
    }
}

Color Texture::GetPixel(int x, int y) const {
    const uint8_t* p = pixels().data() + Offset(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // Waiting fills were queued before this write, so they run first; run later, they could draw
    // over the new pixel.
    if (!deferred_.empty()) RunDeferred();
    uint8_t* p = pixels_.data() + Offset(x, y);
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
    ++revision_;
}

bool Texture::HasTranslucentPixels() const {
    // The revision starts at 1 and the cached one at 0, so the first call scans. Later calls scan
    // again only after a change.
    if (translucencyRevision_ != revision_) {
        translucent_ = false;
        const std::vector<uint8_t>& rgba = pixels();
        // Alpha is every fourth byte from index 3, and the scan stops at the first one below 255.
        for (size_t i = 3; i < rgba.size() && !translucent_; i += 4) translucent_ = rgba[i] < 255;
        translucencyRevision_ = revision_;
    }
    return translucent_;
}

void Texture::SetFilter(TextureFilter filter) {
    if (filter_ == filter) return;
    filter_ = filter;
    // The pixels are unchanged, but the bump is what makes the backend notice the new filter.
    ++revision_;
}

std::string Texture::SavePng(const std::filesystem::path& path) const {
    const std::vector<uint8_t> rows = FlipRows(pixels().data(), width_, height_);
    if (!stbi_write_png(path.c_str(), width_, height_, 4, rows.data(), width_ * 4))
        return "cannot write PNG " + path.string();
    return {};
}

}  // namespace engine
