#include "engine/async/scheduler.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

detail::Owner& detail::CurrentOwner() {
    static Owner current;
    return current;
}

void detail::PromiseBase::ReportUnobserved() const {
    if (error && !Canceled()) Log::Write(LogLevel::Exception, "Unobserved task exception: " + DescribeException(error));
}

bool detail::PromiseBase::Canceled() const {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

Task<> CompletedTask() { co_return; }

void detail::Waiter::Resume() {
    if (done) return;
    done = true;
    handle.resume();
}

Scheduler& Scheduler::Main() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Add(const std::shared_ptr<detail::Waiter>& w) {
    w->frame = frame_;
    switch (w->kind) {
        case detail::Waiter::Kind::EndOfFrame:
            end_waits_.push_back(w);
            break;
        case detail::Waiter::Kind::External:
            external_.push_back(w);
            break;
        default:
            frame_waits_.push_back(w);
            break;
    }
}

namespace {

void Compact(std::vector<std::shared_ptr<detail::Waiter>>& list) {
    std::erase_if(list, [](const auto& w) { return w->done; });
}

}  // namespace

void Scheduler::RunWaits(double dt, double unscaledDt) {
    // Only waits begun before this frame; waits begun by resumed code wait for the next one.
    // Resumed code may end other waits at once (an object destroyed immediately); the list is
    // compacted once this walk is over, so that no wait moves under it.
    const std::size_t count = frame_waits_.size();
    walkingFrameWaits_ = true;
    for (std::size_t i = 0; i < count && i < frame_waits_.size(); ++i) {
        // Read in place; only a wait that resumes is held, as its code may grow the list.
        detail::Waiter* w = frame_waits_[i].get();
        if (w->done || w->frame >= frame_) continue;
        bool ready = false;
        // Asked per wait: resumed code may doom the owners of waits further on.
        if (MayBeDoomed() && w->Doomed()) {
            w->cancelled = true;
            ready = true;
        } else {
            switch (w->kind) {
                case detail::Waiter::Kind::NextFrame:
                    ready = true;
                    break;
                case detail::Waiter::Kind::Delay:
                    w->remaining -= (w->time == TimeKind::Scaled ? dt : unscaledDt);
                    ready = w->remaining <= 0;
                    break;
                case detail::Waiter::Kind::Until:
                    try {
                        ready = w->until();
                    } catch (...) {
                        w->error = std::current_exception();
                        ready = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (ready) std::shared_ptr<detail::Waiter>(frame_waits_[i])->Resume();
    }
    walkingFrameWaits_ = false;
    Compact(frame_waits_);
}

void Scheduler::RunEndOfFrame() {
    auto list = std::move(end_waits_);
    end_waits_.clear();
    for (auto& w : list) {
        if (w->done) continue;
        if (w->Doomed()) w->cancelled = true;
        w->Resume();
    }
}

std::uint64_t Scheduler::Ends() { return Referable::WatchedDeaths() + detail::Cancellations(); }

bool Scheduler::CancelDoomed() {
    // Whatever ends while this walk resumes waits moves the count past `ends`, and is looked at
    // by the next call.
    const std::uint64_t ends = Ends();
    const bool mayBeDoomed = ends != aliveAt_;
    bool any = false;
    for (auto* list : {&frame_waits_, &end_waits_, &external_}) {
        // Resuming may add waits to the list: walk by index over what is there now.
        for (std::size_t i = 0, n = mayBeDoomed ? list->size() : 0; i < n && i < list->size(); ++i) {
            detail::Waiter* w = (*list)[i].get();
            if (w->done || !w->Doomed()) continue;
            w->cancelled = true;
            std::shared_ptr<detail::Waiter>((*list)[i])->Resume();
            any = true;
        }
        // Outside completions end their waits themselves: they leave the list here.
        if (list != &frame_waits_ || !walkingFrameWaits_) Compact(*list);
    }
    aliveAt_ = ends;
    return any;
}

void Scheduler::CancelAll() {
    for (int round = 0; round < 64; ++round) {
        bool any = false;
        for (auto* list : {&frame_waits_, &end_waits_, &external_}) {
            auto copy = *list;
            list->clear();
            for (auto& w : copy) {
                if (w->done) continue;
                w->cancelled = true;
                w->Resume();
                any = true;
            }
        }
        if (!any) return;
    }
}

std::size_t Scheduler::PendingCount() const {
    std::size_t n = 0;
    for (auto* list : {&frame_waits_, &end_waits_, &external_})
        for (auto& w : *list)
            if (!w->done) ++n;
    return n;
}

namespace {

std::shared_ptr<detail::Waiter> Make(detail::Waiter::Kind kind, CancellationToken token) {
    auto w = std::make_shared<detail::Waiter>();
    w->kind = kind;
    w->token = std::move(token);
    return w;
}

}  // namespace

FrameWait NextFrame(CancellationToken token) {
    return FrameWait(Make(detail::Waiter::Kind::NextFrame, std::move(token)));
}

FrameWait Delay(double seconds, CancellationToken token, TimeKind time) {
    if (!(seconds >= 0)) throw std::invalid_argument("delay must not be negative");
    auto w = Make(detail::Waiter::Kind::Delay, std::move(token));
    w->remaining = seconds;
    w->time = time;
    return FrameWait(std::move(w));
}

FrameWait DelayMs(int ms, CancellationToken token, TimeKind time) {
    if (ms < 0) throw std::invalid_argument("delay must not be negative");
    return Delay(ms / 1000.0, std::move(token), time);
}

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw std::invalid_argument("predicate");
    auto w = Make(detail::Waiter::Kind::Until, std::move(token));
    w->until = std::move(predicate);
    return FrameWait(std::move(w));
}

FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw std::invalid_argument("predicate");
    return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}

FrameWait EndOfFrame(CancellationToken token) {
    return FrameWait(Make(detail::Waiter::Kind::EndOfFrame, std::move(token)));
}

}  // namespace engine
