#include "core/request_gate.h"

#include <utility>

namespace kaleidra {

void RequestGate::Modell_Ausgabe() {
    {
        const UnderWay under_way{++frames_under_way_};
        frames_.Modell_Ausgabe();
    }
    RunHeld();
}

void RequestGate::Hand(std::function<void()> request) {
    Take({std::move(request), false});
}

void RequestGate::AfterFrames(std::function<void()> request) {
    Take({std::move(request), true});
}

// At once where it may run and nothing waits before it; else behind the rest.
void RequestGate::Take(Held request) {
    if (held_.empty() && MayRun(request)) {
        request.run();
        return;
    }
    held_.push_back(std::move(request));
    RunHeld();  // nothing under way: a request that came while others were held
}

void RequestGate::HoldUntilFramesEnd() {
    if (frames_under_way_ > 0 || ticks_under_way_ > 0) holding_for_box_ = true;
}

bool RequestGate::MayRun(const Held& request) const {
    const bool frames_done = frames_under_way_ == 0 && ticks_under_way_ == 0;
    if (frames_done) return true;
    return frames_under_way_ == 0 && !request.after_frames && !holding_for_box_;
}

// One loop runs them; a held request's own frame ends inside it and leaves
// the rest to this loop rather than starting another. A dialog's own loop is
// the exception: the requests that come while it is open run there.
void RequestGate::RunHeld() {
    if (frames_under_way_ == 0 && ticks_under_way_ == 0) holding_for_box_ = false;
    if (running_held_) return;
    running_held_ = true;
    bool ran = false;
    while (!held_.empty() && MayRun(held_.front())) {
        Held request = std::move(held_.front());
        held_.pop_front();
        ran = true;
        running_held_ = !request.after_frames;
        request.run();
        running_held_ = true;
    }
    running_held_ = false;
    if (ran && held_.empty() && caught_up_) caught_up_();
}

}  // namespace kaleidra
