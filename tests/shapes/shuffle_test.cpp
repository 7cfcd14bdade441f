// The point shuffle: one single cycle through all numbers, positions kept.

#include <gtest/gtest.h>

#include <vector>

#include "shape_test_support.h"

namespace kaleidra {
namespace {

using shapetest::Numbered;
using shapetest::NumberOf;
using testing::FixedRandom;

// Always 0 moves every point down one (point 1 to 100), always the top up one.
TEST(Shuffle, SourceAtEitherEndShiftsEveryPointByOne) {
    // Always 0 leaves point k holding number k + 1 and point 100 number 1; always n - 1 gives k -
    // 1, with point 1 holding 100. One formula fits both: k = 1 at the high end gives (0 + 99) %
    // 100 + 1 = 100.
    for (const auto end : {FixedRandom::End::Low, FixedRandom::End::High}) {
        PointSet set = Numbered();
        FixedRandom random(end);
        ShufflePoints(set, random);
        const int shift = end == FixedRandom::End::Low ? 1 : kPointCount - 1;
        for (int k = 1; k <= kPointCount; ++k)
            EXPECT_EQ(NumberOf(set[k]), (k - 1 + shift) % kPointCount + 1) << k;
        EXPECT_EQ(random.draws, kPointCount);
        EXPECT_EQ(random.reseeds, 0);
    }
}

// From k = 100 down to 1 the shuffle asks for a draw with n = k - 1, 99 first and 0 last; the
// empty script makes every draw 0.
TEST(Shuffle, DrawsFromNinetyNineDownToTheEmptyRange) {
    PointSet set = Numbered();
    testing::ScriptedRandom random({});
    ShufflePoints(set, random);
    std::vector<int> want;
    for (int k = kPointCount; k >= 1; --k)
        want.push_back(k - 1);
    EXPECT_EQ(random.requested, want);
    EXPECT_EQ(random.reseeds, 0);
}

TEST(Shuffle, ScriptedDrawsPickTheSwapPartner) {
    // k = 100 swaps with 1 + 41, then every draw is 0: k = 99, 98, ... swap with 1.
    PointSet set = Numbered();
    testing::ScriptedRandom random({41});
    ShufflePoints(set, random);
    EXPECT_EQ(NumberOf(set[100]), 42);
    EXPECT_EQ(NumberOf(set[99]), 1);
    EXPECT_EQ(NumberOf(set[98]), 99);
    EXPECT_EQ(NumberOf(set[43]), 44);
    EXPECT_EQ(NumberOf(set[42]), 43);  // k = 42 took back what point 1 held
    EXPECT_EQ(NumberOf(set[41]), 100);
    EXPECT_EQ(NumberOf(set[1]), 2);
}

// Following k to the number point k holds must visit all 100 numbers before returning to 1; a
// single cycle of full length also rules out any point keeping its own number, which the loop
// above checks on its own.
TEST(Shuffle, RealSourceMakesOneCycleWithNoFixedPointAndKeepsThePositions) {
    ClockRandomSource random;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const PointSet before = Numbered();
        PointSet set = before;
        ShufflePoints(set, random);
        EXPECT_EQ(shapetest::SortedPositions(set), shapetest::SortedPositions(before));
        for (int k = 1; k <= kPointCount; ++k)
            ASSERT_NE(NumberOf(set[k]), k);
        std::vector<bool> seen(kPointCount + 1, false);
        int length = 0;
        int k = 1;
        do {
            ASSERT_FALSE(seen[k]);
            seen[k] = true;
            ++length;
            k = NumberOf(set[k]);
        } while (k != 1);
        EXPECT_EQ(length, kPointCount);
    }
}

// The shuffled globe differs in order from shape 10 as built, yet holds the same positions.
TEST(Shuffle, KeepsTheShapeOfARealShape) {
    ClockRandomSource random;
    PointSet globe;
    BuildShape(10, globe, random);
    PointSet set = globe;
    ShufflePoints(set, random);
    EXPECT_NE(set, globe);
    EXPECT_EQ(shapetest::SortedPositions(set), shapetest::SortedPositions(globe));
}

}  // namespace
}  // namespace kaleidra
