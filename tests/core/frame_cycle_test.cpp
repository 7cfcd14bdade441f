/*
 * Tests the scene's timer tick and frame cycle on a SceneRig of fakes. A tick adds the
 * shape-change speed to SwitchCounter, turns the angles by the rotation speeds and, once a change
 * is due or asked for, picks the next shape. A frame (Modell_Ausgabe) morphs the cloud and calls
 * the toolkit's message processing once. Busy keeps a tick that arrives during a frame from
 * running a frame of its own. The fakes' on_process_messages hook lets a test run nested ticks or
 * frames, or throw a FloatingPointFault, in the middle of a frame, and the error-box hook watches
 * how the scene recovers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/fp_checks.h"
#include "support/fakes.h"

namespace kaleidra {
namespace {

using testing::FixedRandom;
using testing::SceneRig;

// Ticks that only do the tick's own arithmetic: with Busy set, no frame runs.
void TickWithoutFrames(SceneRig& rig, int ticks) {
    rig.scene.Busy = true;
    for (int i = 0; i < ticks; ++i)
        rig.scene.Timer1Timer();
    // Clearing Busy again lets the test's later frames run.
    rig.scene.Busy = false;
}

// A started scene: the timer runs and shape 1 is built.
struct Started : ::testing::Test {
    Started() { rig.scene.StartUp(); }
    SceneRig rig;
};
using Tick = Started;
using View = Started;
using StartStop = Started;
using Frame = Started;

// At the default speed the counter gains 6 per tick: 166 ticks reach 996, still short of a change.
// Tick 167 makes 1002, which changes the shape and sets the counter to 0 rather than 2. With
// CheckBox1 off, shapes come in fixed order, so ShapeNo goes 1, 2, 3.
TEST_F(Tick, FirstShapeChangeComesOnTheTick167AtDefaultSpeed) {
    rig.panel.Set(CheckField::CheckBox1, false);
    TickWithoutFrames(rig, 166);
    EXPECT_EQ(rig.scene.SwitchCounter, 996);
    EXPECT_FALSE(rig.scene.NewShape);
    EXPECT_EQ(rig.scene.ShapeNo, 1);
    TickWithoutFrames(rig, 1);
    EXPECT_EQ(rig.scene.SwitchCounter, 0) << "1002 is dropped to 0, not carried";
    EXPECT_TRUE(rig.scene.NewShape);
    EXPECT_EQ(rig.scene.ShapeNo, 2);
    // No frame runs to take up NewShape, so the test clears it itself. The second change again
    // needs a full 167 ticks, which shows the counter really restarted at 0.
    rig.scene.NewShape = false;
    TickWithoutFrames(rig, 166);
    EXPECT_FALSE(rig.scene.NewShape);
    TickWithoutFrames(rig, 1);
    EXPECT_TRUE(rig.scene.NewShape);
    EXPECT_EQ(rig.scene.ShapeNo, 3);
}

TEST_F(Tick, ShapeChangeSpeedFiftyChangesEveryTwentyTicksAndZeroNever) {
    rig.panel.Set(CheckField::CheckBox1, false);
    // At 50 per tick the counter reaches 1000 on tick 20, and every 20 ticks after that.
    rig.panel.Set(SpinField::SpinEdit2, 50);
    std::vector<int> change_ticks;
    for (int tick = 1; tick <= 60; ++tick) {
        TickWithoutFrames(rig, 1);
        if (rig.scene.NewShape) change_ticks.push_back(tick);
        rig.scene.NewShape = false;
    }
    EXPECT_EQ(change_ticks, (std::vector<int>{20, 40, 60}));

    // At speed 0 nothing is added, so the counter stays at the 0 left by the change on tick 60.
    rig.panel.Set(SpinField::SpinEdit2, 0);
    const int shape = rig.scene.ShapeNo;
    TickWithoutFrames(rig, 10000);
    EXPECT_FALSE(rig.scene.NewShape);
    EXPECT_EQ(rig.scene.ShapeNo, shape);
    EXPECT_EQ(rig.scene.SwitchCounter, 0);
}

TEST_F(Tick, FixedOrderRunsOneToTwentyFourAndStartsOver) {
    rig.panel.Set(CheckField::CheckBox1, false);
    rig.panel.Set(SpinField::SpinEdit2, 1000);  // typed, not yet clamped: a change on every tick
    // Starting at 22 shows the order running past 24 and starting over at 1.
    rig.scene.ShapeNo = 22;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        TickWithoutFrames(rig, 1);
        order.push_back(rig.scene.ShapeNo);
    }
    EXPECT_EQ(order, (std::vector<int>{23, 24, 1, 2, 3}));
}

TEST_F(Tick, RandomOrderDrawsFromTheSharedSourceAndMayRepeat) {
    rig.panel.Set(SpinField::SpinEdit2, 1000);
    rig.scene.ShapeNo = 1;
    // The low-end source draws shape 1, the shape already shown. Each change costs exactly one
    // draw.
    const int draws = rig.random.draws;  // a source that yields the low end
    TickWithoutFrames(rig, 1);
    EXPECT_EQ(rig.scene.ShapeNo, 1) << "the shape already shown can come again";
    EXPECT_TRUE(rig.scene.NewShape);
    EXPECT_EQ(rig.random.draws, draws + 1);

    // A second rig whose source yields the high end draws 24 instead.
    SceneRig high(FixedRandom::End::High);
    high.scene.StartUp();
    high.panel.Set(SpinField::SpinEdit2, 1000);
    TickWithoutFrames(high, 1);
    EXPECT_EQ(high.scene.ShapeNo, 24);
}

TEST_F(Tick, AskedNextShapeComesByTheThresholdsRuleOnceAndWaitsWhileStopped) {
    rig.scene.Modell_Ausgabe();  // the first frame's camera reset is behind us
    rig.panel.Set(CheckField::CheckBox1, false);
    // Asked below the threshold, then reaching it in the same tick: one change each.
    for (const int counter : {500, 994}) {
        // From 500, only the request is due. From 994, the tick also makes 1000. Either way the
        // first tick makes one change and sets the counter to 0, so the second tick leaves it at
        // 6. Two changes take the fixed order from shape 1 to 3.
        rig.scene.SwitchCounter = counter;
        rig.scene.AskNextShape();
        TickWithoutFrames(rig, 2);
        EXPECT_EQ(rig.scene.SwitchCounter, 6) << counter;
        EXPECT_TRUE(rig.scene.NewShape);
    }
    EXPECT_EQ(rig.scene.ShapeNo, 3);

    rig.scene.StartButtonClick();  // stopped: it waits, also through a handler's frame
    rig.scene.AskNextShape();
    rig.panel.SelectEffect(kEffectRotBlau);
    rig.Tick();
    EXPECT_EQ(rig.scene.ShapeNo, 3);
    rig.scene.StartButtonClick();
    rig.Tick();  // whose frame builds it at once
    EXPECT_EQ(rig.scene.ShapeNo, 4);
    EXPECT_FALSE(rig.scene.NewShape || rig.scene.NextShapeAsked);

    // This rig keeps CheckBox1 at its default, so the asked change draws at random.
    SceneRig high(FixedRandom::End::High);  // "Zufall Objekte" draws it
    high.scene.StartUp();
    high.scene.AskNextShape();
    TickWithoutFrames(high, 1);
    EXPECT_EQ(high.scene.ShapeNo, 24);
}

TEST_F(View, ChoosingOneDrawsAFrameAndTheDefaultsRestoreItLast) {
    rig.scene.Modell_Ausgabe();
    // Quietly changes the effect without its handler's frame. Standardwerte then has an effect to
    // restore, and that restore's frame gives the second Kreuzblick entry.
    rig.panel.Quietly([&] { rig.panel.SelectEffect(kEffectGrau); });
    std::vector<int> views_drawn;
    // Records the view in force at each frame, since every frame calls message processing once.
    rig.toolkit.on_process_messages = [&] { views_drawn.push_back(rig.panel.Ansicht()); };
    for (int view : {1, 1, 4, -1})  // "Kreuzblick" draws once; 4 and -1 are no views
        rig.panel.SelectView(view);
    rig.scene.Standardwerte();  // the effect's frame first, the view's last
    EXPECT_EQ(views_drawn, (std::vector<int>{kViewKreuzblick, kViewKreuzblick, kDefaultView}));
    EXPECT_TRUE(testing::AtDefaults(rig.panel));
}

// The default Y speed takes 2 degrees off per tick. Tick 180 reaches -360, whose remainder is 0.
TEST_F(Tick, YSpeedTwoTurnsThroughMinus358BackToZero) {
    for (int tick = 1; tick <= 179; ++tick) {
        TickWithoutFrames(rig, 1);
        ASSERT_EQ(rig.scene.AngleY, -2 * tick);
    }
    TickWithoutFrames(rig, 1);
    EXPECT_EQ(rig.scene.AngleY, 0) << "-360 rem 360";

    // A negative speed turns the other way: 119 ticks of +3 make 357, and tick 120 makes 360,
    // which wraps to 0.
    rig.panel.Set(SpinField::SpinEdit1, -3);
    TickWithoutFrames(rig, 119);
    EXPECT_EQ(rig.scene.AngleY, 357);
    TickWithoutFrames(rig, 1);
    EXPECT_EQ(rig.scene.AngleY, 0);
}

TEST_F(Tick, XAndZReturnToZeroAtSpeedZeroButYKeepsItsAngle) {
    // X is reduced by 7 per tick and Z by -9, so after 60 ticks X is -420 rem 360 = -60 and Z is
    // 540 rem 360 = 180.
    rig.panel.Set(SpinField::SpinEdit6, 7);
    rig.panel.Set(SpinField::SpinEdit7, -9);
    TickWithoutFrames(rig, 60);
    EXPECT_EQ(rig.scene.AngleX, -(7 * 60) % 360);  // -60: the remainder keeps the sign
    EXPECT_EQ(rig.scene.AngleZ, (9 * 60) % 360);
    const int y = rig.scene.AngleY;
    ASSERT_NE(y, 0);

    rig.panel.Set(SpinField::SpinEdit6, 0);
    rig.panel.Set(SpinField::SpinEdit7, 0);
    rig.panel.Set(SpinField::SpinEdit1, 0);
    TickWithoutFrames(rig, 1);
    EXPECT_EQ(rig.scene.AngleX, 0);
    EXPECT_EQ(rig.scene.AngleZ, 0);
    EXPECT_EQ(rig.scene.AngleY, y);
}

TEST_F(Tick, UnparsableRotationTextReadsAsMinusTenAndTurnsTenDegreesUp) {
    // Quietly keeps the typing from running a handler's frame. -10 subtracted three times gives
    // 30.
    rig.panel.Quietly([&] { rig.panel.Type(SpinField::SpinEdit1, "abc"); });
    TickWithoutFrames(rig, 3);
    EXPECT_EQ(rig.scene.AngleY, 30);
}

TEST_F(Tick, HugeTypedSpeedsWrapWithoutFault) {
    rig.panel.Set(SpinField::SpinEdit1, -2147483647 - 1);
    rig.panel.Set(SpinField::SpinEdit2, 2147483647);
    rig.scene.AngleY = 5;
    rig.scene.SwitchCounter = 10;
    TickWithoutFrames(rig, 1);
    // 5 - (-2^31) wraps to -2147483643, whose remainder is -123.
    EXPECT_EQ(rig.scene.AngleY, -123);
    // 10 + (2^31 - 1) wraps negative: no change is due.
    EXPECT_LT(rig.scene.SwitchCounter, 0);
    EXPECT_FALSE(rig.scene.NewShape);
}

// The fixture's StartUp already ran. MorphSet still equals a default PointSet because no frame has
// run yet.
TEST_F(StartStop, StartUpRunsTheTimerAtTwentyMillisecondsAndTheButtonTogglesIt) {
    EXPECT_TRUE(rig.toolkit.timer_enabled);
    EXPECT_EQ(rig.toolkit.interval, 20);
    EXPECT_EQ(rig.toolkit.caption, "STOP");
    EXPECT_EQ(rig.scene.ShapeNo, 1);
    EXPECT_FALSE(rig.scene.NewShape);
    EXPECT_EQ(rig.scene.MorphSet, PointSet{});

    rig.scene.StartButtonClick();
    EXPECT_FALSE(rig.toolkit.timer_enabled);
    EXPECT_EQ(rig.toolkit.caption, "START");
    rig.scene.StartButtonClick();
    EXPECT_TRUE(rig.toolkit.timer_enabled);
    EXPECT_EQ(rig.toolkit.caption, "STOP");

    // StartButtonClick reads timer_enabled, so a running timer is stopped even though the caption
    // already says START.
    rig.toolkit.caption = "START";  // the timer decides, not a caption that disagrees
    rig.scene.StartButtonClick();
    EXPECT_FALSE(rig.toolkit.timer_enabled);
    EXPECT_EQ(rig.toolkit.caption, "START");
}

TEST_F(Frame, EveryFrameMovesTheCloudOneStepWhoeverStartsIt) {
    // Stopping the timer first shows that a frame started directly still morphs. From zero, one
    // step of 1 toward -55 gives -1 on every axis. The frame leaves WorkSet equal to MorphSet,
    // clears Busy and processes messages exactly once.
    rig.scene.StartButtonClick();
    rig.scene.Modell_Ausgabe();  // shape 1, the low source's: all at (-55, -55, -55)
    for (int i = 1; i <= kPointCount; ++i)
        ASSERT_EQ(rig.scene.MorphSet[i], (Point3D{-1, -1, -1}));
    EXPECT_EQ(rig.scene.WorkSet, rig.scene.MorphSet);
    EXPECT_FALSE(rig.scene.Busy);
    EXPECT_EQ(rig.toolkit.process_calls, 1);
}

TEST_F(Frame, ATickDuringStepSevenAdvancesTheAnglesButRunsNoFrame) {
    rig.scene.Modell_Ausgabe();  // the first frame's camera reset is behind us
    const int frames = rig.toolkit.process_calls;
    const int counter = rig.scene.SwitchCounter;
    const int angle = rig.scene.AngleY;
    bool busy_seen = false;
    rig.toolkit.on_process_messages = [&] {
        // The hook removes itself, so only the outer frame's message processing starts a nested
        // tick.
        rig.toolkit.on_process_messages = nullptr;
        busy_seen = rig.scene.Busy;
        rig.scene.Timer1Timer();
    };
    rig.scene.Modell_Ausgabe();
    EXPECT_TRUE(busy_seen);
    EXPECT_EQ(rig.toolkit.process_calls, frames + 1) << "the nested tick ran no frame";
    // The nested tick still did its arithmetic: +6 on the counter and -2 on Y.
    EXPECT_EQ(rig.scene.SwitchCounter, counter + 6);
    EXPECT_EQ(rig.scene.AngleY, angle - 2);
    EXPECT_FALSE(rig.scene.Busy);
}

TEST_F(Frame, ANestedFrameClearsBusyForTheRestOfTheOuterFrame) {
    rig.scene.Modell_Ausgabe();
    int depth = 0;
    bool busy_after_nested = true;
    rig.toolkit.on_process_messages = [&] {
        // The depth guard acts only on the first call, so the nested frames' own message
        // processing does not recurse. The three calls are the outer frame, the nested frame and
        // the frame of the tick that follows it.
        if (++depth == 1) {
            rig.scene.Modell_Ausgabe();  // a change handler during step 7
            busy_after_nested = rig.scene.Busy;
            rig.scene.Timer1Timer();  // so this tick may run a frame of its own
        }
    };
    const int frames = rig.toolkit.process_calls;
    rig.scene.Modell_Ausgabe();
    EXPECT_FALSE(busy_after_nested);
    EXPECT_EQ(rig.toolkit.process_calls, frames + 3);
}

// A fault raised inside the frame, as a failing operation would raise it.
void FailNextFrames(SceneRig& rig, int count) {
    // count is captured by value and is mutable, so the hook throws on its first `count` calls and
    // does nothing after that. rig is captured by reference and must outlive the hook.
    rig.toolkit.on_process_messages = [&rig, count]() mutable {
        if (count-- > 0) throw FloatingPointFault(FaultKind::DivisionByZero);
    };
}

// Started, with the first frame's camera reset behind it.
struct Recovery : Started {
    void SetUp() override { rig.scene.Modell_Ausgabe(); }
};

// Moves speeds, check boxes, angles, counter, shape, one cloud point and the view away from their
// starting state, and leaves a next shape asked for. Recovered then has something to restore in
// each of them.
void MessUpEverything(SceneRig& rig) {
    rig.panel.Set(SpinField::SpinEdit1, 9);
    rig.panel.Set(SpinField::SpinEdit2, 40);
    rig.panel.Set(SpinField::SpinEdit5, 0);
    rig.panel.Set(SpinField::SpinEdit8, 3);
    rig.panel.Set(CheckField::CheckBox1, false);
    rig.panel.Set(CheckField::CheckBox2, true);
    rig.panel.ChooseDirekt(true);
    rig.scene.AngleX = 40;
    rig.scene.AngleY = -100;
    rig.scene.SwitchCounter = 500;
    rig.scene.ShapeNo = 17;
    rig.scene.NewShape = true;
    rig.scene.MorphSet[5] = {1, 2, 3};
    rig.scene.AskNextShape();
    rig.panel.Quietly([&] { rig.panel.SelectView(kViewWackelbild); });
}

TEST_F(Recovery, AFaultShowsTheBoxOnceAndRestoresEverything) {
    MessUpEverything(rig);
    bool timer_off_during_box = false;
    std::string caption_during_box;
    // Takes a snapshot of the timer and caption at the moment the box is shown, which is before
    // recovery restarts the animation.
    rig.toolkit.on_error_box = [&] {
        timer_off_during_box = !rig.toolkit.timer_enabled;
        caption_during_box = rig.toolkit.caption;
    };
    FailNextFrames(rig, 1);
    rig.scene.Modell_Ausgabe();
    EXPECT_EQ(rig.toolkit.error_boxes, 1);
    EXPECT_TRUE(timer_off_during_box);
    EXPECT_EQ(caption_during_box, "START");
    EXPECT_TRUE(testing::Recovered(rig));
}

TEST_F(Recovery, AlsoRestartsAnAnimationThatWasStoppedBeforeTheFault) {
    rig.scene.StartButtonClick();
    ASSERT_FALSE(rig.toolkit.timer_enabled);
    MessUpEverything(rig);
    FailNextFrames(rig, 1);
    rig.scene.Modell_Ausgabe();  // a frame from a change handler while stopped
    EXPECT_EQ(rig.toolkit.error_boxes, 1);
    EXPECT_TRUE(testing::Recovered(rig));
}

TEST_F(Recovery, AFaultInsideTheRecoverysOwnResetStillEndsRunning) {
    // Quietly changes the background without a frame. The recovery's reset must then change it
    // back, and that handler's frame takes the second throw, so the count is two boxes and one
    // handler frame.
    rig.panel.Quietly([&] { rig.panel.SelectBackground(1); });  // the reset changes it back
    FailNextFrames(rig, 2);  // the frame and the nested one both fail
    rig.scene.Modell_Ausgabe();
    EXPECT_EQ(rig.toolkit.error_boxes, 2);
    EXPECT_EQ(rig.panel.handler_frames, 1) << "the background's";
    EXPECT_TRUE(testing::Recovered(rig));  // a plain toggle at the end would have left "START"
}

TEST_F(Recovery, AnUnfinishedFrameLeavesItsPictureAndViewsUntilTheNextFrame) {
    // Compares the views against those of the earlier, successful frame, so the difference comes
    // from the frame that threw.
    const PointSet views = rig.scene.View1Set;
    FailNextFrames(rig, 1);
    rig.scene.Modell_Ausgabe();
    EXPECT_EQ(rig.toolkit.error_boxes, 1);
    EXPECT_NE(rig.scene.View1Set, views) << "the failed frame's views stay";
}

}  // namespace
}  // namespace kaleidra
