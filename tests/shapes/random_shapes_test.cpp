// The random shapes, the two scalings, their draws and their reseeds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/fp_checks.h"
#include "shape_test_support.h"

namespace kaleidra {
namespace {

using shapetest::AllAt;
using shapetest::Built;
using testing::FixedRandom;
using testing::ScriptedRandom;

// Sphere-shell points whose three direction draws are equal land on the diagonal at radius 80 with
// this value on each axis: 3 · 46.188² ≈ 6400 = 80².
constexpr double kSphereCorner = 46.18802153517006;  // 80 / sqrt(3)

// What one end of FixedRandom yields in shapes 1, 12 and 22 on every axis, and the factor by which
// shape 13 grows and shape 23 shrinks.
struct EndCase {
    FixedRandom::End end;
    double cube, corner, sphere, grow, shrink;
};

// Low draws 0 everywhere: shape 1 gives 0 - 55 = -55, shape 12 gives 0 - 20 = -20, pushed out by
// 25 to -45. High draws n - 1: 109 - 55 = 54 and 39 - 20 + 25 = 44.
const EndCase kEnds[] = {
    {FixedRandom::End::Low, -55, -45, -kSphereCorner, 1.3, 1.5},
    {FixedRandom::End::High, 54, 44, kSphereCorner, 1.48, 3.3},
};

// Grows pass by = 1 and shrinks times = 1; EXPECT_DOUBLE_EQ allows four units in the last place.
void ExpectScaled(const Point3D& got, const Point3D& p, double times, double by) {
    EXPECT_DOUBLE_EQ(got.x, p.x * times / by);
    EXPECT_DOUBLE_EQ(got.y, p.y * times / by);
    EXPECT_DOUBLE_EQ(got.z, p.z * times / by);
}

TEST(RandomShapes, SourceAtEitherEndOfItsRange) {
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(c.end == FixedRandom::End::Low ? "always 0" : "always n - 1");
        FixedRandom random(c.end);
        const PointSet cube = Built(1, random);
        const PointSet corner = Built(12, random);
        const PointSet sphere = Built(22, random);
        for (int k = 1; k <= kPointCount; ++k) {
            EXPECT_EQ(cube[k], (Point3D{c.cube, c.cube, c.cube})) << k;
            EXPECT_EQ(corner[k], (Point3D{c.corner, c.corner, c.corner})) << k;
            EXPECT_NEAR(sphere[k].x, c.sphere, 1e-12) << k;
            EXPECT_NEAR(sphere[k].y, c.sphere, 1e-12) << k;
            EXPECT_NEAR(sphere[k].z, c.sphere, 1e-12) << k;
        }
        const PointSet lattice = Built(2);
        const PointSet grown = Built(13, random, lattice);
        const PointSet shrunk = Built(23, random, lattice);
        for (int k = 1; k <= kPointCount; ++k) {
            ExpectScaled(grown[k], lattice[k], c.grow, 1.0);
            ExpectScaled(shrunk[k], lattice[k], 1.0, c.shrink);
        }
        // The low end's factors are exact.
        if (c.end == FixedRandom::End::Low) {
            EXPECT_EQ(grown[100], (Point3D{40 * 1.3, 35 * 1.3, 40 * 1.3}));
            EXPECT_EQ(shrunk[100], (Point3D{40 / 1.5, 35 / 1.5, 40 / 1.5}));
        }
    }
}

// Shape 1 draws from 110 values less 55, shape 12 from 40 values less 20 before its push of 25
// away from zero.
struct DrawCase {
    int shape;
    int range;   // n of every draw
    int offset;  // what a draw has subtracted from it
};

// Each point takes three draws in the order x, y, z, stored one by one.
TEST(RandomShapes, DrawsComeInTheOrderXYZ) {
    // (7 i + 3) % range gives 300 varied draws inside the range, so a mix-up of axes or points
    // would show.
    for (const DrawCase& c : {DrawCase{1, 110, 55}, DrawCase{12, 40, 20}}) {
        SCOPED_TRACE("shape " + std::to_string(c.shape));
        std::vector<int> script;
        for (int i = 0; i < 3 * kPointCount; ++i)
            script.push_back((7 * i + 3) % c.range);
        ScriptedRandom random(script);
        const PointSet set = Built(c.shape, random);
        EXPECT_EQ(random.requested, std::vector<int>(3 * kPointCount, c.range));
        for (int k = 1; k <= kPointCount; ++k) {
            const double raw[] = {double(script[3 * (k - 1)] - c.offset),
                                  double(script[3 * (k - 1) + 1] - c.offset),
                                  double(script[3 * (k - 1) + 2] - c.offset)};
            double want[3];
            for (int a = 0; a < 3; ++a) {
                // Shape 12 moves a raw value 25 away from zero, counting 0 as positive: script
                // value 3 gives -17 and then -42, value 27 gives 7 and then 32.
                want[a] = c.shape == 1 ? raw[a] : raw[a] < 0 ? raw[a] - 25 : raw[a] + 25;
            }
            EXPECT_EQ(set[k], (Point3D{want[0], want[1], want[2]})) << k;
        }
    }
}

// Each draw less 40 is one component of the direction, scaled to radius 80: 41, 40, 40 is (1, 0,
// 0) and becomes (80, 0, 0). The script covers three points; every later draw is 0.
TEST(RandomShapes, SphereShellDrawsDxDyDzPerPoint) {
    ScriptedRandom random({41, 40, 40, 40, 42, 40, 40, 40, 44});
    const PointSet set = Built(22, random);
    EXPECT_EQ(random.requested, std::vector<int>(3 * kPointCount, 80));
    EXPECT_EQ(set[1], (Point3D{80, 0, 0}));
    EXPECT_EQ(set[2], (Point3D{0, 80, 0}));
    EXPECT_EQ(set[3], (Point3D{0, 0, 80}));
}

// Over many builds of the real source: whole coordinates from `low` to `high`,
// none inside the open band (band_low, band_high) of the middle.
struct RangeCase {
    int shape;
    int low;
    int high;
    int band_low;
    int band_high;
};

// Over 200 builds the real source must reach both ends, give whole numbers only and never fall
// strictly inside the band; shape 12's band (-26, 25) holds exactly what its push of 25 skips, -25
// to 24, while shape 1's band (0, 0) is empty.
TEST(RandomShapes, RandomCubeAndCornerBlocksReachTheirEndsAndLeaveTheirBandEmpty) {
    for (const RangeCase& r : {RangeCase{1, -55, 54, 0, 0}, RangeCase{12, -45, 44, -26, 25}}) {
        ClockRandomSource random;
        double low = 0;
        double high = 0;
        for (int build = 0; build < 200; ++build) {
            const PointSet set = Built(r.shape, random);
            for (int k = 1; k <= kPointCount; ++k) {
                for (double c : {set[k].x, set[k].y, set[k].z}) {
                    ASSERT_FALSE(c > r.band_low && c < r.band_high) << c << " in shape " << r.shape;
                    ASSERT_EQ(c, std::floor(c));
                    low = std::min(low, c);
                    high = std::max(high, c);
                }
            }
        }
        EXPECT_EQ(low, r.low) << r.shape;
        EXPECT_EQ(high, r.high) << r.shape;
    }
}

double Radius(const Point3D& p) {
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

TEST(RandomShapes, SphereShellLiesOnRadiusEighty) {
    ClockRandomSource random;
    for (int build = 0; build < 50; ++build) {
        const PointSet set = Built(22, random);
        for (int k = 1; k <= kPointCount; ++k) {
            ASSERT_NEAR(Radius(set[k]), 80.0, 1e-12) << k;
            ASSERT_LE(std::max({std::fabs(set[k].x), std::fabs(set[k].y), std::fabs(set[k].z)}),
                      80.0);
        }
    }
}

// Three draws of 40 are no direction; that point draws again, in the same
// order, until it has one, and every other draw stays where it was.
TEST(RandomShapes, SphereShellDrawsAgainForTheZeroDirection) {
    // Point 1 needs three tries and point 3 two, so 9 draws come beyond three per point; after the
    // script every point draws 0, 0, 0 and lands on the negative diagonal, as point 4 shows.
    ScriptedRandom random({40, 40, 40, 40, 40, 40, 41, 40, 40,  // point 1: twice no direction
                           0, 0, 0,                             // point 2
                           40, 40, 40, 40, 40, 48});            // point 3: once no direction
    PointSet set;
    ASSERT_NO_THROW(BuildShape(22, set, random));
    EXPECT_EQ(random.requested, std::vector<int>(3 * kPointCount + 9, 80));
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(set[1], (Point3D{80, 0, 0}));
    EXPECT_NEAR(set[2].x, -kSphereCorner, 1e-12);
    EXPECT_EQ(set[3], (Point3D{0, 0, 80}));
    EXPECT_NEAR(set[4].y, -kSphereCorner, 1e-12);
    for (int k = 1; k <= kPointCount; ++k)
        EXPECT_NEAR(Radius(set[k]), 80.0, 1e-12) << k;
}

// Consecutive grows multiply: two high-end draws give 1.48², and the draws 0 then 9 give 1.3 then
// 1.48, each grow asking for one draw among 10 values.
TEST(RandomShapes, GrowTwiceMultipliesTheFactors) {
    const PointSet lattice = Built(2);
    FixedRandom high(FixedRandom::End::High);
    PointSet set = lattice;
    BuildShape(13, set, high);
    BuildShape(13, set, high);
    for (int k = 1; k <= kPointCount; ++k) {
        EXPECT_DOUBLE_EQ(set[k].x, lattice[k].x * 1.48 * 1.48) << k;
        EXPECT_DOUBLE_EQ(set[k].z, lattice[k].z * 1.48 * 1.48) << k;
    }
    ScriptedRandom mixed({0, 9});
    set = lattice;
    BuildShape(13, set, mixed);
    BuildShape(13, set, mixed);
    EXPECT_DOUBLE_EQ(set[100].y, 35 * 1.3 * 1.48);
    EXPECT_EQ(mixed.requested, (std::vector<int>{10, 10}));
}

// Draw 4 grows by 1.38 and shrinks by 2.3; Numbered gives point k x = k and z = 1000 + k, so each
// scaled value shows the point kept its number.
TEST(RandomShapes, ScalingsKeepTheNumbering) {
    const PointSet before = shapetest::Numbered();
    ScriptedRandom random({4, 4});
    const PointSet grown = Built(13, random, before);
    const PointSet shrunk = Built(23, random, before);
    for (int k = 1; k <= kPointCount; ++k) {
        EXPECT_DOUBLE_EQ(grown[k].x, k * 1.38) << k;
        EXPECT_DOUBLE_EQ(shrunk[k].z, (1000.0 + k) / 2.3) << k;
    }
}

TEST(RandomShapes, RepeatedGrowsOverflowIntoAFaultShrinksNever) {
    // 1e308 survives two grows by 1.3 (1.69e308 is still finite); the third
    // passes the largest double and must fault rather than yield infinity.
    PointSet set = AllAt({1e308, -1e308, 1e308});
    FixedRandom random(FixedRandom::End::Low);
    ASSERT_NO_THROW(BuildShape(13, set, random));
    ASSERT_NO_THROW(BuildShape(13, set, random));
    EXPECT_DOUBLE_EQ(set[100].y, -1.69e308);
    try {
        BuildShape(13, set, random);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.Kind(), FaultKind::Overflow);
    }
    // 5e-324 is the smallest positive double, so the shrink divides the least value there is and
    // still must not fault.
    set = AllAt({1e308, -1e308, 5e-324});
    EXPECT_NO_THROW(BuildShape(23, set, random));
    EXPECT_DOUBLE_EQ(set[1].x, 1e308 / 1.5);
}

// In the log 'S' marks a reseed and 'd' a draw: shapes 1 and 12 reseed once, then draw three times
// per point; the shell draws as often without reseeding; each scaling draws once; every other
// number, 0 and 25 included, leaves the log empty. The shuffle draws once per point.
TEST(RandomShapes, OnlyShapesOneAndTwelveReseed) {
    for (int shape = 0; shape <= 25; ++shape) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        FixedRandom random(FixedRandom::End::High);  // never the shell's zero direction
        PointSet set = Built(2);
        BuildShape(shape, set, random);
        std::string want;
        if (shape == 1 || shape == 12) want = "S" + std::string(3 * kPointCount, 'd');
        if (shape == 22) want = std::string(3 * kPointCount, 'd');
        if (shape == 13 || shape == 23) want = "d";
        EXPECT_EQ(random.log, want);
    }
    FixedRandom random;
    PointSet set = Built(2);
    ShufflePoints(set, random);
    EXPECT_EQ(random.log, std::string(kPointCount, 'd'));
}

}  // namespace
}  // namespace kaleidra
