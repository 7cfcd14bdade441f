// The fixed shapes: exact points, extents, coinciding points, and that a fresh
// shape never depends on what the set held before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "shape_test_support.h"

namespace kaleidra {
namespace {

using shapetest::Built;
using shapetest::Show;

// One expected point of a fixed shape, by shape number and 1-based point number; a zero tolerance
// makes the test compare the whole point exactly, any other value each axis with EXPECT_NEAR.
struct ExactPoint {
    int shape;
    int point;
    Point3D expected;
    double tolerance;  // 0: bit for bit
};

// Integer-valued points must come out exactly; computed ones only to the
// last bits of sine, cosine and the products.
const ExactPoint kExactPoints[] = {
    {2, 1, {-40, -40, -40}, 0},
    {2, 5, {40, -40, -40}, 0},
    {2, 6, {-40, -40, -20}, 0},
    {2, 26, {-40, -15, -40}, 0},
    {2, 100, {40, 35, 40}, 0},
    {4, 21, {0, 20, 0}, 1e-12},
    {7, 1, {-50, -50, 0}, 0},
    {7, 51, {-50, -50, 0}, 0},
    {7, 25, {46, -50, 0}, 0},
    {7, 26, {-50, 50, 0}, 0},
    {8, 1, {-50, -50, 0}, 0},
    {8, 2, {-23, -25, 0}, 0},
    {8, 3, {-42, -50, 0}, 0},
    {8, 26, {-25, 25, 0}, 0},
    {8, 51, {-50, -50, 0}, 0},
    {8, 100, {25, 23, 0}, 0},
    {9, 1, {-50, 40, -50}, 0},
    {9, 2, {-23, -40, -25}, 0},
    {9, 51, {-50, 40, -50}, 0},
    {9, 100, {25, -40, 23}, 0},
    {10, 1, {0, -5, 60}, 0},
    {10, 15, {0, 10, 55.43277195067721}, 1e-12},
    {10, 29, {0, 25, 42.42640687119285}, 1e-12},
    {10, 43, {0, 40, 22.96100594190539}, 1e-12},
    {10, 57, {0, 55, 0}, 0},
    {10, 58, {0, -20, 55.43277195067721}, 1e-12},
    {10, 100, {0, -65, 0}, 0},
    {14, 1, {0, 20, -50}, 0},
    {14, 11, {11.755705045849464, 16.18033988749895, -40}, 1e-12},
    {14, 20, {0, 20, -40}, 1e-12},
    {15, 11, {29.38926261462366, 40.45084971874737, -40}, 1e-12},
};

// Every entry builds its shape afresh, so no entry depends on another; SCOPED_TRACE names the
// shape and point of a failing one.
TEST(FixedShapes, EdgePointsLandWhereTheyBelong) {
    for (const ExactPoint& c : kExactPoints) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " point " + std::to_string(c.point));
        const Point3D p = Built(c.shape)[c.point];
        if (c.tolerance == 0) {
            EXPECT_EQ(p, c.expected) << Show(p);
        } else {
            EXPECT_NEAR(p.x, c.expected.x, c.tolerance);
            EXPECT_NEAR(p.y, c.expected.y, c.tolerance);
            EXPECT_NEAR(p.z, c.expected.z, c.tolerance);
        }
    }
}

// Shapes 4, 5 and 6 are checked around three centres: the origin, y = -40 and y = 40. The first 20
// points sit on the centre; each later block of 20 is one ring.
TEST(FixedShapes, ConcentricRingsShareTheirCentre) {
    const Point3D centres[] = {{0, 0, 0}, {0, -40, 0}, {0, 40, 0}};
    for (int shape = 4; shape <= 6; ++shape) {
        const PointSet set = Built(shape);
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(set[k], centres[shape - 4]) << shape << " " << k;
        // Each circle starts again on its second axis: the angle is a whole
        // number of turns, up to what the running sum has gathered by then.
        for (int i = 1; i <= 4; ++i) {
            // Points 21, 41, 61 and 81 start the four rings and lie 20 i along the ring's second
            // axis: 20, 40, 60 and 80, the last matching the extent of 80 listed for these shapes.
            const Point3D& first = set[20 * i + 1];
            EXPECT_NEAR(first.x, 0.0, 1e-10);
            // Shape 4 lies in the x-y plane (its z extent is 0), shapes 5 and 6 in the x-z plane,
            // so the second axis is y for the one and z for the others.
            EXPECT_NEAR(shape == 4 ? first.y : first.z, 20.0 * i, 1e-10);
        }
    }
}

// From n = k - 1, x steps by 20 with n % 5, z with n / 5 % 5, and y picks one of four layers with
// n / 25. For k = 26, n = 25 gives x = -40, z = -40 and y = ys[1] = -15, as kExactPoints lists.
TEST(FixedShapes, LatticeRunsXThenZThenY) {
    const PointSet set = Built(2);
    const double ys[] = {-40, -15, 10, 35};
    for (int k = 1; k <= kPointCount; ++k) {
        const int n = k - 1;
        EXPECT_EQ(set[k], (Point3D{-40.0 + 20 * (n % 5), ys[n / 25], -40.0 + 20 * (n / 5 % 5)}))
            << k;
    }
}

// Odd points lie at y = 40 within half-width 50, even ones at y = -40 within 25; the larger of |x|
// and |z| bounds a point to its square, as point 2 (-23, -40, -25) shows.
TEST(FixedShapes, SquareFrustumAlternatesBetweenItsPlanes) {
    const PointSet set = Built(9);
    for (int k = 1; k <= kPointCount; ++k) {
        const double limit = k % 2 == 1 ? 50 : 25;
        EXPECT_EQ(set[k].y, k % 2 == 1 ? 40 : -40) << k;
        EXPECT_LE(std::max(std::fabs(set[k].x), std::fabs(set[k].z)), limit) << k;
    }
}

// Point 1, (0, 20, -50), starts the first ring at angle 0. Each later ring's first point repeats
// point 2's x and y, (11.7557, 16.1803), which is radius 20 a tenth of a turn on, and its tenth
// point is back at angle 0.
TEST(FixedShapes, TubeRingsAfterTheFirstStartOneStepOn) {
    const PointSet set = Built(14);
    for (int ring = 1; ring <= 9; ++ring) {
        // Point 10 ring + 10 is the ring's "tenth step": back at angle 0.
        const Point3D& p = set[10 * ring + 10];
        EXPECT_NEAR(p.x, 0.0, 1e-12) << ring;
        EXPECT_NEAR(p.y, 20.0, 1e-12) << ring;
        EXPECT_EQ(p.z, -50.0 + 10 * ring);
        EXPECT_NEAR(set[10 * ring + 1].x, set[2].x, 1e-12) << ring;
        EXPECT_NEAR(set[10 * ring + 1].y, set[2].y, 1e-12) << ring;
    }
}

// Here x · y stays near 600: -50 · -12, -10.000004 · -59.999976 and 49.999992 · 12.000002 all come
// to 600 within the quoted places, so y is checked to half a unit of its sixth place.
TEST(FixedShapes, HyperbolaStarUsesTheSixPlaceFactor) {
    const PointSet set = Built(24);
    // a to the last bits; b is quoted to six places.
    EXPECT_NEAR(set[13].x, -10.000004, 1e-12);
    EXPECT_NEAR(set[13].y, -59.999976, 5e-7);
    EXPECT_NEAR(set[13].z, -10.000004, 1e-12);
    EXPECT_NEAR(set[14].x, 13.333329, 1e-12);
    EXPECT_NEAR(set[14].y, 45.000015, 5e-7);
    EXPECT_NEAR(set[14].z, 13.333329, 1e-12);
    EXPECT_EQ(set[1], (Point3D{-50, -12, -50}));
    EXPECT_NEAR(set[25].x, 49.999992, 1e-12);
    EXPECT_NEAR(set[25].y, 12.000002, 5e-7);
    // Points 26–50 mirror points 1–25 in x and z, 51–75 in x only, 76–100 in z only; y is shared.
    // In the first 25, x turns positive after point 13 and keeps |x| at 10 or more.
    for (int i = 1; i <= 25; ++i) {
        const Point3D& p = set[i];
        EXPECT_EQ(set[i + 25], (Point3D{-p.x, p.y, -p.z})) << i;
        EXPECT_EQ(set[i + 50], (Point3D{-p.x, p.y, p.z})) << i;
        EXPECT_EQ(set[i + 75], (Point3D{p.x, p.y, -p.z})) << i;
        EXPECT_EQ(p.x < 0, i <= 13) << i;
        EXPECT_GE(std::fabs(p.x), 10.0) << i;
    }
}

// Shape 19's 10 x 10 grid runs x in the outer loop with steps of 40 / 3: point 2 moves y one step
// on from -60, point 11 moves x instead, and nine steps reach 60 at point 100.
TEST(FixedShapes, GridNumbersOuterLoopFirst) {
    const PointSet set = Built(19);
    EXPECT_EQ(set[1], (Point3D{-60, -60, 0}));
    EXPECT_EQ(set[2].x, -60);
    EXPECT_NEAR(set[2].y, -60 + 40.0 / 3, 1e-12);
    EXPECT_NEAR(set[11].x, -60 + 40.0 / 3, 1e-12);
    EXPECT_EQ(set[11].y, -60);
    EXPECT_EQ(set[100], (Point3D{60, 60, 0}));
    // In shape 19, x is -60 + 40 j / 3 for j = 0..9, and 0 would need j = 4.5.
    for (int shape = 16; shape <= 21; ++shape) {
        const PointSet s = Built(shape);
        for (int k = 1; k <= kPointCount; ++k) {
            EXPECT_NE(s[k].x, 0.0) << shape << " " << k;  // 40u is never 0
        }
    }
}

// Per axis x, y, z: lowest and highest coordinate.
struct Extents {
    int shape;
    double low_high[3][2];
    double tolerance;  // half a unit of the last quoted place
};

// The random shapes 1, 12, 13, 22 and 23 have no entry.
const Extents kExtents[] = {
    {2, {{-40, 40}, {-40, 35}, {-40, 40}}, 0},
    {3, {{-70, 70}, {-70, 70}, {0, 0}}, 0.005},
    {4, {{-80, 80}, {-80, 80}, {0, 0}}, 0.005},
    {5, {{-80, 80}, {-40, -40}, {-80, 80}}, 0.005},
    {6, {{-80, 80}, {40, 40}, {-80, 80}}, 0.005},
    {7, {{-50, 50}, {-50, 50}, {0, 0}}, 0},
    {8, {{-50, 50}, {-50, 50}, {0, 0}}, 0},
    {9, {{-50, 50}, {-40, 40}, {-50, 50}}, 0},
    {10, {{-58.50, 58.50}, {-65, 55}, {-60, 60}}, 0.005},
    {11, {{-70, 69.86}, {-70, 70}, {-69.86, 70}}, 0.005},
    {14, {{-19.02, 19.02}, {-20, 20}, {-50, 40}}, 0.005},
    {15, {{-47.55, 47.55}, {-50, 50}, {-50, 40}}, 0.005},
    {16, {{-60, 60}, {35, 35}, {-60, 60}}, 1e-12},
    {17, {{-60, 60}, {-35.56, 35.56}, {-60, 60}}, 0.005},
    {18, {{-60, 60}, {-35, -35}, {-60, 60}}, 1e-12},
    {19, {{-60, 60}, {-60, 60}, {0, 0}}, 1e-12},
    {20, {{-60, 60}, {-29.28, 28.5}, {-60, 60}}, 0.005},
    {21, {{-60, 60}, {-28.5, 29.28}, {-60, 60}}, 0.005},
    {24, {{-50, 50}, {-59.999976, 45.000015}, {-50, 50}}, 5e-7},
};

// Shape and axis are streamed without a separator, so shape 10 axis 2 reads as 102.
TEST(FixedShapes, ExtentsOfEveryFixedShape) {
    for (const Extents& want : kExtents) {
        const PointSet set = Built(want.shape);
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<double> c;
            for (int k = 1; k <= kPointCount; ++k)
                c.push_back(axis == 0 ? set[k].x : axis == 1 ? set[k].y : set[k].z);
            const auto [low, high] = std::minmax_element(c.begin(), c.end());
            EXPECT_NEAR(*low, want.low_high[axis][0], want.tolerance) << want.shape << axis;
            EXPECT_NEAR(*high, want.low_high[axis][1], want.tolerance) << want.shape << axis;
        }
    }
}

// Groups of point numbers that share one position, each group ascending.
std::vector<std::vector<int>> SharedPositions(const PointSet& set) {
    // Each pair is compared once, a before b; taken keeps a point out of every later group, and a
    // point that matches nothing is dropped as a group of one. For shape 7, set[1] == set[51]
    // yields {{1, 51}}.
    std::vector<std::vector<int>> groups;
    std::vector<bool> taken(kPointCount + 1, false);
    for (int a = 1; a <= kPointCount; ++a) {
        if (taken[a]) continue;
        std::vector<int> group{a};
        for (int b = a + 1; b <= kPointCount; ++b) {
            if (!taken[b] && set[a] == set[b]) {
                group.push_back(b);
                taken[b] = true;
            }
        }
        if (group.size() > 1) groups.push_back(group);
    }
    return groups;
}

// The rings' centre (the origin only in shape 4) and the squares' first
// corner, which they pass again at point 51 and so leave their far corner
// empty; no other point of a fixed shape shares its position.
TEST(FixedShapes, OnlyTheNamedPointsShareAPosition) {
    std::vector<int> centre;
    for (int k = 1; k <= 20; ++k)
        centre.push_back(k);
    const std::vector<std::vector<int>> none;
    const std::vector<std::vector<int>> corner{{1, 51}};
    const std::vector<std::vector<int>> rings{centre};
    // Shape 1 lies below the loop's start and 12, 13, 22 and 23 are skipped, since all five take
    // random draws.
    for (int shape = 2; shape <= 24; ++shape) {
        if (shape == 12 || shape == 13 || shape == 22 || shape == 23) continue;
        const auto& want = (shape >= 4 && shape <= 6)   ? rings
                           : (shape >= 7 && shape <= 9) ? corner
                                                        : none;
        const PointSet set = Built(shape);
        EXPECT_EQ(SharedPositions(set), want) << "shape " << shape;
        for (int k = 1; k <= kPointCount; ++k) {
            // Only shape 4 has its centre at the origin; shapes 5 and 6 have theirs at y = ±40.
            EXPECT_EQ(set[k] == Point3D{}, shape == 4 && k <= 20) << shape << " " << k;
            EXPECT_FALSE((shape == 7 || shape == 8) && (set[k] == Point3D{50, 50, 0})) << k;
        }
    }
}

// Both builds draw from their own FixedRandom at the high end, so they see the same draws; equal
// results show that nothing of the junk reaches the shape. Shapes 13 and 23 scale what the set
// holds and are left out.
TEST(FixedShapes, FreshShapesWriteEveryCoordinate) {
    const PointSet junk = shapetest::AllAt({1e300, -7.25, std::nan("")});
    for (int shape = 1; shape <= 24; ++shape) {
        if (shape == 13 || shape == 23) continue;
        testing::FixedRandom a(testing::FixedRandom::End::High);
        testing::FixedRandom b(testing::FixedRandom::End::High);
        EXPECT_EQ(Built(shape, a, junk), Built(shape, b)) << "shape " << shape;
    }
}

// Numbers outside 1..24 must leave the set as it was and neither draw from nor reseed the source.
TEST(FixedShapes, NumbersOutsideTheTableBuildNothing) {
    const PointSet before = shapetest::Numbered();
    for (int shape : {0, -1, 25, 1000}) {
        testing::FixedRandom random(testing::FixedRandom::End::High);
        EXPECT_EQ(Built(shape, random, before), before) << shape;
        EXPECT_EQ(random.draws, 0);
        EXPECT_EQ(random.reseeds, 0);
    }
}

}  // namespace
}  // namespace kaleidra
