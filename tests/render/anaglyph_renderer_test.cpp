/*
 * Checks the two-colour anaglyph renderer. MakeScreenFrame fits a 320 x 200 area into the surface.
 * Anzeige clears to the background and draws each view as crosses in two passes, whose colours
 * combine by background. PointSize scales crosses by depth, and SetzePunkt draws a single cross.
 * Tests fill a TestFrame with Place(i, view1, view2), render onto a RasterSurface, and compare
 * pixel sets against ThinCross or CrossArea. A size-1 cross covers three pixels: the centre and
 * its left and top neighbours.
 */
#include "render/anaglyph_renderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "core/fp_checks.h"
#include "render/projection.h"
#include "render_fixtures.h"

namespace kaleidra {
namespace {

using testing::CrossArea;
using testing::On8;
using testing::PixelSet;
using testing::PixelsNot;
using testing::PixelsOf;
using testing::Surface;
using testing::TestFrame;
using testing::ThinCross;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kCyan = 0xFFFF00;

// Builds the expected cross after a plane or eye shift by moving each pixel dx columns along its
// row.
PixelSet Shifted(const PixelSet& s, int dx) {
    PixelSet out;
    for (const auto& p : s)
        out.insert({p.first + dx, p.second});
    return out;
}

// The scale is min(w / 320, h / 200), and the centre is (w / 2, h / 2) in integers. For example,
// 649 x 496 gives 649 / 320 = 2.028125, which is less than 2.48, and a centre of (324, 248). A 1 x
// 1 surface gets centre 0 but scale 1/320.
TEST(ScreenFrame, FitsThe320By200AreaKeepingItsAspect) {
    struct Case {
        int w, h;
        int cx, cy;
        double s;
    };
    const Case cases[] = {
        {640, 480, 320, 240, 2.0}, {649, 496, 324, 248, 2.028125}, {320, 200, 160, 100, 1.0},
        {480, 640, 240, 320, 1.5}, {700, 200, 350, 100, 1.0},      {8, 8, 4, 4, 0.025},
        {0, 0, 0, 0, 0.0},         {1, 1, 0, 0, 1.0 / 320},
    };
    for (const Case& c : cases) {
        const ScreenFrame f = MakeScreenFrame(c.w, c.h);
        EXPECT_EQ(f.cx, c.cx) << c.w << "x" << c.h;
        EXPECT_EQ(f.cy, c.cy) << c.w << "x" << c.h;
        EXPECT_EQ(f.s, c.s) << c.w << "x" << c.h;
    }
}

TEST(Anzeige, ProjectsThroughTheScreenFrame) {
    // 649 x 496: (10, 5) lands at Round(324 + 20.28125), Round(248 + 10.140625).
    RasterSurface image = Surface(649, 496, 0x123456);
    TestFrame frame;
    frame.Place(1, {10, 5, 0}, {1e6, 5, 0});  // view 2 far off to the right
    Anzeige(image, frame.Input());
    // The 0x123456 fill is gone and every pixel outside the cross is black, so the surface was
    // cleared before drawing.
    EXPECT_EQ(PixelsNot(image, kBlack), ThinCross(344, 258));
    EXPECT_EQ(PixelsOf(image, kRed), ThinCross(344, 258));
}

TEST(Anzeige, RoundsHalvesToEvenAndKeepsTheLow32BitsOfAFarCoordinate) {
    struct Case {
        double x, y;
        int px, py;
    };
    // On 8 x 8, x / 40 + 4: 4.5, 5.5, 3.5, 2.5; 2^32 pixels to the right is
    // pixel 4 again, 2^33 + 2 below is row 6.
    const Case cases[] = {{20, 0, 4, 4},
                          {60, 0, 6, 4},
                          {-20, 0, 4, 4},
                          {-60, 0, 2, 4},
                          {59, 0, 5, 4},
                          {61, 0, 6, 4},
                          {171798691840.0, 343597383760.0, 4, 6}};
    // 59 and 61 map to 5.475 and 5.525, which round normally to 5 and 6. Only exact halves go to
    // the even pixel.
    for (const Case& c : cases) {
        RasterSurface image = Surface(8, 8);
        TestFrame frame;
        frame.Place(1, {c.x, c.y, 0}, {1e6, 0, 0});  // view 2 off the surface
        Anzeige(image, frame.Input());
        EXPECT_EQ(PixelsOf(image, kRed), ThinCross(c.px, c.py)) << c.x;
    }
}

// Red and cyan overlap white on black and black on white; so do the other pairs.
TEST(Anzeige, MixesTheColourPairsByTheBackground) {
    struct Case {
        int effect;
        Colour first, second;
    };
    const Case cases[] = {
        {0, 0x0000FF, 0xFFFF00},  {1, 0x0000FF, 0xFF0000}, {2, 0x0000FF, 0x00FF00},
        {3, 0xFF00FF, 0x00FF00},  {4, 0x00FF00, 0xFF0000}, {5, 0x00FFFF, 0xFF0000},
        {-1, 0x0000FF, 0xFFFF00}, {6, 0x0000FF, 0xFFFF00}, {9, 0x0000FF, 0xFFFF00},
    };
    for (const Case& c : cases) {
        for (int background : {0, 1}) {
            const bool black = background == 0;
            // View 1 at (4, 4), view 2 at (5, 4): their 1-pixel crosses share (4, 4).
            RasterSurface image = Surface(8, 8, 0x808080);
            TestFrame frame;
            frame.RadioGroup1 = background;
            frame.RadioGroup2 = c.effect;
            frame.Place(1, On8(4, 4), On8(5, 4));
            Anzeige(image, frame.Input());

            // On black, the first colour of the pair is drawn first and the overlap is the OR of
            // the two colours. On white, the order swaps and the overlap is the AND. Effects -1, 6
            // and 9 fall back to the effect 0 pair.
            const Colour pass1 = black ? c.first : c.second;
            const Colour pass2 = black ? c.second : c.first;
            const Colour bare = black ? pass2 : (kWhite & pass2);
            const Colour both = black ? (pass1 | pass2) : (pass1 & pass2);
            const Colour bg = black ? kBlack : kWhite;
            SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " bg " << background);
            EXPECT_EQ(image.Pixel(3, 4), pass1);
            EXPECT_EQ(image.Pixel(4, 3), pass1);
            EXPECT_EQ(image.Pixel(4, 4), both);
            EXPECT_EQ(image.Pixel(5, 4), bare);
            EXPECT_EQ(image.Pixel(5, 3), bare);
            // The two 3-pixel crosses share (4, 4), which leaves 5 drawn pixels. The other 59
            // pixels show the cleared background instead of the grey fill.
            EXPECT_EQ(PixelsOf(image, bg).size(), 64u - 5u);
        }
    }
}

// With depth sizing, the size changes by band: +2 above 60, +1 above 30, 0 above 0, -1 above -30,
// -2 above -60 and -3 below that. Each boundary value falls into the lower band. Results below 1
// become 1, so INT_MAX + 2 wraps negative and comes back as 1. Without depth sizing, the size is
// returned unchanged even when it is 0 or less.
TEST(PointSize, FollowsTheDepthBandsWithThresholdsInTheLowerBand) {
    struct Case {
        int size;
        double d;
        int expected;
    };
    const Case cases[] = {
        {4, 61, 6},  {4, 60, 5},  {4, 31, 5},      {4, 30, 4},       {4, 0.5, 4}, {4, 0, 3},
        {4, -29, 3}, {4, -30, 2}, {4, -59, 2},     {4, -60, 1},      {4, -70, 1}, {1, -70, 1},
        {0, 61, 2},  {-5, 61, 1}, {10, -1e300, 7}, {INT_MAX, 61, 1},  // wraps, then raised
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointSize(c.size, true, c.d), c.expected) << c.size << " at " << c.d;
    }
    for (int size : {-3, 0, 1, 4})
        EXPECT_EQ(PointSize(size, false, 100), size);
}

TEST(Anzeige, SizesEachCrossByItsDepth) {
    struct Case {
        double z1, z2;
        int size;
    };
    // d is the mean of the two depths.
    const Case cases[] = {{60, 60, 5},   {61, 61, 6},   {30, 30, 4},  {0, 0, 3},
                          {-30, -30, 2}, {-60, -60, 1}, {100, 20, 5}, {-40, -80, 1}};
    // For example, (100 + 20) / 2 = 60 falls in the +1 band and gives 5, while (-40 - 80) / 2 =
    // -60 gives 4 - 3 = 1.
    for (const Case& c : cases) {
        RasterSurface image = Surface(32, 32);
        TestFrame frame;
        frame.SpinEdit4 = 4;
        frame.CheckBox3 = true;
        frame.Place(1, {0, 0, c.z1}, {0, 0, c.z2});
        Anzeige(image, frame.Input());
        EXPECT_EQ(PixelsNot(image, kBlack).size(), CrossArea(c.size)) << c.z1 << " " << c.z2;
    }
}

TEST(Anzeige, SizeOneAtDepthMinus70IsRaisedToOnePixel) {
    RasterSurface image = Surface(8, 8);
    TestFrame frame;
    frame.CheckBox3 = true;
    frame.Place(1, {0, 0, -70});
    Anzeige(image, frame.Input());
    // Size 1 minus 3 is -2. The raise to 1 then draws the thin cross instead of nothing.
    EXPECT_EQ(PixelsOf(image, kWhite), ThinCross(4, 4));
}

TEST(Anzeige, SizeBelowOneWithoutDepthSizing) {
    // 0: both strokes have zero length.
    RasterSurface image = Surface(8, 8);
    TestFrame frame;
    frame.SpinEdit4 = 0;
    frame.Place(1, On8(4, 4));
    Anzeige(image, frame.Input());
    EXPECT_EQ(PixelsNot(image, kBlack), PixelSet{});

    // -2: the pen keeps width 1, strokes run from (6, 4) to (2, 4) and from
    // (4, 6) to (4, 2), so they leave out the left and top ends.
    image.SetPenWidth(1);
    frame.SpinEdit4 = -2;
    Anzeige(image, frame.Input());
    EXPECT_EQ(PixelsOf(image, kWhite),
              (PixelSet{{3, 4}, {4, 4}, {5, 4}, {6, 4}, {4, 3}, {4, 5}, {4, 6}}));

    // With a wide pen left over, the exchanged strokes are drawn that wide.
    image.SetPenWidth(3);
    Anzeige(image, frame.Input());
    // The 3 x 3 centre is shared by both bands, which is why 9 is subtracted.
    EXPECT_EQ(PixelsNot(image, kBlack).size(), 15u + 15u - 9u);  // two 5 x 3 bands
}

// A point is left out of both passes when either view's z is 130 or more, or is NaN. Point 2 would
// otherwise land on pixels 5 and 3, so an empty surface shows that it was skipped too.
TEST(Anzeige, DrawsPointsAtOrBehindTheCameraInNeitherPass) {
    struct Case {
        double z1, z2;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {{130, 0},   {0, 130},    {131, 0}, {0, 500},
                          {130, 130}, {1e300, -5}, {nan, 0}};
    for (const Case& c : cases) {
        RasterSurface image = Surface(8, 8);
        TestFrame frame;
        frame.Place(1, {0, 0, c.z1}, {0, 0, c.z2});
        frame.Place(2, {40, 0, c.z1}, {-40, 0, c.z2});
        Anzeige(image, frame.Input());
        EXPECT_EQ(PixelsNot(image, kBlack), PixelSet{}) << c.z1 << " " << c.z2;
    }
    // Just in front of the camera in both views is drawn.
    RasterSurface image = Surface(8, 8);
    TestFrame frame;
    frame.Place(1, {0, 0, 129.5});
    Anzeige(image, frame.Input());
    EXPECT_EQ(PixelsOf(image, kWhite), ThinCross(4, 4));
}

// On this 8 x 8 surface, each SpinEdit9 step moves each view one pixel, and an EyeOffset of 40 at
// scale 0.025 adds one more. A negative plane moves the views the other way.
TEST(Anzeige, PlaneAndEyeShiftsMoveTheViewsApart) {
    struct Case {
        int plane;
        double eye;
        int shift;  // view 1 moves left by it, view 2 right
    };
    const Case cases[] = {{1, 0, 1}, {2, 0, 2}, {-1, 0, -1}, {0, 40, 1}, {1, 40, 2}};
    TestFrame frame;
    frame.Place(1, On8(3, 3), On8(4, 6));
    RasterSurface base = Surface(8, 8);
    Anzeige(base, frame.Input());
    ASSERT_EQ(PixelsOf(base, kRed), ThinCross(3, 3));
    ASSERT_EQ(PixelsOf(base, kCyan), ThinCross(4, 6));
    for (const Case& c : cases) {
        RasterSurface image = Surface(8, 8);
        frame.SpinEdit9 = c.plane;
        frame.EyeOffset = c.eye;
        Anzeige(image, frame.Input());
        EXPECT_EQ(PixelsOf(image, kRed), Shifted(ThinCross(3, 3), -c.shift))
            << c.plane << " " << c.eye;
        EXPECT_EQ(PixelsOf(image, kCyan), Shifted(ThinCross(4, 6), c.shift))
            << c.plane << " " << c.eye;
    }
}

TEST(Anzeige, ClearsThePreviousFrame) {
    RasterSurface image = Surface(8, 8, 0x445566);
    image.SetPenMode(RasterMode::Mask);
    TestFrame frame;
    Anzeige(image, frame.Input());
    // All 64 pixels take the background colour even though the Mask pen mode is still set on the
    // surface.
    EXPECT_EQ(PixelsOf(image, kBlack).size(), 64u);
    frame.RadioGroup1 = 1;
    Anzeige(image, frame.Input());
    EXPECT_EQ(PixelsOf(image, kWhite).size(), 64u);
}

TEST(Anzeige, FaultsWhereACoordinateCannotBeRounded) {
    struct Case {
        Point3D first, second;
        FaultKind kind;
    };
    // The first two cases fault on view 1 and the last on view 2. 1e300 survives the scaling but
    // cannot be rounded to 64 bits, while 1e308 overflows as soon as it is multiplied.
    const Case cases[] = {
        {{1e300, 0, 0}, {0, 0, 0}, FaultKind::InvalidOperation},
        {{0, -1e300, 0}, {0, 0, 0}, FaultKind::InvalidOperation},
        {{1e308, 0, 65}, {0, 0, 65}, FaultKind::Overflow},  // x * f with f = 2
        {{0, 0, 0}, {1e300, 0, 0}, FaultKind::InvalidOperation},
    };
    for (const Case& c : cases) {
        RasterSurface image = Surface(8, 8);
        TestFrame frame;
        frame.Place(1, On8(2, 2));  // drawn in both passes before the fault
        frame.Place(2, c.first, c.second);
        try {
            Anzeige(image, frame.Input());
            ADD_FAILURE() << "no fault for " << c.first.x << " " << c.second.x;
        } catch (const FloatingPointFault& fault) {
            EXPECT_EQ(fault.Kind(), c.kind);
        }
        EXPECT_NE(image.Pixel(2, 2), kBlack);  // what was drawn stays
    }
}

TEST(SetzePunkt, CrossNearTheIntLimitStaysOffTheSurface) {
    // Arms that wrapped round would run across the whole row or column.
    struct Case {
        std::int32_t x, y;
    };
    // Each position sits at or next to an int limit, where adding or subtracting the size passes
    // it, or passes it in the reversed strokes of size -4.
    const Case cases[] = {{INT_MAX - 1, 4}, {INT_MIN + 1, 4}, {4, INT_MAX}, {4, INT_MIN}};
    for (const Case& c : cases) {
        for (int size : {1, 4, -4}) {
            RasterSurface image = Surface(8, 8);
            image.SetPenColour(kWhite);
            TestFrame frame;
            frame.SpinEdit4 = size;
            SetzePunkt(image, frame.Input(), c.x, c.y, 0.0);
            EXPECT_EQ(PixelsNot(image, kBlack), PixelSet{}) << c.x << " " << c.y << " " << size;
        }
    }
}

}  // namespace
}  // namespace kaleidra
