#include "drive/Driver.h"
#include "economy/progression/LevelLockItem.h"
#include "engine/core/Services.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "helpcenter/BrennCenter.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/popups/PopupManager.h"
#include "shell/settings/SettingsSlide.h"
#include "shell/slides/SlidesScript.h"
#include "support/RecordingDesktop.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>

// Presses on the real home screen that once answered nothing: each now answers with an action, a message or at
// least a move of what was pressed.

TEST(Presses, ALockedHomeButtonShakesItsLockAndSaysTheLevelItOpensAt)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_LT(UserStateUtil::Data()->CurrentLevel, DailyChallengeController::Instance()->UnlockLevel());
    EXPECT_FALSE(driver.Look().contains("Opens at level"));

    QList<PointerArea*> locks;
    for (PointerArea* area : FindAllBelow<PointerArea>(Stage::Root()))
        if (area->objectName() == "levelLock" && area->isVisible())
            locks.append(area);
    ASSERT_EQ(locks.size(), 2) << "the daily challenge and the events";
    for (PointerArea* lock : locks) {
        QQuickItem* padlock = nullptr;
        for (QQuickItem* item : FindAllBelow<QQuickItem>(lock->parentItem()))
            if (item->objectName() == "levelLockPadlock")
                padlock = item;
        ASSERT_TRUE(padlock);
        // The lock's own label holds the level it shows in its corner.
        const auto* label = lock->parentItem()->parentItem()->property("levelText").value<QQuickItem*>();
        ASSERT_TRUE(label);
        const QString opensAt = "Opens at level " + label->property("text").toString();
        ASSERT_TRUE(driver.TapAt(lock->mapToItem(Stage::Root(), lock->boundingRect().center())));
        RunFrames(3);
        EXPECT_NE(padlock->rotation(), 0) << "the padlock shakes";
        RunFrames(30);
        EXPECT_TRUE(driver.Look().contains(opensAt.toUtf8())) << driver.Look().toStdString();
        RunSeconds(3);
        EXPECT_FALSE(driver.Look().contains(opensAt.toUtf8())) << "the message goes again";
        EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
        EXPECT_EQ(Scenes::ActiveName(), "Default");
    }
}

TEST(Presses, TheDailyChallengeOnceDoneSaysSoAndItsPopupCloses)
{
    ASSERT_TRUE(StartAtHome());
    auto* daily = DailyChallengeController::Instance();
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = daily->UnlockLevel();
    for (Economy::LevelLockItem* lock : FindAllBelow<Economy::LevelLockItem>(Stage::Root()))
        lock->CheckUnlock(data->CurrentLevel, false, 0);
    daily->ChallengeAchieved();
    ASSERT_TRUE(daily->HasCompletedToday());
    RunSeconds(1);
    Driver driver;
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(driver.Tap("dailyChallenge"));
        ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->HasPopup(); }, 5)) << "press " << press;
        EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::DailyChallengeCompletePopup);
        ASSERT_TRUE(driver.Tap("continue"));
        RunSeconds(1);
        EXPECT_FALSE(PopupManager::Instance()->HasPopup());
        EXPECT_EQ(Scenes::ActiveName(), "Default") << "no match starts";
    }
}

TEST(Presses, SharingAnInviteOnTheDesktopSaysThatItIsOnTheClipboard)
{
    ASSERT_TRUE(StartAtHome());
    const auto desktop = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(desktop);
    Driver driver;
    ASSERT_TRUE(driver.Tap("FriendsTab"));
    ASSERT_TRUE(driver.Until("inviteFriendOnly", 5));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("inviteFriendOnly"));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->HasPopup(); }, 10));
    RunSeconds(1);
    EXPECT_TRUE(driver.Look().contains("Invite copied")) << driver.Look().toStdString();
    ASSERT_EQ(desktop->copied.size(), 1);
    EXPECT_TRUE(desktop->copied.first().startsWith("Come and play Lettaro with me! "));
}

namespace {

/// What a player sees change: the scene, popup and slide, the texts but the clocks, what can be tapped, and which
/// field has the keyboard.
QString Screen(const Driver& driver)
{
    const QJsonObject look = QJsonDocument::fromJson(driver.Look()).object();
    QStringList parts{look.value("scene").toString(), look.value("popup").toString(), look.value("slide").toString()};
    static const QRegularExpression clock("\\d+[dhms]\\b");
    for (const QJsonValue& text : look.value("texts").toArray())
        if (!text.toObject().value("text").toString().contains(clock))
            parts.append(text.toObject().value("text").toString());
    for (const QJsonValue& tappable : look.value("tappables").toArray())
        parts.append(tappable.toObject().value("name").toString());
    if (const QObject* focus = QGuiApplication::focusObject())
        parts.append(focus->objectName());
    return parts.join('\n');
}

/// Whether the tappable at `index` is drawn on top at its centre: the driver lists them in the order they are drawn,
/// so a later one that holds the point, such as the tab bar over a tab's last row, covers it.
bool OnTop(const QList<std::pair<QString, QRectF>>& tappables, qsizetype index)
{
    const QPointF centre = tappables[index].second.center();
    for (qsizetype later = index + 1; later < tappables.size(); ++later)
        if (tappables[later].second.contains(centre))
            return false;
    return true;
}

/// Presses the back key until home stands alone again, on its own tab.
void BackHome(Driver& driver)
{
    for (int i = 0; i < 6 && (BrennCenterTool::BrennCenter::IsOpen() || !SlidesScript::getInstance()->isEmpty() ||
                              PopupManager::Instance()->HasPopup());
         ++i) {
        driver.Back();
        RunSeconds(1);
    }
    if (driver.Find("HomeTab"))
        driver.Tap("HomeTab");
    RunSeconds(1);
    // A field pressed before keeps the keyboard otherwise, and a later press that gives it the keyboard shows no
    // change.
    Stage::Window()->contentItem()->forceActiveFocus();
}

/// Walks from home along the taps of `path`; true once the last one stood.
bool Walk(Driver& driver, const QStringList& path)
{
    for (const QString& step : path) {
        if (!driver.Until(step, 10) || !driver.Tap(step))
            return false;
        RunSeconds(2);
    }
    return true;
}

} // namespace

TEST(Presses, WhatTheDriverListsToTapStandsWhereTheNextDrawnFrameShowsIt)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(Walk(driver, {"settings"}));
    const auto listed = [&](const QString& name) {
        for (const auto& [tappable, rect] : driver.Tappables())
            if (tappable == name)
                return rect;
        return QRectF();
    };
    const QRectF before = listed("helpCentre");
    ASSERT_FALSE(before.isEmpty());
    // A row of the settings that comes in above pushes the help button down in the next drawn frame, which the
    // window has not drawn yet: frames pass faster than it draws.
    auto* slide = FindBelow<SettingsSlide>(Stage::Root());
    ASSERT_NE(slide, nullptr);
    auto* row = slide->property("challengesRoot").value<QQuickItem*>();
    ASSERT_TRUE(row && !row->isVisible());
    row->setVisible(true);
    EXPECT_GE(listed("helpCentre").top(), before.top() + row->height()) << "listed where it stood before";
    EXPECT_FALSE(listed("challengesToggle").isEmpty());
}

TEST(Presses, EveryButtonOfTheTabsTheSettingsAndTheCentresScreensAnswers)
{
    ASSERT_TRUE(StartAtHome());
    const auto desktop = std::make_shared<RecordingDesktop>();
    desktop->opens = false; // nothing opens links here, so each link's answer is what the screen says
    Services::Provide<Desktop>(desktop);
    Driver driver;
    const QList<QStringList> paths = {{"ShopTab"},
                                      {"TilesTab"},
                                      {"EventsTab"},
                                      {"RewardsTab"},
                                      {"FriendsTab"},
                                      {"settings"},
                                      {"settings", "helpCentre"},
                                      {"settings", "privacyControls"},
                                      {"settings", "privacyControls", "DataRequestCopy"},
                                      {"settings", "privacyControls", "DataRemove"}};
    const QRectF stage(0, 0, Stage::Width, Stage::Height());
    qsizetype pressed = 0;
    for (const QStringList& path : paths) {
        // The buttons that this screen brings, over those of the one it was opened from.
        ASSERT_TRUE(Walk(driver, path.mid(0, path.size() - 1))) << path.join(" > ").toStdString();
        QSet<QString> under;
        for (const auto& [name, rect] : driver.Tappables())
            under.insert(name);
        ASSERT_TRUE(Walk(driver, path.mid(path.size() - 1))) << path.join(" > ").toStdString();
        QList<std::pair<QString, QRectF>> buttons;
        const auto tappables = driver.Tappables();
        for (qsizetype i = 0; i < tappables.size(); ++i) {
            const auto& [name, rect] = tappables[i];
            // A ground or a blocker over the whole screen is no button.
            if (!under.contains(name) && rect.width() * rect.height() < 0.8 * stage.width() * stage.height() &&
                stage.contains(rect.center()) && OnTop(tappables, i))
                buttons.append({name, rect});
        }
        // A tab may bring nothing to press yet, such as the events before their level.
        pressed += buttons.size();
        BackHome(driver);

        for (const auto& [name, rect] : buttons) {
            ASSERT_TRUE(Walk(driver, path)) << path.join(" > ").toStdString();
            RunSeconds(1);
            const QString before = Screen(driver);
            // A held press gives way: what was pressed, or what holds it, shrinks.
            const QPointer<QQuickItem> area = driver.Find(name);
            driver.Press(rect.center());
            RunFrames(6);
            bool gaveWay = false;
            for (QQuickItem* item = area; item && item != Stage::Root(); item = item->parentItem())
                gaveWay = gaveWay || item->scale() < 0.995;
            driver.Release(rect.center());
            RunSeconds(1.5);
            EXPECT_TRUE(gaveWay || Screen(driver) != before)
                << path.join(" > ").toStdString() << ": " << name.toStdString() << " at " << rect.center().x() << ","
                << rect.center().y() << " answers nothing";
            if (!gaveWay && Screen(driver) == before && !Shots().isEmpty())
                driver.Shot(Shots() + "/answers-nothing-" + name + ".png");
            BackHome(driver);
        }
    }
    EXPECT_GE(pressed, 25) << "the screens' own buttons were found";
    EXPECT_TRUE(driver.IsSound());
}

namespace {

/// Taps `opens`, lets the slide it opens stand and closes what popped up over it.
testing::AssertionResult OpenSlide(Driver& driver, const char* opens, SlideType slide)
{
    if (!driver.Tap(opens))
        return testing::AssertionFailure() << "nothing to tap called " << opens;
    if (!RunUntil([&] { return SlidesScript::getInstance()->CurrentSlideType() == slide; }, 5))
        return testing::AssertionFailure() << opens << " opened no slide";
    RunSeconds(1);
    DismissPopups();
    return testing::AssertionSuccess();
}

/// Leaves the slide that shows by the back key or by its back button.
testing::AssertionResult LeaveSlide(Driver& driver, bool byKey)
{
    if (byKey)
        driver.Back();
    else if (!driver.Tap("back"))
        return testing::AssertionFailure() << "the slide has no back button";
    return testing::AssertionSuccess();
}

/// Whether, once the tap that went through has taken effect, home shows `view` and no slide is left.
testing::AssertionResult ShowsWithNoSlide(Default::Model::View view)
{
    RunSeconds(1.5);
    if (Default::Model::getInstance().currentView() != view)
        return testing::AssertionFailure() << "home shows view " << int(Default::Model::getInstance().currentView());
    if (!SlidesScript::getInstance()->isEmpty())
        return testing::AssertionFailure() << "a slide is still there";
    return testing::AssertionSuccess();
}

} // namespace

TEST(Presses, TheHeadersShopButtonTappedAsASlideGoesOpensTheShop)
{
    // A slide that goes slides off over home for a few frames; a tap on home meanwhile is home's.
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    struct Case {
        const char* opens;
        SlideType slide;
        bool byKey;
    };
    for (const Case& leaving : {Case{"tiles", SlideType::TilesHub, true}, Case{"tiles", SlideType::TilesHub, false},
                                Case{"settings", SlideType::Settings, false}}) {
        const std::string name = std::string(leaving.opens) + (leaving.byKey ? " by the back key" : " by its button");
        ASSERT_TRUE(OpenSlide(driver, leaving.opens, leaving.slide)) << name;
        ASSERT_TRUE(LeaveSlide(driver, leaving.byKey)) << name;
        ASSERT_FALSE(SlidesScript::getInstance()->isEmpty()) << name << ": the slide is still going";
        ASSERT_TRUE(driver.Tap("gemsShop")) << name;
        EXPECT_TRUE(ShowsWithNoSlide(Default::Model::View::shop)) << name;
        ASSERT_TRUE(driver.Tap("HomeTab")) << name;
        RunSeconds(1.5);
    }
    EXPECT_TRUE(driver.IsSound());
}

TEST(Presses, AHomeTabUnderTheListOfASlideThatGoesTakesTheTap)
{
    // The tiles hub's list of designs covers the tab bar; as the hub slides off, a tap there is the tab's, not the
    // list's.
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    for (const bool byKey : {true, false}) {
        const std::string name = byKey ? "by the back key" : "by its button";
        ASSERT_TRUE(OpenSlide(driver, "tiles", SlideType::TilesHub)) << name;
        const QPointer<QQuickItem> list = FindNamed(Stage::Root(), "inProgressPage");
        ASSERT_TRUE(list && list->isVisible()) << name;
        const QQuickItem* friends = driver.Find("FriendsTab");
        ASSERT_TRUE(friends) << name;
        const QPointF tab = friends->mapToItem(Stage::Root(), friends->boundingRect().center());
        ASSERT_TRUE(LeaveSlide(driver, byKey)) << name;
        ASSERT_FALSE(SlidesScript::getInstance()->isEmpty()) << name << ": the slide is still going";
        ASSERT_TRUE(list->contains(list->mapFromItem(Stage::Root(), tab))) << name << ": the list covers the tab";
        ASSERT_TRUE(driver.TapAt(tab)) << name;
        EXPECT_TRUE(ShowsWithNoSlide(Default::Model::View::friends)) << name;
        ASSERT_TRUE(driver.Tap("HomeTab")) << name;
        RunSeconds(1.5);
    }
    EXPECT_TRUE(driver.IsSound());
}

TEST(Presses, AButtonOfAHomeViewThatSlidesOffTakesNoTap)
{
    // The home page slides off as the friends come in; what it shows on its way takes no more presses.
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const QPointer<QQuickItem> tiles = driver.Find("tiles");
    ASSERT_TRUE(tiles);
    const auto centre = [&] { return tiles->mapToItem(Stage::Root(), tiles->boundingRect().center()); };
    const QPointF standing = centre();
    ASSERT_TRUE(driver.Tap("FriendsTab"));
    ASSERT_TRUE(RunUntil([&] { return tiles && centre() != standing; }, 5)) << "the home page slides off";
    ASSERT_TRUE(driver.TapAt(centre()));
    RunSeconds(1.5);
    EXPECT_EQ(Default::Model::getInstance().currentView(), Default::Model::View::friends);
    EXPECT_TRUE(SlidesScript::getInstance()->isEmpty()) << "the tiles hub stays shut";
    EXPECT_TRUE(driver.IsSound());
}
