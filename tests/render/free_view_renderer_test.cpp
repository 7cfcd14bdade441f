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

constexpr int kW = 33;  // halves of 16 and 17
constexpr int kH = 10;

// Scattered points at many depths (so many sizes and depth colours), two of
// them on the middle edge; the depth-colour effects see equal depths in both
// views, as the camera set-up gives them.
TestFrame Scattered(bool equal_depths) {
    TestFrame f;
    std::mt19937 random(33);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 1; i <= 40; ++i) {
        const Point3D p{any(-200, 200) + 0.5, any(-120, 120) * 1.0, any(-90, 90) * 1.0};
        const double z2 = equal_depths ? p.z : any(-90, 90) * 1.0;
        f.Place(i, p, {p.x + any(-40, 40), p.y, z2});
    }
    f.Place(41, {140, 0, 0});  // pixel 15 of a half, 8 + 140 / 20
    f.Place(42, {-160, 40, 0});
    f.SpinEdit4 = 3;
    f.CheckBox3 = true;
    return f;
}

Colour Background(const TestFrame& f) {
    return f.RadioGroup1 == 0 ? 0x000000 : 0xFFFFFF;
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
    RasterSurface s = Surface(w, kH, Background(f));
    s.SetPixelScale(scale);
    f.Ansicht = kViewMitBrille;
    depth ? Anzeige_Chroma(s, f.Input()) : Anzeige(s, f.Input());
    return s;
}

struct Case {
    int effect;
    int background;
    int view;
    bool second;
    int plane;
    double eye;
    double scale;
};

TEST(Anzeige_Frei, EachViewIsTheGlassesPictureOfThatViewInItsPlace) {
    const Case cases[] = {
        {kEffectRotCyan, 0, kViewKreuzblick, false, 1, 3, 1},
        {kEffectRotCyan, 1, kViewParallelblick, false, -2, 3, 1},
        {kEffectGelbBlau, 0, kViewParallelblick, true, 0, -2, 1.5},
        {kEffectChroma, 0, kViewKreuzblick, false, 2, 0, 1},
        {kEffectGrau, 1, kViewParallelblick, false, -1, 0, 1},
        {kEffectPulfrich, 0, kViewKreuzblick, false, 0, 0, 1.5},
        {kEffectRotCyan, 0, kViewWackelbild, false, 1, 3, 1},
        {kEffectRotBlau, 1, kViewWackelbild, true, 1, 3, 1},
        {kEffectChroma, 1, kViewWackelbild, true, 2, 0, 1},
    };
    for (const Case& c : cases) {
        TestFrame f = Scattered(IsDepthColourEffect(c.effect));
        f.RadioGroup2 = c.effect;
        f.RadioGroup1 = c.background;
        f.Ansicht = c.view;
        f.WiggleSecond = c.second;
        f.SpinEdit9 = c.plane;
        f.EyeOffset = c.eye;
        const Colour background = Background(f);
        const bool depth = IsDepthColourEffect(c.effect);

        // Where each view goes: left edge, width, and which view.
        struct Place {
            int left;
            int width;
            StereoView view;
        };
        std::vector<Place> places;
        const StereoView first = StereoView::First;
        const StereoView second = StereoView::Second;
        if (c.view == kViewWackelbild) {
            places.push_back({0, kW, c.second ? second : first});
        } else {
            const bool crossed = c.view == kViewKreuzblick;
            places.push_back({0, kW / 2, crossed ? second : first});
            places.push_back({kW / 2, kW - kW / 2, crossed ? first : second});
        }
        std::vector<Colour> expected(kW * kH, background);
        for (const Place& p : places) {
            const RasterSurface g = Glasses(f, p.view, p.width, c.scale);
            int drawn = 0;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < p.width; ++x) {
                    const Colour colour = g.Pixel(x, y);
                    if (colour == background) continue;
                    ++drawn;
                    // the colour pairs draw in one colour, white on black, black on white
                    expected[y * kW + p.left + x] = depth ? colour : ~background & 0xFFFFFF;
                }
            }
            EXPECT_GT(drawn, 20) << "effect " << c.effect << " view " << c.view;
        }

        RasterSurface image = Surface(kW, kH, 0x123456);  // any old picture
        image.SetPixelScale(c.scale);
        Anzeige_Frei(image, f.Input());
        int wrong = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (image.Pixel(x, y) != expected[y * kW + x] && wrong++ == 0)
                    ADD_FAILURE() << "effect " << c.effect << " background " << c.background
                                  << " view " << c.view << ": pixel " << x << "," << y;
            }
        }
        // No clip is left behind: a stroke reaches across the whole surface.
        image.SetPenColour(0x123456);
        image.SetPenMode(RasterMode::Copy);
        image.SetPenWidth(1);
        image.MoveTo(0, 0);
        image.LineTo(kW, 0);
        EXPECT_EQ(testing::PixelsOf(image, 0x123456).size(), std::size_t{kW});
    }
}

}  // namespace
}  // namespace kaleidra
