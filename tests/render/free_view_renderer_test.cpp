// The views without glasses, pixel by pixel against the glasses renderers:
// each half (or the whole area) holds exactly what they draw of that one view.

#include "render/free_view_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/anaglyph_renderer.h"
#include "render/depth_colour_renderer.h"
#include "render/projection.h"
#include "render_fixtures.h"

namespace kaleidra {
namespace {

using testing::Surface;
using testing::TestFrame;

constexpr int kW = 83;  // halves of 41 and 42, both at scale 1/8
constexpr int kH = 25;

// Scattered points at many depths (so many sizes and depth colours), many of
// them on the picture plane at half pixels (which round to even, so a half
// that starts at an odd pixel must move the rounded pixel, not the centre),
// two of them on the middle edge. The depth-colour effects see equal depths
// in both views, as the camera set-up gives them.
TestFrame Scattered(bool equal_depths) {
    TestFrame f;
    std::mt19937 random(33);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 1; i <= 60; ++i) {
        const Point3D p{any(-40, 40) * 4.0, any(-25, 25) * 4.0, any(-2, 2) * 45.0};
        const double z2 = equal_depths ? p.z : any(-2, 2) * 45.0;
        f.Place(i, p, {p.x + any(-10, 10) * 4.0, p.y, z2});
    }
    f.Place(61, {160, 0, 0});  // pixel 40 of the left half, 20 + 160 / 8
    f.Place(62, {-168, 40, 0});
    f.SpinEdit4 = 3;
    f.CheckBox3 = true;
    return f;
}

// The glasses picture of one view on a w-wide area: for the colour pairs the
// other view moved out of sight, for the depth colours view 2 drawn as view 1
// with the shifts of view 2.
RasterSurface Glasses(TestFrame f, StereoView view, int w, double scale) {
    const bool depth = IsDepthColourEffect(f.RadioGroup2);
    if (depth && view == StereoView::Second) {
        f.View1Set = f.View2Set;
        f.SpinEdit9 = -f.SpinEdit9;
        f.EyeOffset = -f.EyeOffset;
    }
    for (int i = 1; i <= kPointCount && !depth; ++i)
        (view == StereoView::First ? f.View2Set : f.View1Set)[i].x = 1e6;
    RasterSurface s = Surface(w, kH, f.RadioGroup1 == 0 ? 0x000000 : 0xFFFFFF);
    s.SetPixelScale(scale);
    f.Ansicht = kViewMitBrille;
    depth ? Anzeige_Chroma(s, f.Input()) : Anzeige(s, f.Input());
    return s;
}

TEST(Anzeige_Frei, EachViewIsTheGlassesPictureOfThatViewInItsPlace) {
    struct Case {
        int effect, background, view;
        bool second;
        int plane;
        double eye, scale;
    } const cases[] = {
        {kEffectRotCyan, 0, kViewKreuzblick, false, 1, 8, 1},
        {kEffectRotCyan, 1, kViewParallelblick, false, -2, 3, 1},
        {kEffectGelbBlau, 0, kViewParallelblick, true, 0, -8, 1.5},
        {kEffectChroma, 0, kViewKreuzblick, false, 2, 0, 1},
        {kEffectGrau, 1, kViewParallelblick, false, -1, 0, 1},
        {kEffectPulfrich, 0, kViewKreuzblick, false, 0, 0, 1.5},
        {kEffectRotCyan, 0, kViewWackelbild, false, 1, 8, 1},
        {kEffectRotBlau, 1, kViewWackelbild, true, 1, 8, 1},
        {kEffectChroma, 1, kViewWackelbild, true, 2, 0, 1},
    };
    for (const Case& c : cases) {
        const bool depth = IsDepthColourEffect(c.effect);
        TestFrame f = Scattered(depth);
        f.RadioGroup2 = c.effect;
        f.RadioGroup1 = c.background;
        f.Ansicht = c.view;
        f.WiggleSecond = c.second;
        f.SpinEdit9 = c.plane;
        f.EyeOffset = c.eye;
        const Colour background = c.background == 0 ? 0x000000 : 0xFFFFFF;

        // The parts: halves of 41 and 42 (view 1 on the right when crossed),
        // or the whole area.
        const bool wiggle = c.view == kViewWackelbild;
        const int half = wiggle ? kW : kW / 2;
        std::vector<Colour> expected(kW * kH, background);
        for (int part = 0; part < (wiggle ? 1 : 2); ++part) {
            const bool second = wiggle ? c.second : (part == 0) == (c.view == kViewKreuzblick);
            const int left = part * half;
            const RasterSurface g = Glasses(f, second ? StereoView::Second : StereoView::First,
                                            part == 0 ? half : kW - half, c.scale);
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < g.Width(); ++x) {
                    const Colour colour = g.Pixel(x, y);
                    // the colour pairs in one colour: white on black, black on white
                    if (colour != background)
                        expected[y * kW + left + x] = depth ? colour : ~background & 0xFFFFFF;
                }
            }
        }

        RasterSurface image = Surface(kW, kH, 0x123456);  // any old picture
        image.SetPixelScale(c.scale);
        Anzeige_Frei(image, f.Input());
        int wrong = 0;
        int drawn = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                wrong += image.Pixel(x, y) != expected[y * kW + x];
                drawn += expected[y * kW + x] != background;
            }
        }
        EXPECT_EQ(wrong, 0) << "effect " << c.effect << " view " << c.view;
        EXPECT_GT(drawn, 40) << "effect " << c.effect << " view " << c.view;
    }
}

}  // namespace
}  // namespace kaleidra
