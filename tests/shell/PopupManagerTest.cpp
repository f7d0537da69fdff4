/*
 * Checks the order in which the popup manager shows, queues, displaces and dismisses popups. An
 * unforced popup waits while another is up, a forced one takes its place at once, and each
 * dismissal brings up the next in the queue. The tests read the manager's state and the popups'
 * visibility, and use a recorder of its three events where their order matters.
 */
#include "shell/popups/PopupManager.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

namespace {

constexpr PopupTypes First = PopupTypes::DEPRECATED_1;
constexpr PopupTypes Second = PopupTypes::NeedPermissionsToSelectPhoto;

// Writes all three events into one list, such as "shown DEPRECATED_1", so that their order across
// the different signals can be compared.
struct Trace {
    QStringList events;

    explicit Trace(PopupManager& manager)
    {
        manager.OnPopupDisplayed.Subscribe(Owner::Process(), [this](PopupTypes type) { Add("shown", type); });
        manager.OnPopupDismissed.Subscribe(Owner::Process(), [this](PopupTypes type) { Add("dismissed", type); });
        manager.OnLastPopupDismissed.Subscribe(Owner::Process(), [this](PopupTypes type) { Add("last", type); });
    }
    void Add(const char* what, PopupTypes type) { events.append(QString(what) + ' ' + EnumName(type)); }
};

} // namespace

TEST(PopupManager, QueuesUnforcedPopupsAndShowsThemInTurn)
{
    PopupManager& manager = *PopupManager::Instance();
    Trace trace(manager);
    PopUp* first = manager.Show<PopUp>(First);
    PopUp* second = manager.Show<PopUp>(Second);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(manager.CurrentPopupType(), First);
    // A queued popup already exists as an object and counts as active by type, though it is
    // invisible and no "shown" has been reported for it.
    EXPECT_TRUE(manager.IsPopupQueued(Second));
    EXPECT_TRUE(manager.HasPopupTypeActive(Second));
    EXPECT_EQ(trace.events, QStringList{"shown DEPRECATED_1"});

    // A QPointer turns null when its object is deleted, which lets the checks tell a popup that
    // has left the window from one that is really gone.
    const QPointer<PopUp> gone = first;
    manager.DismissPopup();
    RunFrames();
    // It has left at the frame's end, and is deleted over the frames after.
    ASSERT_FALSE(gone.isNull());
    EXPECT_TRUE(IsDestroyed(gone) && !gone->window());
    RunFrames(5);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(manager.CurrentPopupType(), Second);
    manager.DismissPopup();
    EXPECT_FALSE(manager.HasPopup());
    // With nothing up the current type is None, so asking whether None is active gives true.
    EXPECT_TRUE(manager.HasPopupTypeActive(PopupTypes::None));
    // The second popup came up from the queue without a "shown" of its own. "last" follows
    // "dismissed" only when the queue is empty, so the first dismissal has none.
    EXPECT_EQ(trace.events,
              (QStringList{"shown DEPRECATED_1", "dismissed DEPRECATED_1", "dismissed NeedPermissionsToSelectPhoto",
                           "last NeedPermissionsToSelectPhoto"}));
    manager.DismissPopup(); // with nothing up it still reports
    EXPECT_EQ(trace.events.last(), "last None");
}

TEST(PopupManager, AForcedPopupComesFirstAndTheDisplacedOneWaitsOutOfSightToComeBackNext)
{
    PopupManager& manager = *PopupManager::Instance();
    PopUp* queued = manager.Show<PopUp>(Second);
    PopUp* waiting = manager.Show<PopUp>(First);
    // The third argument forces the popup up. The one on screen returns to the queue ahead of the
    // one already waiting, which makes two queued and decides who comes back first.
    PopUp* forced = manager.Show<PopUp>(Second, {}, true);
    EXPECT_EQ(manager.CurrentPopup().popup, forced);
    EXPECT_FALSE(queued->isVisible()); // one popup shows at a time
    EXPECT_FALSE(waiting->isVisible());
    EXPECT_EQ(manager.Queue().size(), 2);
    // Only the forced one takes taps and the back key.
    EXPECT_FALSE(queued->isEnabled());
    EXPECT_FALSE(waiting->isEnabled());
    CapturedLog log;
    Lifecycle::PressBackKey();
    // A count of exactly 1 shows that the key reached one popup and not the two in the queue as
    // well.
    EXPECT_EQ(log.Text().count("Empty 'EscapeClicked'"), 1);

    manager.DismissPopup();
    EXPECT_EQ(manager.CurrentPopup().popup, queued); // the displaced one, as it was
    EXPECT_TRUE(queued->isEnabled());
    EXPECT_TRUE(queued->isVisible());
    EXPECT_FALSE(waiting->isVisible());

    // Recording starts with two popups left, so dismissing all gives two "dismissed" and one
    // "last", three events. Which type comes last is left open.
    Trace trace(manager);
    manager.DismissAllPopups();
    EXPECT_EQ(trace.events.size(), 3);
    EXPECT_EQ(trace.events.count("last DEPRECATED_1") + trace.events.count("last NeedPermissionsToSelectPhoto"), 1);
}

TEST(PopupManager, TheGenericShowAndTheBackKeyAndAMissingTemplate)
{
    Stage::Open(QSize(375, 667));
    PopupManager& manager = *PopupManager::Instance();
    PopUp* shown = nullptr;
    EXPECT_TRUE(manager.ShowPopup(First, shown));
    EXPECT_EQ(manager.CurrentPopup().popup, shown);
    PopUp* none = nullptr;
    // ShowPopup reports failure through its result and leaves the caller's pointer null, so the
    // result must be checked before the popup is used.
    EXPECT_FALSE(manager.ShowPopup(PopupTypes::None, none));
    EXPECT_EQ(none, nullptr);

    CapturedLog log;
    shown->EscapeClicked();
    EXPECT_TRUE(log.Contains("Empty 'EscapeClicked' method in PopUp"));

    // Collects the fault that Show raises for a type without a template; the call still returns,
    // with a null pointer.
    ExpectedFaults faults;
    EXPECT_EQ(manager.Show<PopUp>(PopupTypes::None), nullptr);
    EXPECT_EQ(faults.seen.size(), 1);
}
