/*
 * Runs frames of a fake scene through Modell_Ausgabe and checks the stereo camera they produce:
 * the camera distance, the eye offset, the toe-in angle, and the two view sets turned from
 * MorphSet about x, y and z. Each test places the points with Hold, changes panel fields or
 * angles, and then calls Frame. A bare SceneRig starts with distance 0, and the first frame treats
 * that as start-up. Panel changes that run a handler frame are counted in handler_frames. Faulting
 * frames are checked for the error box, the restored defaults and the values left unwritten.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/matrix4x4.h"
#include "support/fakes.h"

namespace kaleidra {
namespace {

using testing::SceneRig;

// A scene whose cloud stands still where a test puts it (morph speed 0) and
// whose camera is already set up, so frames run without the start-up reset.
struct CameraRig : SceneRig {
    // Any non-zero distance works here, because each frame recomputes it from the panel, as the
    // tests that expect 130 show.
    CameraRig() {
        panel.Set(SpinField::SpinEdit5, 0);
        scene.CameraDistance = 1.0;
    }
    // Points are numbered from 1, so checks on points 1, 49 or 100 all see the same input unless a
    // test overrides one of them.
    void Hold(Point3D p) {
        for (int i = 1; i <= kPointCount; ++i)
            scene.MorphSet[i] = p;
    }
    void Direkt() { panel.ChooseDirekt(true); }
    void Frame() { scene.Modell_Ausgabe(); }
};

void ExpectPoint(const Point3D& got, double x, double y, double z, double tol) {
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

TEST(StereoCamera, DefaultParallelShiftsTheViewsByTheBase) {
    CameraRig rig;
    rig.scene.ToeInAngle = 7.5;
    rig.Hold({1, 2, 3});
    rig.Frame();
    EXPECT_EQ(rig.scene.CameraDistance, 130.0);
    EXPECT_EQ(rig.scene.EyeOffset, 4.0);
    EXPECT_EQ(rig.scene.ToeInAngle, 7.5);  // not written in "parallel"
    EXPECT_EQ(rig.scene.View1Set[1], (Point3D{5, 2, 3}));
    EXPECT_EQ(rig.scene.View2Set[1], (Point3D{-3, 2, 3}));
    EXPECT_EQ(rig.scene.View1Set[100], (Point3D{5, 2, 3}));
    EXPECT_EQ(rig.scene.View2Set[100], (Point3D{-3, 2, 3}));
    EXPECT_EQ(rig.toolkit.error_boxes, 0);
}

TEST(StereoCamera, DirektTurnsBothViewsTowardTheCentre) {
    CameraRig rig;
    rig.Direkt();
    rig.Hold({0, 0, 10});
    rig.Frame();
    EXPECT_NEAR(rig.scene.ToeInAngle, 1.762391, 1e-6);
    EXPECT_EQ(rig.scene.CameraDistance, std::sqrt(16916.0));
    EXPECT_NEAR(rig.scene.CameraDistance, 130.061524, 1e-6);
    EXPECT_EQ(rig.scene.EyeOffset, 0.0);
    ExpectPoint(rig.scene.View1Set[1], 0.307547, 0, 9.995270, 1e-6);
    ExpectPoint(rig.scene.View2Set[1], -0.307547, 0, 9.995270, 1e-6);

    // The toe-in is folded into the y turn: AngleY 30 gives 30 -/+ toe-in.
    rig.scene.AngleY = 30;
    rig.Frame();
    // A y turn by a takes (0, 0, z) to (-z sin a, 0, z cos a), with a in radians.
    const double a1 = ((30 - rig.scene.ToeInAngle) / 180) * kPi;
    const double a2 = ((30 + rig.scene.ToeInAngle) / 180) * kPi;
    ExpectPoint(rig.scene.View1Set[1], -10 * std::sin(a1), 0, 10 * std::cos(a1), 1e-12);
    ExpectPoint(rig.scene.View2Set[1], -10 * std::sin(a2), 0, 10 * std::cos(a2), 1e-12);
}

// Selecting effect 6 removes the eye shift, so both views show the bare turns. Turning y first
// takes (1, 0, 0) to (0, 0, 1), and then x takes it to (0, -1, 0). Turning x first would leave the
// point on the x axis and end at (0, 0, 1).
TEST(StereoCamera, TurnsRunAboutYThenZThenX) {
    CameraRig rig;
    rig.panel.Quietly([&] { rig.panel.SelectEffect(6); });  // no shift
    rig.Hold({1, 0, 0});
    rig.scene.AngleX = 90;
    rig.scene.AngleY = 90;
    rig.Frame();
    ExpectPoint(rig.scene.View1Set[1], 0, -1, 0, 1e-15);
    ExpectPoint(rig.scene.View2Set[1], 0, -1, 0, 1e-15);

    // With y at 0, a z turn takes (1, 0, 0) to (0, 1, 0) and x then takes it to (0, 0, 1). Turning
    // x before z would give (0, 1, 0) instead.
    rig.scene.AngleY = 0;
    rig.scene.AngleZ = 90;
    rig.Frame();
    ExpectPoint(rig.scene.View1Set[1], 0, 0, 1, 1e-15);
}

// Effects 6 to 8 make the two views identical in both modes. The eye offset and the preset toe-in
// of 3 are zeroed. The distance still follows the mode: 130 in parallel and sqrt(16916) in direkt.
TEST(StereoCamera, DepthColourEffectsMakeBothViewsEqual) {
    for (bool parallel : {true, false}) {
        for (int effect = 6; effect <= 8; ++effect) {
            CameraRig rig;
            rig.panel.ChooseDirekt(!parallel);
            rig.panel.Quietly([&] { rig.panel.SelectEffect(effect); });
            rig.scene.ToeInAngle = 3.0;
            rig.Hold({7, -2, 5});
            rig.scene.AngleX = -20;
            rig.scene.AngleY = 45;
            rig.scene.AngleZ = 10;
            rig.Frame();
            EXPECT_EQ(rig.scene.View1Set, rig.scene.View2Set) << effect << parallel;
            EXPECT_EQ(rig.scene.EyeOffset, 0.0);
            EXPECT_EQ(rig.scene.ToeInAngle, 0.0);
            EXPECT_EQ(rig.scene.CameraDistance, parallel ? 130.0 : std::sqrt(16916.0));
        }
    }
}

// SpinEdit3 is the base. At 0, direkt mode has nothing to turn, so the toe-in is 0 and the
// distance is the plain 130. SpinEdit8 at -20 gives 130 - 200 = -70, and direkt reports
// sqrt((-70)^2 + 0^2) = 70.
TEST(StereoCamera, BaseZeroAndNegativeBase) {
    CameraRig rig;
    rig.Direkt();
    rig.panel.Set(SpinField::SpinEdit3, 0);
    rig.Hold({1, 2, 3});
    rig.Frame();
    EXPECT_EQ(rig.scene.ToeInAngle, 0.0);
    EXPECT_EQ(rig.scene.CameraDistance, 130.0);
    EXPECT_EQ(rig.scene.View1Set, rig.scene.View2Set);
    rig.panel.Set(SpinField::SpinEdit8, -20);
    rig.Frame();
    EXPECT_EQ(rig.scene.CameraDistance, 70.0);  // |d|

    // A negative base changes sides; nothing is clamped.
    rig.panel.Set(SpinField::SpinEdit8, 0);
    // Base -4 mirrors base 4. Direkt gives a toe-in of -1.7624. Parallel gives an eye offset of
    // -4, which moves view 1 to x = -4 and view 2 to x = +4.
    rig.panel.Set(SpinField::SpinEdit3, -4);
    rig.Hold({0, 0, 10});
    rig.Frame();
    EXPECT_NEAR(rig.scene.ToeInAngle, -1.762391, 1e-6);
    ExpectPoint(rig.scene.View1Set[1], -0.307547, 0, 9.995270, 1e-6);
    rig.panel.ChooseDirekt(false);
    rig.Frame();
    EXPECT_EQ(rig.scene.EyeOffset, -4.0);
    EXPECT_EQ(rig.scene.View1Set[1], (Point3D{-4, 0, 10}));
    EXPECT_EQ(rig.scene.View2Set[1], (Point3D{4, 0, 10}));
}

// The parallel distance is 130 + 10 * position and keeps its sign. Direkt gives sqrt(distance^2 +
// 16) and a toe-in of atan(4 / distance), which is negative behind the origin. For example, -20
// gives -70, then 70.114, then -3.27 degrees.
TEST(StereoCamera, CameraPositionSetsTheDistance) {
    struct Case {
        int position;
        double parallel, direkt, toe_in;  // distance, distance, degrees
    };
    for (const Case c :
         {Case{-10, 30, 30.265491901, 7.594643369}, Case{10, 230, 230.034779979, 0.996347897},
          Case{-20, -70, 70.114192572, -3.270487923}}) {
        CameraRig rig;
        rig.panel.Set(SpinField::SpinEdit8, c.position);
        rig.Frame();
        EXPECT_EQ(rig.scene.CameraDistance, c.parallel) << c.position;
        rig.Direkt();
        rig.Frame();
        EXPECT_NEAR(rig.scene.CameraDistance, c.direkt, 1e-9) << c.position;
        EXPECT_NEAR(rig.scene.ToeInAngle, c.toe_in, 1e-9) << c.position;
    }
}

// 10 * INT_MIN is -21474836480, which is exactly -5 * 2^32. Its low 32 bits are therefore 0, so
// the second frame comes back to 130.
TEST(StereoCamera, TypedPositionsFarOutOfRangeWrapInThirtyTwoBits) {
    CameraRig rig;
    rig.panel.Set(SpinField::SpinEdit8, std::numeric_limits<int>::max());
    rig.Frame();
    EXPECT_EQ(rig.scene.CameraDistance, 120.0);  // 21474836600 mod 2^32
    rig.panel.Set(SpinField::SpinEdit8, std::numeric_limits<int>::min());
    rig.Frame();
    EXPECT_EQ(rig.scene.CameraDistance, 130.0);
}

// A zero distance marks the first frame. It restores the panel defaults and zeroes all three
// angles, yet the points are still turned by the x and z angles of 90, and not by y.
TEST(StereoCamera, FirstFrameResetsTheAnglesButKeepsItsXAndZTurns) {
    SceneRig rig;  // CameraDistance 0, as at start
    rig.panel.Set(SpinField::SpinEdit5, 0);
    for (int i = 1; i <= kPointCount; ++i)
        rig.scene.MorphSet[i] = {1, 1, 0};
    rig.scene.AngleX = 90;
    rig.scene.AngleY = 90;
    rig.scene.AngleZ = 90;
    rig.scene.Modell_Ausgabe();
    EXPECT_EQ(rig.panel.Value(SpinField::SpinEdit5), 1) << "the defaults came back";
    EXPECT_EQ(rig.toolkit.error_boxes, 0);
    EXPECT_EQ(rig.scene.AngleX, 0);
    EXPECT_EQ(rig.scene.AngleY, 0);
    EXPECT_EQ(rig.scene.AngleZ, 0);
    EXPECT_EQ(rig.scene.CameraDistance, 130.0);
    // z then x by 90 (y by 0): (1, 1, 0) -> (-1, 0, 1), then shifted by 4.
    ExpectPoint(rig.scene.View1Set[1], 3, 0, 1, 1e-15);
    ExpectPoint(rig.scene.View2Set[1], -5, 0, 1, 1e-15);
    rig.panel.Set(SpinField::SpinEdit5, 0);
    rig.scene.Modell_Ausgabe();
    EXPECT_EQ(rig.panel.Value(SpinField::SpinEdit5), 0) << "once set up, no further reset";
}

// The reset overwrites base 7 and position 5, which would otherwise give a distance of 180. The
// frame therefore ends with the default 130 and 4.
TEST(StereoCamera, SettingsAreReadOnlyAfterTheResetAndItsNestedFrames) {
    SceneRig rig;
    rig.panel.Set(SpinField::SpinEdit3, 7);
    rig.panel.Set(SpinField::SpinEdit8, 5);
    rig.scene.Modell_Ausgabe();
    // The base change runs a nested frame, which finds the 0 and resets too.
    EXPECT_EQ(rig.panel.handler_frames, 1);
    EXPECT_EQ(rig.scene.CameraDistance, 130.0);
    EXPECT_EQ(rig.scene.EyeOffset, 4.0);
    EXPECT_EQ(rig.toolkit.error_boxes, 0);
}

// Position -13 gives a distance of 130 - 130 = 0, which direkt mode divides by. The fault shows
// one STOP error box and leaves the timer enabled. It then restores RadioButton1, position 0, base
// 4 and the cloud at the origin.
TEST(StereoCamera, PositionMinus13InDirektFaultsAndRecovers) {
    for (int base : {4, 0}) {  // x / 0, and 0 / 0
        CameraRig rig;
        rig.toolkit.timer_enabled = true;
        rig.Direkt();
        rig.panel.Set(SpinField::SpinEdit8, -13);
        rig.panel.Set(SpinField::SpinEdit3, base);
        rig.scene.ToeInAngle = 2.5;
        rig.Hold({1, 2, 3});
        rig.scene.View1Set[1] = {-9, -9, -9};
        rig.Frame();
        EXPECT_EQ(rig.toolkit.error_boxes, 1) << base;
        EXPECT_EQ(rig.toolkit.caption, "STOP");
        EXPECT_TRUE(rig.toolkit.timer_enabled);
        EXPECT_TRUE(rig.panel.RadioButton1());
        EXPECT_EQ(rig.panel.Value(SpinField::SpinEdit8), 0);
        EXPECT_EQ(rig.panel.Value(SpinField::SpinEdit3), 4);
        EXPECT_EQ(rig.scene.MorphSet[1], (Point3D{0, 0, 0}));
        if (base == 4) {
            // Nothing ran after the division: no products, toe-in untouched.
            EXPECT_EQ(rig.scene.CameraDistance, 0.0);
            EXPECT_EQ(rig.scene.EyeOffset, 4.0);
            EXPECT_EQ(rig.scene.ToeInAngle, 2.5);
            EXPECT_EQ(rig.scene.View1Set[1], (Point3D{-9, -9, -9}));
            // The fault left the distance at 0, so the next frame is a start-up frame. It resets
            // the panel, which clears CheckBox2, raises no second box, and sets the distance to
            // 130.
            rig.panel.Set(CheckField::CheckBox2, true);
            rig.Frame();
            EXPECT_FALSE(rig.panel.Checked(CheckField::CheckBox2)) << "the silent reset";
            EXPECT_EQ(rig.toolkit.error_boxes, 1);
            EXPECT_EQ(rig.scene.CameraDistance, 130.0);
        } else {
            // Restoring the base ran a frame, which set the camera up afresh.
            EXPECT_EQ(rig.panel.handler_frames, 1);
            EXPECT_EQ(rig.scene.CameraDistance, 130.0);
        }
    }
}

// Parallel mode does not divide by the zero distance, so the frame completes with shifted views
// and no error box. The 0 it leaves makes the following frame restore every default.
TEST(StereoCamera, PositionMinus13InParallelRunsOnAndResetsNextFrame) {
    CameraRig rig;
    rig.panel.Set(SpinField::SpinEdit8, -13);
    rig.Hold({1, 2, 3});
    rig.Frame();
    EXPECT_EQ(rig.toolkit.error_boxes, 0);
    EXPECT_EQ(rig.scene.CameraDistance, 0.0);
    EXPECT_EQ(rig.scene.View1Set[1], (Point3D{5, 2, 3}));
    EXPECT_EQ(rig.panel.Value(SpinField::SpinEdit8), -13) << "no reset yet";
    rig.Frame();
    EXPECT_EQ(rig.toolkit.error_boxes, 0);
    EXPECT_TRUE(testing::AtDefaults(rig.panel));
    EXPECT_EQ(rig.scene.CameraDistance, 130.0);
}

// A 45 degree z turn of (1.7e308, -1.7e308) gives x = 1.7e308 * √2 ≈ 2.4e308, which is past
// DBL_MAX, so point 50 faults. The handling zeroes the angle, sets SpinEdit5 back to 1 and moves
// point 50 to the origin.
TEST(StereoCamera, OverflowInAPointProductEndsTheFrameThere) {
    CameraRig rig;
    rig.toolkit.timer_enabled = true;
    rig.Hold({1, 0, 0});
    rig.scene.MorphSet[50] = {1.7e308, -1.7e308, 0};  // turned by 45, x exceeds the range
    rig.scene.View1Set[50] = {-9, -9, -9};
    rig.scene.AngleZ = 45;
    rig.Frame();
    EXPECT_EQ(rig.toolkit.error_boxes, 1);
    EXPECT_TRUE(rig.toolkit.timer_enabled);
    EXPECT_EQ(rig.scene.AngleZ, 0);
    EXPECT_EQ(rig.panel.Value(SpinField::SpinEdit5), 1);
    EXPECT_EQ(rig.scene.MorphSet[50], (Point3D{0, 0, 0}));
    // Points before it were carried, the faulting one was not.
    ExpectPoint(rig.scene.View1Set[49], std::sqrt(0.5) + 4, std::sqrt(0.5), 0, 1e-15);
    EXPECT_EQ(rig.scene.View1Set[50], (Point3D{-9, -9, -9}));
}

}  // namespace
}  // namespace kaleidra
