/*
 * Checks who gets called, and how often, when listeners are added or removed, even in the middle
 * of a raise. Event is an object with its own list, while Broadcaster is one static table keyed by
 * name, so its tests end with it emptied, or their listeners would outlive the locals they
 * capture.
 */
#include <gtest/gtest.h>

#include "engine/core/broadcaster.h"
#include "engine/core/event.h"

using namespace engine;

namespace {

struct Listener {
    int calls = 0;
    void Hear(int) { ++calls; }
    // Adds 100 where Hear adds 1, so the total shows which method ran: 100 means Other once and
    // Hear not at all.
    void Other(int) { calls += 100; }
};

TEST(EventTest, RemovesByObjectAndMethod) {
    Event<int> e;
    Listener a;
    e.Add(&a, &Listener::Hear);
    e.Add(&a, &Listener::Other);
    e.Remove(&a, &Listener::Hear);
    e.Invoke(1);
    EXPECT_EQ(a.calls, 100);
}

TEST(EventTest, AHandlerAddedTwiceIsCalledTwiceAndRemovedTwice) {
    Event<int> e;
    Listener a;
    e.Add(&a, &Listener::Hear);
    e.Add(&a, &Listener::Hear);
    e.Invoke(1);
    EXPECT_EQ(a.calls, 2);
    // Takes away one of the two entries, so the next raise adds 1 and the total goes from 2 to 3.
    e.Remove(&a, &Listener::Hear);
    e.Invoke(1);
    EXPECT_EQ(a.calls, 3);
    e.Remove(&a, &Listener::Hear);
    e.Remove(&a, &Listener::Hear);  // never added: nothing happens
    e.Invoke(1);
    EXPECT_EQ(a.calls, 3);
}

TEST(EventTest, ARaiseCallsTheListAsItStoodWhenItBegan) {
    Event<> e;
    int first = 0, late = 0;
    Connection lateId;
    // The handler captures firstId by reference and reads it during the raise, when Add has
    // already returned and filled it in.
    Connection firstId = e.Add([&] {
        ++first;
        lateId = e.Add([&] { ++late; });
        e.Remove(firstId);
    });
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    // The list now holds just the late handler, since the first removed itself during the raise
    // before.
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

TEST(BroadcasterTest, TypedListenersInOrderAndSignatureErrors) {
    std::vector<int> heard;
    Broadcaster::AddListener<int>("playlv", [&](int v) { heard.push_back(v); });
    Broadcaster::AddListener<int>("playlv", [&](int v) { heard.push_back(v * 10); });
    Broadcaster::Broadcast("playlv", 3);
    EXPECT_EQ(heard, (std::vector<int>{3, 30}));
    // The first listener fixed the name to int, so adding or raising with bool throws.
    EXPECT_THROW(Broadcaster::AddListener<bool>("playlv", [](bool) {}), BroadcastError);
    EXPECT_THROW(Broadcaster::Broadcast("playlv", true), BroadcastError);
    Broadcaster::Broadcast("nobody");  // no listener: nothing happens
    Broadcaster::CleanupAll();
}

TEST(BroadcasterTest, CleanupKeepsPermanentNames) {
    int kept = 0, dropped = 0;
    Broadcaster::AddListener<>("keep", [&] { ++kept; });
    Broadcaster::AddListener<>("drop", [&] { ++dropped; });
    Broadcaster::MarkAsPermanent("keep");
    Broadcaster::Cleanup();
    Broadcaster::Broadcast("keep");
    Broadcaster::Broadcast("drop");
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    // Cleanup spares permanent names but CleanupAll does not, hence the count of 0.
    Broadcaster::CleanupAll();
    EXPECT_EQ(Broadcaster::ListenerCount(), 0u);
}

TEST(BroadcasterTest, AListenerMayCleanTheTableUpWhileItRuns) {
    int after = 0;
    Broadcaster::AddListener<>("exit", [] { Broadcaster::CleanupAll(); });
    Broadcaster::AddListener<>("exit", [&] { ++after; });
    Broadcaster::Broadcast("exit");
    EXPECT_EQ(after, 1);  // the raise keeps the list it began with
}

}  // namespace
