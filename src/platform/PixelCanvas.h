#pragma once

#include <span>

#include "platform/Bitmap.h"
#include "runtime/Canvas.h"
#include "runtime/View.h"

namespace corvie {

/// Paints frames in memory, so that the window, the driver and the tests all see the very same pixels.
class PixelCanvas final : public Canvas {
public:
    void beginFrame(Colour background, double angle) override;
    void endFrame() override;
    void fill(const Box& box, Colour colour, double alpha) override;
    void fill(const Quad& quad) override;
    void blit(const Picture& picture, const Blit& blit) override;
    void stretch(const Picture& picture, const PixelRect& source, const Quad& quad) override;

    /// The last frame, row by row, as XRGB.
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    Colour pixel(int x, int y) const;
    /// Writes the last frame as a PNG.
    [[nodiscard]] bool save(const std::string& path) { return savePng(pixels_, screenWidth, path); }

    BitmapCache bitmaps;

private:
    std::uint32_t* row(int y) { return &pixels_[static_cast<std::size_t>(y) * screenWidth]; }
    /// `sample` gives the ARGB colour at a point of the unit square.
    template <class Sampler>
    void paintQuad(const Quad& quad, Sampler sample);

    std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(std::size_t{screenWidth} * screenHeight);
    std::array<int, screenWidth> columns_{}; ///< for the blit in hand, the source column of each of its own
    double angle_ = 0;
};

} // namespace corvie
