// The renderers as a frame of the scene runs them.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/fp_checks.h"

#include "render_fixtures.h"
#include "support/fakes.h"

namespace kaleidra {
namespace {

using testing::CrossArea;
using testing::PixelsNot;
using testing::SceneRig;

// A scene whose cloud stands still where the test puts it (morph speed 0),
// with the camera already set up and a 320 x 200 area (centre 160, 100,
// scale 1).
struct DrawRig : SceneRig {
    DrawRig() {
        panel.Set(SpinField::SpinEdit5, 0);
        scene.CameraDistance = 130.0;
        scene.Image1.Resize(320, 200);
    }
    void Hold(Point3D p) {
        for (int i = 1; i <= kPointCount; ++i) {
            scene.ShapeSet[i] = p;
            scene.MorphSet[i] = p;
        }
    }
};

// The base of 4 shifts the views apart and the renderer shifts them back: a
// point at depth 0 lands on one pixel in both, and red and cyan make white;
// "Chroma" draws it in the colour of depth 0.
TEST(SceneDrawing, PointsOnTheScreenPlaneMeetInWhiteOrInTheirDepthColour) {
    for (const auto& [effect, colour] :
         {std::pair{kEffectRotCyan, 0xFFFFFFu}, {kEffectChroma, testing::Rgb(0, 255, 32)}}) {
        DrawRig rig;
        rig.panel.Quietly([&] { rig.panel.SelectEffect(effect); });
        rig.Hold({10, -20, 0});
        rig.scene.Modell_Ausgabe();
        ASSERT_EQ(rig.toolkit.error_boxes, 0);
        EXPECT_EQ(rig.scene.EyeOffset, effect == kEffectRotCyan ? 4.0 : 0.0);
        EXPECT_EQ(rig.scene.Image1.Pixel(170, 80), colour) << effect;
        const testing::PixelSet drawn = PixelsNot(rig.scene.Image1, 0x000000);
        EXPECT_EQ(drawn.size(), CrossArea(3)) << "size 4, depth 0";
        for (const auto& [x, y] : drawn)
            EXPECT_EQ(rig.scene.Image1.Pixel(x, y), colour);
    }
}

TEST(SceneDrawing, WackelbildAlternatesEverySixthTickAlsoWhileStopped) {
    DrawRig rig;
    rig.panel.Set(SpinField::SpinEdit1, 0);  // the cloud stands still
    rig.Hold({10, -20, 30});                 // in front: the two views differ
    rig.scene.Modell_Ausgabe();
    rig.toolkit.timer_enabled = true;
    rig.panel.SelectView(kViewWackelbild);
    const testing::PixelSet first = PixelsNot(rig.scene.Image1, 0x000000);
    std::string shown;
    for (int tick = 1; tick <= 18; ++tick) {
        if (tick == 10) {
            rig.scene.StartButtonClick();  // stopped: the cloud freezes, the views go on
            rig.scene.ShapeSet[1] = {0, 0, 0};
            rig.panel.Set(SpinField::SpinEdit5, 1);
        }
        rig.Tick();
        shown += PixelsNot(rig.scene.Image1, 0x000000) == first ? '1' : '2';
    }
    EXPECT_EQ(shown, "111112222221111112");
    EXPECT_EQ(rig.scene.MorphSet[1], (Point3D{10, -20, 30})) << "no morph while stopped";

    bool fail = true;  // a fault while redrawing recovers as a frame's does
    rig.toolkit.on_process_messages = [&] {
        if (std::exchange(fail, false)) throw FloatingPointFault(FaultKind::DivisionByZero);
    };
    for (int tick = 0; tick < 6; ++tick)
        rig.Tick();
    EXPECT_EQ(rig.toolkit.error_boxes, 1);
    EXPECT_TRUE(testing::Recovered(rig));
}

TEST(SceneDrawing, CoordinateThatCannotBeRoundedRunsTheRecovery) {
    DrawRig rig;
    rig.toolkit.timer_enabled = true;
    rig.scene.Image1.SetBrushColour(0x123456);
    rig.scene.Image1.FillRect(0, 0, 320, 200);
    rig.Hold({1e300, 0, 0});
    rig.scene.Modell_Ausgabe();

    EXPECT_EQ(rig.toolkit.error_boxes, 1);
    EXPECT_TRUE(rig.toolkit.timer_enabled);
    EXPECT_EQ(rig.toolkit.caption, "STOP");
    EXPECT_FALSE(rig.scene.Busy);
    EXPECT_EQ(rig.scene.ShapeNo, 1);
    EXPECT_EQ(rig.scene.MorphSet[1], Point3D{});
    EXPECT_EQ(rig.scene.MorphSet[100], Point3D{});
    // The renderer had cleared the area when the fault ended the frame.
    EXPECT_EQ(rig.scene.Image1.Pixel(0, 0), 0x000000u);
    EXPECT_EQ(rig.scene.Image1.Pixel(319, 199), 0x000000u);
}

}  // namespace
}  // namespace kaleidra
