/*
 * Draws frames into a multisampled framebuffer and turns them into a plain single-sample picture.
 * Begin makes the buffers on first use or after a size change and binds them; Present resolves the
 * samples into resolveFbo_ and copies that to framebuffer 0. Read takes its pixels from the
 * resolved buffer, so it returns the picture as of the last Present, not what has been drawn
 * since. All of this needs the GL context to be current.
 */
#include "engine/render/gl/GlTarget.h"

#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::gl {

namespace {
constexpr int kWantedSamples = 4;
}

Target::~Target() {
    Destroy();
}

void Target::Destroy() {
    if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    // GL ignores the name 0 here, so buffers that were never made need no check.
    const GLuint buffers[] = {colour_, depth_, resolved_};
    glDeleteRenderbuffers(3, buffers);
    drawFbo_ = resolveFbo_ = colour_ = depth_ = resolved_ = 0;
}

void Target::Create(int width, int height) {
    Destroy();
    width_ = width;
    height_ = height;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Colour and depth share this one count, because a framebuffer whose attachments differ in
    // samples is incomplete. With a driver limit of 2, min(4, 2) gives 2.
    samples_ = std::min(kWantedSamples, static_cast<int>(maxSamples));

    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);

    glGenRenderbuffers(1, &resolved_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolved_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolved_);
}

void Target::Begin(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The clamp above turns a 0 by 0 window into 1 by 1, so the stored size stays valid for
    // storage and blits.
    if (width != width_ || height != height_ || !drawFbo_) Create(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width_, height_);
}

void Target::Present() {
    // Resolve first: a multisampled blit must keep the format, which the window's may not share.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::shared_ptr<Texture> Target::Read() const {
    // Before the first Begin there is no picture to read.
    if (!resolveFbo_) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Alpha is the fourth byte of each pixel: indices 3 and 7 for a picture two pixels wide and
    // one high.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return std::make_shared<Texture>(width_, height_, std::move(pixels));
}

}  // namespace engine::gl
