#include "economy/collection/InventoryTileItemBlast.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/LevelTreeSlide.h"
#include "economy/progression/LevelUpPopup_Blast.h"
#include "economy/reveals/CurrencyChestPopup.h"
#include "economy/reveals/LootboxRewardItem.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/TilesHubView.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ScriptHeap.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/runtime/EventController.h"
#include "game/dictionary/ClientProperties.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/results/OutroScreenBase.h"
#include "platform/Http.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "scenarios/AtHome.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/home/views/HomeViewBlast.h"
#include "shell/settings/SettingsSlide.h"
#include "shell/slides/SlidesScript.h"
#include "social/avatar/Avatar.h"
#include "social/profile/ProfileAvatarNamePicker.h"

#include <QBuffer>
#include <QRegularExpression>
#include <private/qqmlcontextdata_p.h>

#include <nlohmann/json.hpp>

// What leaves is taken apart over the frames after the next screen shows, and what opens is made over the frames
// before it shows, so that no frame of a change of screens is long.

namespace {

/// The game's web access, except that the pictures asked for at `held` wait until the test answers them.
class HeldPictures : public Http {
public:
    explicit HeldPictures(std::shared_ptr<Http> real) : _real(std::move(real)) {}

    static constexpr const char* Held = "https://pictures.example.com/held.png";
    QList<Promise<HttpAnswer>> waiting;

    Promise<HttpAnswer> Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers, int timeout) override
    {
        return _real->Post(url, body, headers, timeout);
    }
    Promise<HttpAnswer> Get(const QUrl& url, const HttpHeaders& headers, int timeout) override
    {
        if (url != QUrl(Held))
            return _real->Get(url, headers, timeout);
        waiting.append(Promise<HttpAnswer>());
        return waiting.last();
    }
    bool Reachable() const override { return _real->Reachable(); }

    void AnswerAll()
    {
        QImage picture(QSize(64, 64), QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        for (Promise<HttpAnswer>& answer : std::exchange(waiting, {}))
            answer.Resolve(HttpAnswer{.status = 200, .body = png.data()});
    }

private:
    std::shared_ptr<Http> _real;
};

/// The picture an avatar shows.
QUrl Shown(const Avatar* avatar)
{
    const auto* image = avatar->property("avatarImage").value<QQuickItem*>();
    return image ? image->property("source").toUrl() : QUrl();
}

/// The avatars of the scene that shows, each fetching a picture that waits until the test answers it.
struct PicturesOnTheWay {
    HeldPictures& pictures;
    QList<QPointer<Avatar>> avatars;
    QList<QUrl> before;
};

/// Answers the pictures, which reach none of the avatars of a scene that has left.
void AnswerThePictures(const PicturesOnTheWay& fetched)
{
    fetched.pictures.AnswerAll();
    RunFrames(2);
    for (qsizetype i = 0; i < fetched.avatars.size(); ++i)
        if (fetched.avatars[i])
            EXPECT_EQ(Shown(fetched.avatars[i]), fetched.before[i])
                << "a picture answered after the match left reaches nothing";
}

PicturesOnTheWay FetchTheAvatarsPictures()
{
    auto& pictures = dynamic_cast<HeldPictures&>(
        Services::Provide<Http>(std::make_shared<HeldPictures>(Services::detail::provided<Http>)));
    PicturesOnTheWay fetched{pictures, {}, {}};
    for (Avatar* avatar : FindAllBelow<Avatar>(Scenes::Active())) {
        fetched.avatars.append(avatar);
        avatar->TrySetProfileImage(HeldPictures::Held, true);
    }
    RunFrames();
    for (const QPointer<Avatar>& avatar : fetched.avatars)
        fetched.before.append(Shown(avatar));
    return fetched;
}

} // namespace

TEST(LeavingScreens, TheMatchSceneLeavesTheWindowWholeAndGoesOverTheFramesAfterAndNothingOfItAnswersOnceItLeft)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_NE(TheBackdropOfABotMatch(), nullptr);
    QList<QPointer<Node>> nodes;
    for (Node* node : FindAllBelow<Node>(Scenes::Active()))
        nodes.append(node);
    QList<QPointer<QQuickItem>> plain;
    for (QQuickItem* item : FindAllBelow<QQuickItem>(Scenes::Active()))
        if (!qobject_cast<Node*>(item))
            plain.append(item);
    int played = 0;
    ASSERT_EQ(driver.Autoplay(-1, played), "");
    ASSERT_TRUE(RunUntil(
        [] {
            return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
        },
        20));
    // Both players' pictures are being fetched as the player goes home, and come after the match left.
    auto [pictures, avatars, before] = FetchTheAvatarsPictures();
    ASSERT_GE(avatars.size(), 2);
    ASSERT_FALSE(pictures.waiting.isEmpty());

    for (int i = 0; i < 15 && Scenes::ActiveName() != "Default"; ++i) {
        driver.Tap("Home");
        (void)RunUntil([] { return Scenes::ActiveName() == "Default"; }, 2);
    }
    ASSERT_EQ(Scenes::ActiveName(), "Default");
    // Home's first whole frame, which starts all of it, deletes nothing of the match either.
    const qsizetype buried = Lifecycle::BuriedCount();
    RunFrames();
    EXPECT_EQ(Lifecycle::BuriedCount(), buried) << "the frame after the change deletes nothing of it";

    // In the frame that shows home the match has left the window whole: nothing of it answers, is drawn or reads as
    // there, though nearly all of it, its nodes too, is deleted in the frames after.
    EXPECT_LT(nodes.count(nullptr), nodes.size() / 10) << "its nodes wait too";
    EXPECT_LT(plain.count(nullptr), plain.size() / 10);
    EXPECT_EQ(MatchMain::Controller::getInstance(), nullptr);
    EXPECT_EQ(MatchMain::Model::Existing(), nullptr);
    QList<QPointer<QQuickItem>> all = plain;
    for (const QPointer<Node>& node : nodes)
        all.append(node.data());
    for (const QPointer<QQuickItem>& item : all)
        if (item)
            ASSERT_TRUE(!item->window() && IsDestroyed(item) && !Owner(item).IsAlive())
                << "and read as gone " << item->metaObject()->className() << " " << qPrintable(item->objectName());
    // Its templates have ended as Qt ends them when they go, a step each, so that none of their bindings runs again;
    // their expressions are let go of with the deletions of the frames after, not one by one in this frame.
    int ended = 0;
    for (const QPointer<QQuickItem>& item : all)
        if (QQmlContext* context = item ? qmlContext(item) : nullptr)
            ended += QQmlContextData::get(context)->isValid() ? 0 : 1;
    EXPECT_GT(ended, all.size() * 9 / 10) << "of " << all.size();
    EXPECT_TRUE(
        std::ranges::none_of(Lifecycle::All(), [&](const QPointer<Node>& node) { return nodes.contains(node); }));
    EXPECT_EQ(Stage::At(Layer::Scene)->childItems().size(), 1);
    // The pictures come now, to players that left.
    AnswerThePictures({pictures, avatars, before});
    // It is deleted a share in each of the frames after.
    qsizetype left = Lifecycle::BuriedCount();
    EXPECT_GT(left, 3 * Lifecycle::TakeApartShare);
    int frames = 0;
    for (; left > 0 && frames < 600; ++frames) {
        RunFrames();
        const qsizetype now = Lifecycle::BuriedCount();
        EXPECT_LE(left - now, Lifecycle::TakeApartShare + 50) << "frame " << frames;
        left = now;
    }
    EXPECT_EQ(left, 0);
    EXPECT_GT(frames, 3);
    EXPECT_EQ(nodes.count(nullptr) + plain.count(nullptr), nodes.size() + plain.size()) << "nothing of it is left";
    RunSeconds(6);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
}

namespace {

/// Plays a bot match from home through the driver until its result's outro shows; false when it gets nowhere.
bool PlayABotMatchToItsOutro(Driver& driver)
{
    int played = 0;
    return TheBackdropOfABotMatch() != nullptr && driver.Autoplay(-1, played) == "" &&
           RunUntil(
               [] {
                   return MatchOverlayCanvasScript::getInstance() &&
                          MatchOverlayCanvasScript::getInstance()->OutroActive();
               },
               20);
}

/// Taps the result screen's home button until home shows, as a player would; false when it never does.
bool TapHomeUntilItShows(Driver& driver)
{
    for (int i = 0; i < 15 && Scenes::ActiveName() != "Default"; ++i) {
        driver.Tap("Home");
        (void)RunUntil([] { return Scenes::ActiveName() == "Default"; }, 2);
    }
    return Scenes::ActiveName() == "Default";
}

} // namespace

TEST(LeavingScreens, WhereQtsEngineIsNotReachedTheMatchEndsItsTemplatesByTheirRootsAndNothingOfItAnswersOnceItLeft)
{
    // The way that serves on any Qt: each template's root goes at once, alone, and the rest over the frames after.
    Lifecycle::SetEndOfBindings(Lifecycle::BindingsEnd::ByRoot);
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    QList<QPointer<QQuickItem>> all;
    for (QQuickItem* item : FindAllBelow<QQuickItem>(Scenes::Active()))
        all.append(item);
    auto [pictures, avatars, before] = FetchTheAvatarsPictures();
    ASSERT_GE(avatars.size(), 2);
    ASSERT_FALSE(pictures.waiting.isEmpty());
    ASSERT_TRUE(TapHomeUntilItShows(driver));

    EXPECT_EQ(MatchMain::Controller::getInstance(), nullptr);
    EXPECT_EQ(MatchMain::Model::Existing(), nullptr);
    EXPECT_LT(all.count(nullptr), all.size()) << "what is not a template's root waits";
    for (const QPointer<QQuickItem>& item : all)
        if (item)
            ASSERT_TRUE(!item->window() && IsDestroyed(item) && !Owner(item).IsAlive())
                << "and reads as gone " << item->metaObject()->className() << " " << qPrintable(item->objectName());
    EXPECT_EQ(Stage::At(Layer::Scene)->childItems().size(), 1);
    AnswerThePictures({pictures, avatars, before});
    for (int frames = 0; Lifecycle::IsAnyBuried() && frames < 600; ++frames)
        RunFrames();
    EXPECT_EQ(all.count(nullptr), all.size()) << "nothing of it is left";
    RunSeconds(6);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
    Lifecycle::SetEndOfBindings(Lifecycle::BindingsEnd::ByContext);
}

TEST(LeavingScreens, HomeIsMadeAheadFromTheSecondFrameAfterTheResultButtonsShow)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    auto* outro = FindBelow<OutroScreenBase>(Stage::Root());
    ASSERT_NE(outro, nullptr);
    int frames = 0;
    for (; frames < 600 && !outro->ButtonsShown(); ++frames)
        RunFrames();
    ASSERT_TRUE(outro->ButtonsShown()) << "the results came to their buttons";
    // The frame after the buttons show writes out and sends what the match changed: it makes nothing of home.
    std::uint64_t made = Templates::Made();
    RunFrames();
    EXPECT_EQ(Templates::Made(), made) << "the frame after the buttons show makes nothing";
    made = Templates::Made();
    RunFrames();
    EXPECT_GT(Templates::Made(), made) << "home's making begins in the frame after that";
    EXPECT_TRUE(Scenes::IsPreparing());
    for (frames = 0; frames < 60 && Scenes::IsPreparing(); ++frames)
        RunFrames();
    EXPECT_FALSE(Scenes::IsPreparing()) << "home is made while the results show";
    ASSERT_TRUE(TapHomeUntilItShows(driver));
    RunSeconds(6);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
}

TEST(LeavingScreens, HomeFromTheResultScreenRefreshesTheEventsOnceInTheFrameAfterItShows)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    const QObject listener;
    QList<qint64> refreshes;
    EventController::getInstance()->OnEventsRefresh.Subscribe(&listener,
                                                              [&] { refreshes.append(Clock::FrameCount()); });
    qint64 change = -1;
    Scenes::OnActiveSceneChanged().Subscribe(&listener, [&](const QString&, const QString& next) {
        if (next == "Default")
            change = Clock::FrameCount();
    });
    ASSERT_TRUE(TapHomeUntilItShows(driver));
    ASSERT_GE(change, 0);
    EXPECT_FALSE(refreshes.contains(change)) << "the frame that deletes the match and lets home in refreshes nothing";
    RunFrames(2);
    EXPECT_EQ(refreshes.count(change + 1), 1) << "the frame after refreshes once, for all that arrived";
    EXPECT_EQ(refreshes.count(change + 2), 0);
    // The home view arrives a few frames later and asks again: that refresh, too, has a frame of its own.
    const auto view = [] {
        auto* made = FindBelow<HomeViewBlast>(Stage::Root());
        return made && !Lifecycle::IsHeld(made) ? made : nullptr;
    };
    qint64 arrival = view() ? -1 : 0;
    for (int frame = 0; frame < 120 && arrival == 0; ++frame) {
        RunFrames();
        if (view())
            arrival = Clock::FrameCount();
    }
    ASSERT_GT(arrival, change + 2) << "the view is made over the frames after home shows";
    RunFrames(2);
    EXPECT_EQ(refreshes.count(arrival), 0) << "the frame that lets the view in refreshes nothing";
    EXPECT_EQ(refreshes.count(arrival + 1), 1) << "the frame after refreshes once, for all that asked";
    RunSeconds(6);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
}

namespace {

/// The game's client properties, except that the events' list is the one held here, and each copy of it that a
/// reader takes out is counted.
class ServedEvents : public ClientProperties {
public:
    static constexpr const char* Key = "EventConfiguration";

    explicit ServedEvents(std::shared_ptr<ClientProperties> real) : _real(std::move(real))
    {
        events = _real->SharedClientProperty(Key);
    }

    std::shared_ptr<const JsonValue> events;
    mutable int copies = 0;

    std::optional<JsonValue> GetClientProperty(const QString& key) const override
    {
        if (key != Key)
            return _real->GetClientProperty(key);
        ++copies;
        return events ? std::optional<JsonValue>(*events) : std::nullopt;
    }
    std::shared_ptr<const JsonValue> SharedClientProperty(const QString& key) const override
    {
        return key == Key ? events : _real->SharedClientProperty(key);
    }

private:
    std::shared_ptr<ClientProperties> _real;
};

} // namespace

TEST(LeavingScreens, HomeFromTheResultScreenDecodesTheServedEventsOnlyWhenTheServerSendsNewOnes)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    auto& served = dynamic_cast<ServedEvents&>(Services::Provide<ClientProperties>(
        std::make_shared<ServedEvents>(Services::detail::provided<ClientProperties>)));
    ASSERT_NE(served.events, nullptr);
    EventController* events = EventController::getInstance();
    const QObject listener;
    QList<QList<EventConfig>> refreshes;
    events->OnEventsRefresh.Subscribe(&listener, [&] { refreshes.append(events->AllEvents()); });
    ASSERT_TRUE(TapHomeUntilItShows(driver));
    RunSeconds(2);
    ASSERT_GE(refreshes.size(), 2) << "as home shows and as its view arrives";
    EXPECT_EQ(served.copies, 0) << "no refresh copies the list out of the settings to decode it again";
    const auto names = [](const QList<EventConfig>& records) {
        QStringList names;
        for (const EventConfig& record : records)
            names.append(record->LengthAndName());
        return names;
    };
    ASSERT_FALSE(refreshes.last().isEmpty());
    for (qsizetype i = 1; i < refreshes.size(); ++i) {
        EXPECT_EQ(names(refreshes[i]), names(refreshes[i - 1]));
        for (const EventConfig& record : refreshes[i])
            EXPECT_FALSE(refreshes[i - 1].contains(record)) << "each refresh has records of its own";
    }
    // A list that the server changed is read at the next refresh.
    Json changed = **served.events;
    for (Json& entry : changed)
        entry["EventTagLine"] = "changed";
    served.events = std::make_shared<const JsonValue>(changed);
    events->RefreshEvents();
    ASSERT_FALSE(events->AllEvents().isEmpty());
    for (const EventConfig& record : events->AllEvents())
        EXPECT_EQ(record->EventTagline, "changed");
    RunSeconds(6);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
}

TEST(LeavingScreens, WhatTheMatchHeldIsCollectedAndHandedBackInQuietFramesApart)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    ASSERT_TRUE(TapHomeUntilItShows(driver));
    // Once the last of the match is deleted, a quiet frame collects its script objects and a later one gives the
    // memory that it freed back to the system: each costs about as much as a short frame may.
    std::uint64_t collections = ScriptHeap::QuietCollections();
    const std::uint64_t trims = ScriptHeap::Trims();
    qint64 collected = -1, trimmed = -1;
    for (int frame = 0; frame < 1200 && trimmed < 0; ++frame) {
        RunFrames();
        // The last collection before the memory goes back.
        if (ScriptHeap::QuietCollections() > std::exchange(collections, ScriptHeap::QuietCollections()))
            collected = Clock::FrameCount();
        if (ScriptHeap::Trims() > trims)
            trimmed = Clock::FrameCount();
    }
    ASSERT_GE(collected, 0);
    ASSERT_GE(trimmed, 0) << "what the match freed goes back";
    EXPECT_GT(trimmed, collected) << "in a frame of its own, after the collection";
    EXPECT_EQ(ScriptHeap::Trims(), trims + 1);
    DismissPopups();
    RunSeconds(2);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
}

namespace {

/// Taps `button` and steps frame by frame until `shown` gives an item that is visible on the stage; the frames it
/// took, or -1. In the frame of the tap `made` must give nothing, and in the first frame that shows the item each
/// of `parts` must stand in it.
int FramesUntilShown(Driver& driver, const QString& button, const std::function<QQuickItem*()>& shown,
                     const QStringList& parts)
{
    if (!driver.Tap(button))
        return -1;
    for (int frames = 0; frames < 120; ++frames) {
        QQuickItem* item = shown();
        if (item && item->isVisible() && Stage::Root()->isAncestorOf(item)) {
            for (const QString& part : parts)
                EXPECT_NE(FindNamed(item, part), nullptr) << qPrintable(part) << " is there when it first shows";
            return frames;
        }
        RunFrames();
    }
    return -1;
}

} // namespace

TEST(LeavingScreens, TheLevelTreeIsMadeOverFramesBeforeItSlidesInWholeAfterTheSettingsLeft)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const auto settings = [] { return FindBelow<SettingsSlide>(Stage::Root()); };
    EXPECT_GE(FramesUntilShown(driver, "settings", settings, {"soundToggle", "helpCentre", "privacyControls"}), 0);
    ASSERT_TRUE(driver.Until("soundToggle", 5));
    RunSeconds(1);
    driver.Back();
    RunSeconds(2);
    EXPECT_EQ(settings(), nullptr);

    const auto tree = [] { return FindBelow<Economy::LevelTreeSlide>(Stage::Root()); };
    const int treeFrames = FramesUntilShown(driver, "chapter", tree, {"level_tree_close", "level_tree_scroll"});
    EXPECT_GE(treeFrames, Templates::Incubation::VirtualFrames - 1);
    ASSERT_TRUE(RunUntil(
        [] { return Economy::LevelTreeSlide::Instance() && Economy::LevelTreeSlide::Instance()->Built(); }, 30));
}

TEST(LeavingScreens, AHomeViewThatWentOutLeavesWholeAndGoesOverTheFramesAfterTheNextStands)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(driver.Tap("TilesTab"));
    RunSeconds(3);
    const ViewContainerScript* views = ViewContainerScript::getInstance();
    const QPointer<QQuickItem> tiles = views->CurrentScreen();
    ASSERT_NE(tiles, nullptr);
    ASSERT_NE(qobject_cast<Economy::TilesHubView*>(tiles.data()), nullptr);
    // One of its tiles, a node of its own.
    const QPointer<Economy::InventoryTileItemBlast> tilesNode = FindBelow<Economy::InventoryTileItemBlast>(tiles);
    ASSERT_NE(tilesNode, nullptr);

    ASSERT_TRUE(driver.Tap("EventsTab"));
    int frames = 0;
    for (; frames < 300 && (views->CurrentScreen() == tiles || views->ViewLocked()); ++frames)
        FrameLoop::Step();
    ASSERT_FALSE(views->ViewLocked());
    // The frame in which the events stand took the tiles off the stage and deleted nothing of them.
    ASSERT_NE(tiles, nullptr);
    EXPECT_TRUE(Lifecycle::HasLeft(tiles));
    EXPECT_EQ(tiles->parentItem(), nullptr);
    ASSERT_NE(tilesNode, nullptr);
    EXPECT_TRUE(Lifecycle::HasLeft(tilesNode));
    // All of them goes over the frames after.
    RunSeconds(2);
    EXPECT_EQ(tiles, nullptr);
    EXPECT_EQ(tilesNode, nullptr);
}

TEST(LeavingScreens, TheNamePickerIsMadeWhileTheProfileMenuIsReadAndShowsAsItWasMade)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const auto ahead = [] { return PopupManager::Instance()->findChild<QObject*>("ahead ProfileAvatarNamePicker"); };
    EXPECT_EQ(ahead(), nullptr);
    ASSERT_TRUE(driver.Tap("profilePicture"));
    EXPECT_NE(ahead(), nullptr) << "the picker is being made while the menu is up";
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("editName"));
    EXPECT_EQ(ahead(), nullptr) << "the one made ahead is the one shown";
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::ProfileAvatarNamePicker);
    auto* picker = qobject_cast<ProfileAvatarNamePickerPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(Lifecycle::IsHeld(picker));
    RunSeconds(2);
    EXPECT_TRUE(picker->isVisible());
}

TEST(LeavingScreens, AChestAmongTheMatchRewardsIsMadeAheadWhileHomeWaitsToPayAndShowsAsItWasMade)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    // The match pays a chest besides what it won.
    SaveDataManager::Instance()->SaveLastMatchRewards(
        QList{Global::EventReward(Global::EventCurrencies::CurrencyChestSilver, 1)});
    ASSERT_TRUE(TapHomeUntilItShows(driver));

    const auto ahead = [] { return PopupManager::Instance()->findChild<QObject*>("ahead CurrencyChestPopup"); };
    const auto shown = [] {
        auto* chest = FindBelow<Economy::CurrencyChestPopup>(Stage::Root());
        return chest && !Lifecycle::IsHeld(chest) ? chest : nullptr;
    };
    bool madeAhead = false;
    int frames = 0;
    for (; frames < 300 && !shown(); ++frames) {
        madeAhead = madeAhead || ahead();
        RunFrames();
    }
    QPointer<Economy::CurrencyChestPopup> chest = shown();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(madeAhead) << "the chest's popup is made while home waits to pay";
    EXPECT_EQ(ahead(), nullptr) << "the one made ahead is the one shown";
    EXPECT_LE(chest->RewardObjects().size(), 1) << "its rewards' items are not made with it";
    // What comes before it, such as a level-up, is closed as a player would.
    for (int i = 0; i < 20 && PopupManager::Instance()->CurrentPopupType() != PopupTypes::CurrencyChestPopup; ++i) {
        PopupManager::Instance()->DismissPopup();
        RunSeconds(1);
    }
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CurrencyChestPopup);
    ASSERT_NE(chest, nullptr);
    // Its rewards' items are made one a frame while it shows, hidden until they rise from the chest.
    ASSERT_GT(chest->StoredRewards().size(), 1);
    qsizetype made = chest->RewardObjects().size();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        ASSERT_NE(chest, nullptr);
        EXPECT_LE(chest->RewardObjects().size(), made + 1) << "one a frame";
        made = chest->RewardObjects().size();
        for (const auto& item : chest->RewardObjects())
            EXPECT_FALSE(item->isVisible()) << "until the chest opens";
    }
    EXPECT_GT(made, 1);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CurrencyChestPopup);
    RunSeconds(1);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->isVisible());
    chest->ClaimRewards();
    EXPECT_EQ(chest->RewardObjects().size(), made) << "all were made before it opened";
    RunSeconds(4);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->FinishedSequence());
    for (const auto& item : chest->RewardObjects())
        EXPECT_TRUE(item->isVisible()) << "each rose from the chest";
}

TEST(LeavingScreens, ALevelUpOnTheWayHomeIsMadeWhileTheBarFillsAndShowsAsItWasMade)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    // The player stands a point short of the next level with every level paid, and the match pays experience alone.
    const auto data = UserStateUtil::Data();
    const int level = data->CurrentLevel;
    data->LastLevelCashedOut = level;
    data->CurrentExp = Economy::LevelProgress::ExpToNextLevel(level) - 1;
    SaveDataManager::Instance()->SaveLastMatchRewards(QList{Global::EventReward(Global::EventCurrencies::XP, 20)});
    ASSERT_TRUE(TapHomeUntilItShows(driver));

    const auto ahead = [] { return PopupManager::Instance()->findChild<QObject*>("ahead LevelUp_Blast"); };
    const auto shown = [] {
        auto* popup = FindBelow<Economy::LevelUpPopup_Blast>(Stage::Root());
        return popup && !Lifecycle::IsHeld(popup) ? popup : nullptr;
    };
    int framesAhead = 0;
    for (int frame = 0; frame < 600 && !shown(); ++frame) {
        framesAhead += ahead() ? 1 : 0;
        RunFrames();
    }
    ASSERT_NE(shown(), nullptr) << "the bar filled and the level-up came";
    EXPECT_EQ(UserStateUtil::Data()->CurrentLevel, level + 1);
    EXPECT_GE(framesAhead, Templates::Incubation::VirtualFrames) << "its popup is made while the bar fills";
    EXPECT_EQ(ahead(), nullptr) << "the one made ahead is the one shown";
    RunSeconds(2);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::LevelUp_Blast);
    EXPECT_TRUE(shown() && shown()->isVisible());
    DismissPopups();
    RunSeconds(4);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
}

TEST(LeavingScreens, ALevelOwedBeforeTheMatchIsPaidOnArrivalInAPopupMadeWhileTheResultsShow)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    // A level reached where no experience bar showed is still owed its rewards.
    const auto data = UserStateUtil::Data();
    data->LastLevelCashedOut = data->CurrentLevel - 1;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    const auto ahead = [] { return PopupManager::Instance()->findChild<QObject*>("ahead LevelUp_Blast"); };
    EXPECT_TRUE(RunUntil([&] { return ahead() != nullptr; }, 15)) << "made while the results show";
    ASSERT_TRUE(TapHomeUntilItShows(driver));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LevelUp_Blast; }, 5));
    EXPECT_EQ(ahead(), nullptr) << "the one made ahead is the one shown";
    EXPECT_EQ(UserStateUtil::Data()->LastLevelCashedOut, UserStateUtil::Data()->CurrentLevel) << "and paid";
    DismissPopups();
    RunSeconds(6);
    DismissPopups();
    EXPECT_TRUE(driver.Tap("play")) << "home plays on";
}

TEST(LeavingScreens, AChestClosedUnopenedShowsThePackAmongItsPrizesAsItWasMadeWhileTheChestShowed)
{
    ASSERT_TRUE(StartAtHome());
    RunSeconds(6);
    DismissPopups();
    const auto ahead = [] { return PopupManager::Instance()->findChild<QObject*>("ahead CardPackPopup"); };
    PopupManager::Instance()->ShowCurrencyChestBoxPopUp(
        QList{Global::EventReward(Global::EventCurrencies::Gem, 5),
              Global::EventReward(Global::EventCurrencies::CardPackCommon, 1)},
        nullptr, "test", "", false, false);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CurrencyChestPopup);
    EXPECT_NE(ahead(), nullptr) << "the pack's popup is made while the chest shows";
    RunSeconds(1);
    // Closed as every popup is dismissed, the chest still pays, and its pack shows the popup made ahead.
    PopupManager::Instance()->DismissPopup();
    RunFrames();
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CardPackPopup);
    EXPECT_EQ(ahead(), nullptr) << "the one made ahead is the one shown";
    DismissPopups();
    RunSeconds(2);
    DismissPopups();
}

TEST(LeavingScreens, NoFrameFromTheLastRoundToALevelUpAtHomeCompilesTheResultsOrTheRewardPopups)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(PlayABotMatchToItsOutro(driver));
    // The match pays a chest and the experience to the next level.
    const auto data = UserStateUtil::Data();
    data->LastLevelCashedOut = data->CurrentLevel;
    data->CurrentExp = Economy::LevelProgress::ExpToNextLevel(data->CurrentLevel) - 1;
    SaveDataManager::Instance()->SaveLastMatchRewards(
        QList{Global::EventReward(Global::EventCurrencies::XP, 20),
              Global::EventReward(Global::EventCurrencies::CurrencyChestSilver, 1)});
    ASSERT_TRUE(TapHomeUntilItShows(driver));
    // What shows before the level-up, such as the chest, is closed as a player would.
    for (int i = 0; i < 20 && PopupManager::Instance()->CurrentPopupType() != PopupTypes::LevelUp_Blast; ++i) {
        PopupManager::Instance()->DismissPopup();
        RunSeconds(1);
    }
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::LevelUp_Blast) << "the level-up came";
    DismissPopups();
    RunSeconds(2);
    DismissPopups();
    const QStringList compiled = Templates::CompiledAtOnce();
    EXPECT_EQ(compiled.filter(QRegularExpression("^match/results/|/popups/(LevelUp_Blast|CurrencyChestPopup|"
                                                 "CardPackPopup|UnlockableChest)$|/FlyingIcon$")),
              QStringList())
        << qPrintable(compiled.join(", "));
}

TEST(LeavingScreens, AChestWhoseCardCompletesATileShowsTheTileInAPopupMadeWhileTheChestShowed)
{
    ASSERT_TRUE(StartAtHome());
    RunSeconds(6);
    DismissPopups();
    // A tile being collected lacks one card of one of its cards.
    const auto data = UserStateUtil::Data();
    std::shared_ptr<Economy::ProgressionRewardUnlockable> tile;
    for (const auto& candidate : Economy::RewardUtil::GetAllTilesInProgress(*data))
        if (candidate && !candidate->ShardsToUnlock.isEmpty() && !candidate->UnlockableID().contains("Birthday") &&
            !candidate->UnlockableID().contains("Santa") && !candidate->UnlockableID().contains("DailyChallenge"))
            tile = candidate;
    ASSERT_NE(tile, nullptr);
    const QString last = tile->ShardsToUnlock[0]->ConsumableID();
    for (const auto& shard : tile->ShardsToUnlock)
        data->Shards.insert(shard->ConsumableID(), -1);
    data->Shards.insert(last, Economy::RewardUtil::GetShardThreshold(last, *data) - 1);

    const auto ahead = [] { return PopupManager::Instance()->findChild<QObject*>("ahead UnlockableChest"); };
    PopupManager::Instance()->ShowCurrencyChestBoxPopUp(
        QList{Global::EventReward(Global::EventCurrencies::Shard, 1, last)}, nullptr, "test", "", false, false);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CurrencyChestPopup);
    EXPECT_NE(ahead(), nullptr) << "the tile's popup is made while the chest shows";
    RunSeconds(1);
    PopupManager::Instance()->DismissPopup();
    RunFrames();
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::UnlockableChest) << "the tile was completed";
    EXPECT_EQ(ahead(), nullptr) << "the one made ahead is the one shown";
    EXPECT_TRUE(Economy::RewardUtil::UnlockableAcquired(tile->UnlockableID(), *data));
    DismissPopups();
    RunSeconds(2);
    DismissPopups();
}

TEST(LeavingScreens, ARewardPopupThatClosesLeavesWholeAndIsDeletedOverTheFramesAfter)
{
    ASSERT_TRUE(StartAtHome());
    RunSeconds(6);
    DismissPopups();
    // In the frame after it closed nothing of it is deleted and nothing of it reads as there; the frames after
    // delete it a share each.
    const auto leavesWhole = [](const QPointer<QQuickItem>& popup, const char* what) {
        ASSERT_NE(popup, nullptr) << what << " is not deleted in the frame it closes";
        QList<QPointer<QQuickItem>> all{popup};
        for (QQuickItem* item : FindAllBelow<QQuickItem>(popup))
            all.append(item);
        for (const QPointer<QQuickItem>& item : all)
            ASSERT_TRUE(item && !item->window() && IsDestroyed(item))
                << what << " " << (item ? item->metaObject()->className() : "deleted");
        EXPECT_TRUE(RunUntil([&] { return all.count(nullptr) == all.size(); }, 5)) << what << " is deleted after";
    };

    PopupManager::Instance()->ShowCurrencyChestBoxPopUp(
        QList{Global::EventReward(Global::EventCurrencies::Gem, 5),
              Global::EventReward(Global::EventCurrencies::CardPackCommon, 1)},
        nullptr, "test", "", false, false);
    QPointer<QQuickItem> chest = FindBelow<Economy::CurrencyChestPopup>(Stage::Root());
    ASSERT_NE(chest, nullptr);
    RunSeconds(1);
    // Its button opens it, and once its prizes rose, closes it.
    auto* chestPopup = static_cast<Economy::CurrencyChestPopup*>(chest.data());
    chestPopup->ClaimRewards();
    ASSERT_TRUE(RunUntil([&] { return chestPopup->FinishedSequence(); }, 10));
    chestPopup->ClaimRewards();
    RunFrames();
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CardPackPopup);
    leavesWhole(chest, "the chest");

    QPointer<QQuickItem> pack = PopupManager::Instance()->CurrentPopup().popup.data();
    ASSERT_NE(pack, nullptr);
    RunSeconds(1);
    PopupManager::Instance()->DismissPopup();
    RunFrames();
    leavesWhole(pack, "the card pack");
    DismissPopups();
    EXPECT_TRUE(Driver().Tap("play")) << "home plays on";
}
