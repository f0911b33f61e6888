#pragma once

#include <unordered_map>

#include "platform/Sdl.h"
#include "runtime/Canvas.h"

namespace corvie {

/// Draws each frame into a texture of its own, with any SDL renderer.
class SdlCanvas : public Canvas {
public:
    /// With SDL's software renderer and no display.
    explicit SdlCanvas(int width = 640, int height = 480);
    explicit SdlCanvas(SDL_Window& window);

    void beginFrame(Colour background, double angle) override;
    void endFrame() override;
    void fill(const Box& box, Colour colour, double alpha) override;
    void fill(const Quad& quad) override;
    void blit(const Picture& picture, const Blit& blit) override;
    void stretch(const Picture& picture, const PixelRect& source, const Quad& quad) override;

    /// Shows the last frame in the window, as large as fits.
    void present();
    /// Writes the last frame as a PNG.
    [[nodiscard]] bool save(const std::string& path);
    /// A pixel of the last frame.
    Colour pixel(int x, int y);
    /// All of them, row by row.
    std::vector<Colour> pixels();

private:
    struct Texture {
        Owned<SDL_Texture> handle;
        bool opaque = false;
    };

    Owned<SDL_Texture> makeTarget() const;
    SDL_Texture* prepare(const Picture& picture, Colour colour, double alpha);
    void drawQuad(const Quad& quad, SDL_Texture* texture, const Box& textureArea);
    void clear(Colour colour);

    int width_;
    int height_;
    Owned<SDL_Surface> surface_; ///< only without a window
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> frame_;
    Owned<SDL_Texture> unturned_; ///< made when a frame first has an angle
    double angle_ = 0;
    std::unordered_map<const Picture*, Texture> textures_;
};

} // namespace corvie
