#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/Loaded.h"

namespace engine {

enum class TextureFilter : uint8_t { Bilinear, Point };

/// RGBA pixels, 8 bits a channel, with the origin bottom-left: row 0 is the bottom of the picture,
/// as level walls are read and as the GPU samples it. Uploaded on first draw, again after changes.
class Texture {
public:
    /// The widest side a texture may have: what GL implementations take at the least.
    static constexpr int kMaxSide = 16384;
    /// Decodes a PNG (or another format stb_image reads) from a regular file on disk. A picture wider or
    /// taller than maxSide is refused from the size its header declares, before any pixel is decoded.
    static Loaded<Texture> Load(const std::filesystem::path& path, int maxSide = kMaxSide);
    /// A shared 1 x 1 white texture.
    static const std::shared_ptr<Texture>& White();

    /// rgba holds width × height × 4 bytes, bottom row first.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    Texture(int width, int height, const Color& fill);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Coordinates outside the picture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    const std::vector<uint8_t>& pixels() const {
        if (!deferred_.empty()) RunDeferred();
        return pixels_;
    }
    /// True when some pixel has alpha below 1 (such a texture is drawn blended).
    bool HasTranslucentPixels() const;

    TextureFilter filter() const { return filter_; }
    void SetFilter(TextureFilter filter);

    /// Pixels still to be drawn: fill runs on them before anything next reads them (a font's atlas bakes the
    /// glyphs text has used so far, and a run that never draws never bakes). Counts as a change.
    void Defer(std::function<void(std::vector<uint8_t>& rgba)> fill);
    /// Whether deferred pixels wait to be drawn.
    bool HasDeferred() const { return !deferred_.empty(); }

    /// Writes a PNG, top row first as viewers expect; returns an empty string or the reason it failed.
    std::string SavePng(const std::filesystem::path& path) const;

    /// Bumped by every change; the backend re-uploads when it moves.
    uint32_t revision() const { return revision_; }
    GpuSlot& gpu() const { return gpu_; }

private:
    size_t Offset(int x, int y) const;
    void RunDeferred() const;

    int width_;
    int height_;
    mutable std::vector<uint8_t> pixels_;
    mutable std::vector<std::function<void(std::vector<uint8_t>&)>> deferred_;
    TextureFilter filter_ = TextureFilter::Bilinear;
    uint32_t revision_ = 1;
    mutable uint32_t translucencyRevision_ = 0;
    mutable bool translucent_ = false;
    mutable GpuSlot gpu_;
};

}  // namespace engine
