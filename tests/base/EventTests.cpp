/*
 * Checks that an Event can be changed while it is being raised and tells handlers apart by owner
 * and operation, and that ToInt cuts off fractions and clamps to its type's range.
 */
#include "base/Event.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct Listener final : Trackable {
    int sum = 0;

    void Add(int value) { sum += value; }
    void AddTenfold(int value) { sum += 10 * value; }
};

} // namespace

TEST(Event, RemovesByOwnerAndOperation)
{
    Event<int> event;
    Listener a, b;
    event.Add(a, &Listener::Add);
    event.Add(a, &Listener::AddTenfold);
    event.Add(b, &Listener::Add);
    event.Remove(a, &Listener::Add);
    event.Raise(1);
    EXPECT_EQ(a.sum, 10);
    EXPECT_EQ(b.sum, 1);
}

TEST(Event, RaisesOverASnapshotButSkipsTheDead)
{
    Event<int> event;
    Listener removed, added;
    auto dying = std::make_unique<Listener>();
    // Runs first and empties the event. The handler of `removed` is still called, the one added
    // here has to wait for another Raise, and the one whose owner has just died is skipped.
    event.Add(added, [&](int) {
        event.Clear();
        event.Add(added, &Listener::Add);
        dying.reset();
    });
    event.Add(*dying, [](int) { FAIL(); });
    event.Add(removed, &Listener::Add);
    event.Raise(1);
    EXPECT_EQ(removed.sum, 1);
    EXPECT_EQ(added.sum, 0);
}

TEST(ToInt, Saturates)
{
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt<long>(-INFINITY), std::numeric_limits<long>::min());
    EXPECT_EQ(ToInt(NAN), 0);
}
