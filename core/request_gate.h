#pragma once

#include <deque>
#include <functional>

#include "core/control_panel.h"

namespace kaleidra {

// Stands between the panel and its frames, and between the window's controls
// and the panel. A frame that a handler runs processes pending events at its
// end; user input is held back there, but requests that come as other events
// (assistive technology writing a value or pressing a button) are not, and
// each would run its own handler's frame inside the one before, without
// bound. So whatever the controls hand on while such a frame is under way
// waits until it ends, and then runs in the order it came.
//
// What opens a dialog or a box waits for every frame, a tick's too: a modal
// loop opened inside a frame would keep that frame under way, and every tick
// would skip its frame until the dialog closed.
class RequestGate final : public FrameRunner {
public:
    explicit RequestGate(FrameRunner& frames) : frames_(frames) {}

    // A handler's frame: counted while under way, the held requests run after.
    void Modell_Ausgabe() override;
    // A tick, which may run a frame: counted while under way, what waits for
    // it runs after. The controls' requests are not held for it: input that
    // comes during a tick's frame runs there, as it comes.
    template <typename TickRun>
    void Tick(TickRun&& tick) {
        {
            const UnderWay under_way{++ticks_under_way_};
            tick();
        }
        RunHeld();
    }
    // Runs the request now, or after the handler frames under way (and the
    // requests held before it).
    void Hand(std::function<void()> request);
    // Runs a request that opens a dialog or a box now, or once no frame at
    // all is under way.
    void AfterFrames(std::function<void()> request);
    // The error box is up inside a failing frame: requests wait until that
    // frame has ended, after the defaults it restores.
    void HoldUntilFramesEnd();
    bool HandlerFrameUnderWay() const { return frames_under_way_ > 0; }
    // Requests wait: what the panel shows now is older than what was asked.
    bool Holding() const { return !held_.empty(); }
    // Told each time the held requests have all run.
    void OnCaughtUp(std::function<void()> caught_up) { caught_up_ = std::move(caught_up); }

private:
    // Counted down also when a frame leaves by an exception.
    struct UnderWay {
        int& count;
        ~UnderWay() { --count; }
    };
    struct Held {
        std::function<void()> run;
        bool after_frames;
    };
    void Take(Held request);
    bool MayRun(const Held& request) const;
    void RunHeld();

    FrameRunner& frames_;
    int frames_under_way_ = 0;
    int ticks_under_way_ = 0;
    bool holding_for_box_ = false;
    bool running_held_ = false;
    std::deque<Held> held_;
    std::function<void()> caught_up_;
};

}  // namespace kaleidra
