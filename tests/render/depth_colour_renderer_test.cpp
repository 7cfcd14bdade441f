/*
 * Checks the depth-colour renderer. SetzePunkt_Chroma picks a point's colour from its depth, the
 * effect (Chroma, Pulfrich or Grau) and the background, and HSVtoRGB converts hue, saturation and
 * value to RGB. Anzeige_Chroma clears the surface and draws each point once at view 1's position,
 * drawing far points before near ones. DepthColour reads back the centre pixel of one drawn point,
 * so the table checks exactly what gets painted.
 */
#include "render/depth_colour_renderer.h"

#include <gtest/gtest.h>

#include "core/control_defaults.h"
#include "core/fp_checks.h"
#include "render_fixtures.h"

namespace kaleidra {
namespace {

using testing::CrossArea;
using testing::On8;
using testing::PixelSet;
using testing::PixelsNot;
using testing::PixelsOf;
using testing::Rgb;
using testing::Surface;
using testing::TestFrame;
using testing::ThinCross;

constexpr int kChroma = kEffectChroma;
constexpr int kPulfrich = kEffectPulfrich;
constexpr int kGrau = kEffectGrau;
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// The colour SetzePunkt_Chroma picks for depth d.
Colour DepthColour(int effect, int background, double d) {
    RasterSurface scratch = Surface(8, 8);
    TestFrame frame;
    frame.RadioGroup1 = background;
    frame.RadioGroup2 = effect;
    SetzePunkt_Chroma(scratch, frame.Input(), 4, 4, d);
    return scratch.Pixel(4, 4);
}

// View 1 at depth 0 keeps its pixel; view 2 carries the depth: d = z2 / 2.
void PlaceAtDepth(TestFrame& frame, int i, Point3D first, double d) {
    frame.Place(i, first, {first.x, first.y, 2 * d});
}

// Depths past ±60 give the same colour as ±60. On white, the scale is mirrored, so the white
// colour at d equals the black colour at -d. For example, Chroma on white at 30 matches Chroma on
// black at -30, and both backgrounds agree at 0.
TEST(DepthColour, MatchesTheTableOnBothBackgrounds) {
    struct Case {
        double d;
        Colour chroma_black, grau_black, chroma_white, grau_white;
    };
    const Case cases[] = {
        {100, Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(64, 0, 255), Rgb(0, 0, 0)},
        {60, Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(64, 0, 255), Rgb(0, 0, 0)},
        {45, Rgb(255, 135, 0), Rgb(223, 223, 223), Rgb(0, 72, 255), Rgb(32, 32, 32)},
        {30, Rgb(239, 255, 0), Rgb(191, 191, 191), Rgb(0, 207, 255), Rgb(64, 64, 64)},
        {15, Rgb(104, 255, 0), Rgb(159, 159, 159), Rgb(0, 255, 167), Rgb(96, 96, 96)},
        {0, Rgb(0, 255, 32), Rgb(128, 128, 128), Rgb(0, 255, 32), Rgb(128, 128, 128)},
        {-30, Rgb(0, 207, 255), Rgb(64, 64, 64), Rgb(239, 255, 0), Rgb(191, 191, 191)},
        {-60, Rgb(64, 0, 255), Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(255, 255, 255)},
        {-1e300, Rgb(64, 0, 255), Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DepthColour(kChroma, 0, c.d), c.chroma_black) << c.d;
        EXPECT_EQ(DepthColour(kGrau, 0, c.d), c.grau_black) << c.d;
        EXPECT_EQ(DepthColour(kChroma, 1, c.d), c.chroma_white) << c.d;
        EXPECT_EQ(DepthColour(kGrau, 1, c.d), c.grau_white) << c.d;
    }
}

TEST(DepthColour, PulfrichIsWhiteOnBlackAndBlackOnAnyOtherBackground) {
    // Backgrounds other than 0 and 1 (none selected) still clear to white and
    // must not spill the component 1 - index into the other channels.
    struct Case {
        int background;
        Colour cleared, point;
    };
    const Case cases[] = {
        {0, kBlack, kWhite}, {1, kWhite, kBlack}, {-1, kWhite, kBlack}, {2, kWhite, kBlack}};
    for (const Case& c : cases) {
        for (double d : {-100.0, 0.0, 45.0}) {
            // For Pulfrich, the depth does not change the colour; only the background does.
            EXPECT_EQ(DepthColour(kPulfrich, c.background, d), c.point) << c.background;
        }
        RasterSurface image = Surface(8, 8, 0x808080);
        TestFrame frame;
        frame.RadioGroup1 = c.background;
        frame.RadioGroup2 = kPulfrich;
        PlaceAtDepth(frame, 1, On8(2, 2), 50);
        PlaceAtDepth(frame, 50, On8(5, 5), -50);
        Anzeige_Chroma(image, frame.Input());
        PixelSet expected = ThinCross(2, 2);
        for (const auto& p : ThinCross(5, 5))
            expected.insert(p);
        EXPECT_EQ(PixelsOf(image, c.point), expected) << c.background;
        // Two 3-pixel crosses leave 58 pixels in the cleared colour, and none of the grey fill
        // remains.
        EXPECT_EQ(PixelsOf(image, c.cleared).size(), 64u - 6u) << c.background;
    }
}

// Zero saturation gives V in all three channels for any hue, even 1e300. Hues of 360 and 400 give
// the colour of hue 0. In the other cases, hue 255 lies 15 degrees into the 240 to 300 sector,
// giving f = 0.25 and red = 0.25.
TEST(HSVtoRGB, ConvertsEachSectorAndTheEdgeHues) {
    struct Case {
        double h, s, v;
        double r, g, b;
    };
    const Case cases[] = {
        {123, 0, 0.3, 0.3, 0.3, 0.3}, {1e300, 0, 0.7, 0.7, 0.7, 0.7},  // grey whatever the hue
        {0, 1, 1, 1, 0, 0},           {360, 1, 1, 1, 0, 0},
        {400, 1, 1, 1, 0, 0},         {360, 0.5, 0.8, 0.8, 0.4, 0.4},
        {300, 1, 1, 1, 0, 1},         {30, 1, 1, 1, 0.5, 0},
        {90, 1, 1, 0.5, 1, 0},        {150, 1, 1, 0, 1, 0.5},
        {210, 1, 1, 0, 0.5, 1},       {270, 1, 1, 0.5, 0, 1},
        {330, 1, 1, 1, 0, 0.5},       {60, 1, 1, 1, 1, 0},
        {120, 1, 1, 0, 1, 0},         {180, 1, 1, 0, 1, 1},
        {240, 1, 1, 0, 0, 1},         {255, 1, 1, 0.25, 0, 1},
    };
    for (const Case& c : cases) {
        double r = -1, g = -1, b = -1;
        HSVtoRGB(c.h, c.s, c.v, r, g, b);
        EXPECT_EQ(r, c.r) << c.h << " " << c.s << " " << c.v;
        EXPECT_EQ(g, c.g) << c.h << " " << c.s << " " << c.v;
        EXPECT_EQ(b, c.b) << c.h << " " << c.s << " " << c.v;
    }
    // p, q and t with a partial saturation: hue 30 is (V, t, p), 90 is (q, V, p).
    for (const Case& c : {Case{30, 0.5, 0.8, 0.8, 0.6, 0.4}, Case{90, 0.5, 0.8, 0.6, 0.8, 0.4}}) {
        double r, g, b;
        HSVtoRGB(c.h, c.s, c.v, r, g, b);
        EXPECT_DOUBLE_EQ(r, c.r) << c.h;
        EXPECT_DOUBLE_EQ(g, c.g) << c.h;
        EXPECT_DOUBLE_EQ(b, c.b) << c.h;
    }
}

// The two points share a pixel at depths 50 and -50, and their numbers 3 and 97 are swapped
// between runs. The depth-50 colour must win in both orders, so drawing order follows depth and
// not index.
TEST(Anzeige_Chroma, NearPointCoversAFarOneWhateverTheirNumbers) {
    for (int effect : {kChroma, kGrau}) {
        for (int background : {0, 1}) {
            for (bool near_first : {true, false}) {
                RasterSurface image = Surface(8, 8);
                TestFrame frame;
                frame.RadioGroup1 = background;
                frame.RadioGroup2 = effect;
                PlaceAtDepth(frame, near_first ? 3 : 97, On8(4, 4), 50);
                PlaceAtDepth(frame, near_first ? 97 : 3, On8(4, 4), -50);
                Anzeige_Chroma(image, frame.Input());
                const Colour near = DepthColour(effect, background, 50);
                // This is asserted first so that the check below cannot pass with two equal
                // colours.
                ASSERT_NE(near, DepthColour(effect, background, -50));
                EXPECT_EQ(PixelsOf(image, near), ThinCross(4, 4))
                    << effect << " " << background << " " << near_first;
            }
        }
    }
}

TEST(Anzeige_Chroma, DrawsEveryPointFarToNear) {
    // A row of 1-pixel crosses: the centre of point i is also the left arm of
    // point i + 1, so it shows whichever of the two is nearer; the top arm of
    // each is its own colour.
    for (int effect : {kChroma, kGrau}) {
        for (int background : {0, 1}) {
            RasterSurface image = Surface(320, 200);  // centre (160, 100), scale 1
            TestFrame frame;
            frame.RadioGroup1 = background;
            frame.RadioGroup2 = effect;
            double depth[kPointCount + 1];
            for (int i = 1; i <= kPointCount; ++i) {
                depth[i] = (i * 37) % 100 - 50;  // every depth -50..49 once, shuffled
                PlaceAtDepth(frame, i, {i - 50.0, 0, 0}, depth[i]);
            }
            Anzeige_Chroma(image, frame.Input());
            for (int i = 1; i < kPointCount; ++i) {
                // Point i sits at x = i - 50, which with centre 160 and scale 1 is pixel 110 + i.
                const int x = 110 + i;
                // The larger depth is the nearer point, so its colour must hold the shared pixel.
                // The reference is that point's own top arm in row 99.
                const int nearer_x = depth[i] > depth[i + 1] ? x : x + 1;
                EXPECT_EQ(image.Pixel(x, 100), image.Pixel(nearer_x, 99))
                    << "points " << i << " and " << i + 1 << ", effect " << effect << " bg "
                    << background;
            }
        }
    }
}

TEST(Anzeige_Chroma, SkipsPointsAtOrBehindTheCamera) {
    struct Case {
        double z1, z2;
    };
    // For every effect, a view at or past z = 130 skips the point. Point 100 would otherwise land
    // at (5, 5) on this surface.
    const Case cases[] = {{130, 0}, {0, 130}, {131, -10}, {-10, 140}, {130, 130}};
    for (int effect : {kChroma, kPulfrich, kGrau}) {
        for (const Case& c : cases) {
            RasterSurface image = Surface(8, 8);
            TestFrame frame;
            frame.RadioGroup2 = effect;
            frame.Place(1, {0, 0, c.z1}, {0, 0, c.z2});
            frame.Place(100, {40, 40, c.z1}, {40, 40, c.z2});
            Anzeige_Chroma(image, frame.Input());
            EXPECT_EQ(PixelsNot(image, kBlack), PixelSet{}) << effect << " " << c.z1 << " " << c.z2;
        }
    }
}

// Without depth sizing the size is used as typed: 0 draws nothing.
TEST(Anzeige_Chroma, SizesCrossesByTheAnaglyphBands) {
    struct Case {
        int size;
        double d;
        int width;
        bool by_depth;
    };
    // These are the same bands as in the anaglyph renderer: 4 at 60 gives 5, 4 at 0 gives 3, and
    // 10 at 30 stays 10. With depth sizing off, 4 at -60 stays 4.
    const Case cases[] = {{4, 60, 5, true},  {4, 61, 6, true},  {4, 0, 3, true},
                          {4, -60, 1, true}, {1, -70, 1, true}, {10, 30, 10, true},
                          {0, 0, 0, false},  {4, -60, 4, false}};
    for (const Case& c : cases) {
        RasterSurface image = Surface(40, 40);
        TestFrame frame;
        frame.RadioGroup2 = kChroma;  // no depth's colour is black
        frame.SpinEdit4 = c.size;
        frame.CheckBox3 = c.by_depth;
        PlaceAtDepth(frame, 1, {0, 0, 0}, c.d);
        Anzeige_Chroma(image, frame.Input());
        EXPECT_EQ(PixelsNot(image, kBlack).size(), CrossArea(c.width)) << c.size << " at " << c.d;
    }
}

TEST(Anzeige_Chroma, DrawsViewOneInCopyModeShiftedLikeTheFirstView) {
    RasterSurface image = Surface(8, 8, 0x445566);
    image.SetPenMode(RasterMode::Mask);  // left over: it would hide the cross on black
    TestFrame frame;
    frame.RadioGroup2 = kChroma;
    frame.SpinEdit9 = 1;
    frame.EyeOffset = 40;  // one more pixel left
    frame.Place(1, On8(5, 3), On8(1, 6));
    Anzeige_Chroma(image, frame.Input());
    // View 1 at (5, 3) moves one pixel left for plane 1 and one more for the eye offset, landing
    // at (3, 3) in the depth-0 colour. View 2 at (1, 6) is not drawn.
    EXPECT_EQ(PixelsOf(image, Rgb(0, 255, 32)), ThinCross(3, 3));
    EXPECT_EQ(PixelsOf(image, kBlack).size(), 64u - 3u);
}

// An x of 1e300 in view 1 cannot be rounded under any of the three effects, so each one throws
// instead of drawing.
TEST(Anzeige_Chroma, FaultsWhereACoordinateCannotBeRounded) {
    for (int effect : {kChroma, kPulfrich, kGrau}) {
        RasterSurface image = Surface(8, 8);
        TestFrame frame;
        frame.RadioGroup2 = effect;
        frame.Place(1, {1e300, 0, 0});
        EXPECT_THROW(Anzeige_Chroma(image, frame.Input()), FloatingPointFault) << effect;
    }
}

}  // namespace
}  // namespace kaleidra
