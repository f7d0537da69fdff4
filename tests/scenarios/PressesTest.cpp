#include "drive/Driver.h"
#include "engine/core/Services.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/popups/PopupManager.h"
#include "support/RecordingDesktop.h"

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
            if (item->width() == 60 && item->height() == 60)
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
