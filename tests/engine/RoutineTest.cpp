/*
 * Checks the order in which routines, events and promises call back, and that nothing calls back
 * once its owner is gone. The small routines above the tests append letters to a trace as they
 * resume, and each test advances frames or seconds by hand and compares the trace, so a wrong
 * order, a missing step or an extra one all show.
 */
#include "engine/core/Routine.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "support/Testing.h"

namespace {

Routine Note(QString* trace, QString letter, double seconds)
{
    // Even zero seconds suspends until a frame runs, which is why the trace holds just "("
    // straight after the start.
    co_await Seconds(seconds);
    *trace += letter;
}

Routine NoteBoth(QString* trace)
{
    *trace += "(";
    co_await Note(trace, "x", 0);
    co_await Note(trace, "y", 1);
    *trace += ")";
}

Routine DeleteOwnerThenWait(QObject* owner, QString* trace)
{
    co_await NextFrame();
    // The owner goes while its own routine is running; the routine must survive up to the next
    // co_await and then never resume.
    delete owner;
    co_await NextFrame();
    *trace += "too late";
}

Routine Fail()
{
    co_await NextFrame();
    throw Exception("on purpose");
}

Routine AwaitFailure(QString* trace)
{
    co_await Fail();
    *trace += "too late";
}

} // namespace

TEST(Routine, RunsAtOnceThenResumesInStartOrder)
{
    QObject owner;
    QString trace;
    Routines::Start(&owner, Note(&trace, "a", 0));
    const RoutineHandle both = Routines::Start(&owner, NoteBoth(&trace));
    Routines::Start(&owner, Note(&trace, "b", 0));
    EXPECT_EQ(trace, "(");
    RunSeconds(1);
    // The second wait begins only when "x" has been written, so its full second ends a frame after
    // the others.
    EXPECT_EQ(trace, "(axb");
    RunFrames();
    EXPECT_EQ(trace, "(axby)");
    EXPECT_FALSE(both.IsRunning());
}

TEST(Routine, OnlyGameSecondsFollowTheTimeScale)
{
    QObject owner;
    QString trace;
    Clock::SetTimeScale(0);
    Routines::Start(&owner, Note(&trace, "game", 1));
    // The trace is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures would die with the temporary lambda.
    Routines::Start(&owner, [](QString* trace) -> Routine {
        co_await RealSeconds(1);
        *trace += "real";
    }(&trace));
    RunSeconds(2);
    EXPECT_EQ(trace, "real");
}

TEST(Routine, EndsWhenStoppedOrWithItsOwner)
{
    QString trace;
    auto* owner = new QObject;
    Routines::Start(owner, DeleteOwnerThenWait(owner, &trace));
    Routines::Start(owner, Note(&trace, "too late", 0));
    // NoteBoth writes "(" before Start returns, so stopping it at once still leaves that much.
    Routines::Start(Owner::Process(), NoteBoth(&trace)).Stop();
    RunSeconds(2);
    EXPECT_EQ(trace, "(");
}

TEST(Routine, AnExceptionEndsItsCallersAndIsAFault)
{
    ExpectedFaults faults;
    QString trace;
    Routines::Start(Owner::Process(), AwaitFailure(&trace));
    RunFrames(3);
    EXPECT_EQ(trace, "");
    // The exception passes through two routines but is reported once.
    EXPECT_EQ(faults.seen.size(), 1);
}

TEST(Event, ListenersMayChangeEverythingInDispatch)
{
    auto event = std::make_unique<Event<int>>();
    QObject first, removed, last;
    auto* deleted = new QObject;
    QString trace;
    event->SubscribeOnce(&first, [&](int value) {
        trace += ToText(value);
        event->Unsubscribe(&removed);
        delete deleted;
        // Subscribed during the first raise, this listener is not called until the second, where
        // it comes after "last" and destroys the event in the middle of its own dispatch.
        event->Subscribe(&first, [&] { event.reset(); });
    });
    event->Subscribe(&removed, [&] { trace += "removed"; });
    event->Subscribe(deleted, [&] { trace += "deleted"; });
    event->Subscribe(&last, [&] { trace += "."; });
    event->Raise(1);
    event->Raise(2);
    EXPECT_EQ(trace, "1..");
}

TEST(Promise, ChainsValuesAndPassesFailuresOn)
{
    QObject owner;
    const Promise<int> start, inner;
    const auto text =
        start.Then(&owner, [&](int) { return inner; }).Then(&owner, [](int value) { return ToText(value); });
    start.Resolve(1);
    // The handler returned a promise, so the chain waits for inner to resolve.
    EXPECT_TRUE(text.IsPending());
    inner.Resolve(7);
    EXPECT_EQ(text.Value(), "7");

    QString trace;
    // Catch hears the error but does not clear it: Then is skipped, Finally still runs, and the
    // result stays rejected.
    const auto failed = Promise<>::Rejected(Exception("no"))
                            .Catch(&owner, [&](const std::exception& error) { trace += error.what(); })
                            .Then(&owner, [&] { trace += "success"; })
                            .Finally(&owner, [&] { trace += "."; });
    EXPECT_EQ(trace, "no.");
    // One rejection is enough, though the other promise never settles.
    EXPECT_THROW(WhenAll(QList{Promise<>(), failed}).Value(), Exception);
}

TEST(Promise, HandlersEndWithTheirOwner)
{
    const Promise<> promise;
    auto* owner = new QObject;
    // Deleting the owner from the first handler must keep the second from running within the same
    // Resolve.
    promise.Then(owner, [&] { delete owner; });
    promise.Then(owner, [] { ADD_FAILURE(); });
    promise.Resolve();
}
