/*
 * Draws a frame through SDL into the texture frame_, which can then be shown, saved or read back.
 * beginFrame picks the target: frame_ itself, or unturned_ when the frame has an angle, in which
 * case endFrame turns that copy into frame_. Pictures reach the renderer through prepare, which
 * keeps one texture for each Picture address. After endFrame the target is frame_, and save, pixel
 * and pixels depend on this, because they read whatever target is current.
 */
#include "platform/SdlCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "runtime/View.h"

namespace corvie {
namespace {

constexpr const char* cannotDraw = "cannot draw";

Uint8 toByte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Halves go up on both sides of zero: 2.5 becomes 3 and -1.5 becomes -1, so a shape that slides
// across the edge of the screen moves in even steps. The clamp keeps the cast within the range of
// int.
int toPixel(double coordinate) {
    return static_cast<int>(std::floor(std::clamp(coordinate, -1e6, 1e6) + 0.5));
}

// Rounds the edges rather than the size, so that boxes that share an edge still meet. Boxes from
// 0.4 to 1.4 and from 1.4 to 2.6 become 0 to 1 and 1 to 3.
SDL_Rect toRect(const Box& box) {
    const int left = toPixel(box.left);
    const int top = toPixel(box.top);
    return {left, top, toPixel(box.right) - left, toPixel(box.bottom) - top};
}

/// Drops the columns and rows of the source that cannot reach the screen. The software renderer scales all of a
/// picture before it clips, which a curtain or a long beam cannot afford.
Blit trimmed(Blit blit, const Box& screen) {
    // Starts inside out, so that the first corner replaces all four sides.
    Box seen{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const double x : {screen.left, screen.right}) {
        for (const double y : {screen.top, screen.bottom}) {
            // Undoes the blit for a corner of the screen, in reverse order: position, angle,
            // scale, origin. Neither scale may be zero here, which blit checks first.
            const Point offset = rotated(Point{x, y} - blit.position, -blit.angle);
            const Point pixel = blit.origin + Point{offset.x / blit.scale.x, offset.y / blit.scale.y};
            seen = {std::min(seen.left, std::floor(pixel.x)), std::min(seen.top, std::floor(pixel.y)),
                    std::max(seen.right, std::ceil(pixel.x)), std::max(seen.bottom, std::ceil(pixel.y))};
        }
    }
    const SDL_Rect kept = toRect(seen.intersection({0, 0, 1.0 * blit.source.width, 1.0 * blit.source.height}));
    // The origin moves with the first pixel kept, so what is left lands where it did before. At
    // position 0 - 200 and scale 2, with origin 0, a 300 pixel wide source loses 100 columns on
    // the left; the origin becomes -100, and the new first column is drawn at -200 + 100 * 2 = 0.
    blit.source = {blit.source.x + kept.x, blit.source.y + kept.y, kept.w, kept.h};
    blit.origin = blit.origin - Point{1.0 * kept.x, 1.0 * kept.y};
    return blit;
}

} // namespace

// Each step uses the one before: the renderer draws on the surface and makeTarget asks the
// renderer. The declaration order in the class gives this order, and its reverse frees the
// textures before their renderer.
SdlCanvas::SdlCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), cannotDraw)),
      renderer_(own(SDL_CreateSoftwareRenderer(surface_.get()), cannotDraw)),
      frame_(makeTarget()) {}

SdlCanvas::SdlCanvas(SDL_Window& window)
    : width_(screenWidth),
      height_(screenHeight),
      renderer_(own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE), cannotDraw)),
      frame_(makeTarget()) {
    // From here on SDL scales the frame to the window and keeps its proportions, with bars where
    // the shapes differ.
    SDL_RenderSetLogicalSize(renderer_.get(), width_, height_);
}

Owned<SDL_Texture> SdlCanvas::makeTarget() const {
    return own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width_, height_),
               cannotDraw);
}

void SdlCanvas::clear(Colour colour) {
    SDL_SetRenderDrawColor(renderer_.get(), colour.red, colour.green, colour.blue, 255);
    SDL_RenderClear(renderer_.get());
}

void SdlCanvas::beginFrame(Colour background, double angle) {
    angle_ = angle;
    // A texture cannot be drawn onto itself, so a frame that is to be turned needs a second one to
    // be painted in first.
    if (angle_ != 0 && !unturned_) unturned_ = makeTarget();
    SDL_SetRenderTarget(renderer_.get(), (angle_ != 0 ? unturned_ : frame_).get());
    clear(background);
}

void SdlCanvas::endFrame() {
    if (angle_ != 0) {
        SDL_SetRenderTarget(renderer_.get(), frame_.get());
        // The turned frame leaves corners of the target uncovered, which would otherwise show the
        // frame before.
        clear(colours::black);
        SDL_RenderCopyEx(renderer_.get(), unturned_.get(), nullptr, nullptr, angle_, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer_.get());
}

void SdlCanvas::fill(const Box& box, Colour colour, double alpha) {
    const SDL_Rect rect = toRect(box);
    const Uint8 opacity = toByte(alpha);
    if (opacity == 0 || SDL_RectEmpty(&rect)) return;
    // An opaque fill needs no blending: it simply replaces what is there.
    SDL_SetRenderDrawBlendMode(renderer_.get(), opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), colour.red, colour.green, colour.blue, opacity);
    SDL_RenderFillRect(renderer_.get(), &rect);
}

void SdlCanvas::fill(const Quad& quad) {
    // Without a texture, SDL_RenderGeometry takes the renderer's blend mode, which an opaque box
    // may have left at none.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    drawQuad(quad, nullptr, {});
}

void SdlCanvas::blit(const Picture& picture, const Blit& whole) {
    if (toByte(whole.alpha) == 0 || same(whole.scale.x, 0) || same(whole.scale.y, 0)) return;
    const Blit blit = trimmed(whole, {0, 0, 1.0 * width_, 1.0 * height_});
    if (blit.source.width <= 0 || blit.source.height <= 0) return;

    const auto onScreen = [&](double x, double y) {
        return blit.position + Point{(x - blit.origin.x) * blit.scale.x, (y - blit.origin.y) * blit.scale.y};
    };
    const SDL_Rect from{blit.source.x, blit.source.y, blit.source.width, blit.source.height};
    // The corners are counted from the trimmed source. A negative scale swaps them, and the
    // mirroring itself is left to the flip flags.
    const SDL_Rect to = toRect(Box::between(onScreen(0, 0), onScreen(from.w, from.h)));
    if (SDL_RectEmpty(&to)) return;
    // SDL wants the pivot relative to the corner of the target rectangle. With position 100,
    // origin 4, scale -1 and a source 16 wide, the picture covers 88 to 104 and the pivot is 12.
    const SDL_Point pivot{toPixel(blit.position.x) - to.x, toPixel(blit.position.y) - to.y};
    const int flip = (blit.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (blit.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for a positive angle, hence the minus: blit.angle runs
    // counter-clockwise, while the angle of a whole frame is handed to SDL as it is.
    SDL_RenderCopyEx(renderer_.get(), prepare(picture, blit.colour, blit.alpha), &from, &to, -blit.angle, &pivot,
                     static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::stretch(const Picture& picture, const PixelRect& source, const Quad& quad) {
    SDL_Texture* texture = prepare(picture, colours::white, 1);
    // prepare turns blending off for an opaque picture at full alpha, but here the quad's own
    // alpha arrives later, with the vertices.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Texture coordinates are fractions of the picture: columns 32 to 64 of one 128 wide become
    // 0.25 to 0.5.
    drawQuad(quad, texture,
             {1.0 * source.x / picture.width, 1.0 * source.y / picture.height,
              1.0 * (source.x + source.width) / picture.width, 1.0 * (source.y + source.height) / picture.height});
}

void SdlCanvas::drawQuad(const Quad& quad, SDL_Texture* texture, const Box& textureArea) {
    const auto vertex = [&](Point at, Colour colour, double u, double v) {
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                          {colour.red, colour.green, colour.blue, toByte(quad.alpha)},
                          {static_cast<float>(u), static_cast<float>(v)}};
    };
    const SDL_Vertex vertices[] = {
        vertex(quad.corners[0], quad.colours.topLeft, textureArea.left, textureArea.top),
        vertex(quad.corners[1], quad.colours.topRight, textureArea.right, textureArea.top),
        vertex(quad.corners[2], quad.colours.bottomRight, textureArea.right, textureArea.bottom),
        vertex(quad.corners[3], quad.colours.bottomLeft, textureArea.left, textureArea.bottom)};
    // Two triangles that share the diagonal from the top left to the bottom right corner.
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), texture, vertices, std::size(vertices), triangles, std::size(triangles));
}

// The key is the address, so a Picture has to stay in place and unchanged for as long as the
// canvas draws it. If decoding throws, the entry stays without a handle and the next call tries
// again.
SDL_Texture* SdlCanvas::prepare(const Picture& picture, Colour colour, double alpha) {
    Texture& texture = textures_[&picture];
    if (!texture.handle) {
        const auto pixels = decode(picture);
        texture = {own(SDL_CreateTextureFromSurface(renderer_.get(), pixels.get()), "cannot draw " + picture.path),
                   fullyOpaque(*pixels)};
    }
    SDL_Texture* handle = texture.handle.get();
    const Uint8 opacity = toByte(alpha);
    SDL_SetTextureBlendMode(handle, texture.opaque && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Tint and opacity stay with the texture, which all blits of the picture share, so they are
    // set anew each time.
    SDL_SetTextureColorMod(handle, colour.red, colour.green, colour.blue);
    SDL_SetTextureAlphaMod(handle, opacity);
    return handle;
}

void SdlCanvas::present() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    clear(colours::black);
    SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
    // Back to the frame, so that reading pixels after this does not read the window.
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
}

bool SdlCanvas::save(const std::string& path) {
    const auto copy = own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24), cannotDraw);
    return SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, copy->pixels, copy->pitch) == 0 &&
           IMG_SavePNG(copy.get(), path.c_str()) == 0;
}

Colour SdlCanvas::pixel(int x, int y) {
    const SDL_Rect one{x, y, 1, 1};
    Uint8 rgb[4] = {};
    if (SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_RGB24, rgb, sizeof rgb) != 0) failSdl(cannotDraw);
    return {rgb[0], rgb[1], rgb[2]};
}

std::vector<Colour> SdlCanvas::pixels() {
    // SDL writes red, green and blue bytes straight into the vector, with width_ * 3 bytes to a
    // row, so a Colour must have no padding.
    static_assert(sizeof(Colour) == 3);
    std::vector<Colour> all(static_cast<std::size_t>(width_) * height_);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, all.data(), width_ * 3) != 0) {
        failSdl(cannotDraw);
    }
    return all;
}

} // namespace corvie
