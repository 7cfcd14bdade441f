#include "render/free_view_renderer.h"

#include "core/control_defaults.h"
#include "render/anaglyph_renderer.h"
#include "render/depth_colour_renderer.h"
#include "render/projection.h"

namespace kaleidra {

namespace {

// Sets a clip for as long as it lives, so that a fault does not leave the
// next frame clipped.
class ClipScope {
public:
    explicit ClipScope(RasterSurface& surface) : surface_(surface) {}
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() { surface_.ClearClip(); }
    void Set(const PixelRect& clip) { surface_.SetClip(clip); }

private:
    RasterSurface& surface_;
};

}  // namespace

void Anzeige_Frei(RasterSurface& Image1, const FrameInput& in) {
    const bool black = in.RadioGroup1 == 0;
    Image1.SetBrushColour(black ? 0x000000 : 0xFFFFFF);
    Image1.Clear();  // as a whole-area fill, rewriting only what strokes left
    Image1.SetPenMode(RasterMode::Copy);

    // The depth order is the same for both views: sort once.
    const bool depth = IsDepthColourEffect(in.RadioGroup2);
    DrawOrder order{};
    if (depth) {
        DepthOrder(in, order);
    } else {
        Image1.SetPenColour(black ? 0xFFFFFF : 0x000000);
    }
    auto draw = [&](const ScreenFrame& frame, StereoView view) {
        if (depth) {
            DrawDepthColourView(Image1, in, frame, view, order);
        } else {
            DrawViewCrosses(Image1, in, frame, view);
        }
    };

    const int width = Image1.Width();
    const int height = Image1.Height();
    const double scale = Image1.PixelScale();
    if (in.Ansicht == kViewWackelbild) {
        draw(MakeScreenFrame(width, height, scale),
             in.WiggleSecond ? StereoView::Second : StereoView::First);
        return;
    }

    // Each half is an area of its own, with its own centre and scale.
    const int half = width / 2;
    const bool crossed = in.Ansicht == kViewKreuzblick;
    ClipScope clip(Image1);
    clip.Set({0, 0, half, height});
    draw(MakeScreenFrame(half, height, scale), crossed ? StereoView::Second : StereoView::First);
    ScreenFrame right = MakeScreenFrame(width - half, height, scale);
    right.left = half;
    clip.Set({half, 0, width, height});
    draw(right, crossed ? StereoView::First : StereoView::Second);
}

}  // namespace kaleidra
