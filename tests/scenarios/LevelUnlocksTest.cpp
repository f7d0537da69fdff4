#include "drive/Driver.h"
#include "economy/progression/LevelLockItem.h"
#include "economy/progression/LevelProgress.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/ScreenTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// What opens at which level is told the same way everywhere: the home screen's locks, the events tab and the
// level-up popup of the level that opens it.

TEST(LevelUnlocks, ThePlayerBelowTheEventsLevelIsToldTheSameLevelOnHomeAndOnTheEventsTab)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const int eventsLevel = Economy::LevelProgress::EventsUnlockLevel(); // an index: shown one higher
    ASSERT_LT(UserStateUtil::Data()->CurrentLevel, eventsLevel);
    UserStateUtil::Data()->CurrentLevel = eventsLevel - 1;
    // As after the level-up: the events are listed again for the new level.
    EventController::Instance()->RefreshEvents();
    RunSeconds(2);

    // The events tile's lock says its level when pressed.
    Economy::LevelLockItem* eventsLock = nullptr;
    for (Economy::LevelLockItem* lock : FindAllBelow<Economy::LevelLockItem>(Stage::Root()))
        if (lock->property("useEventsUnlockLevel").toBool())
            eventsLock = lock;
    ASSERT_TRUE(eventsLock);
    const QString opensAt = Translate("level_lock_opens_at", QString::number(eventsLevel + 1));
    ASSERT_TRUE(driver.TapAt(ScreenRect(eventsLock).center()));
    RunSeconds(0.5);
    EXPECT_TRUE(TextsShown(driver).join("\n").contains(opensAt)) << TextsShown(driver).join("\n").toStdString();

    // The events tab lists no event to play, and says from which level they open.
    ASSERT_TRUE(driver.Tap("EventsTab"));
    RunSeconds(3);
    const QString tab = TextsShown(driver).join("\n");
    EXPECT_TRUE(tab.contains(Translate("events_locked_title", QString::number(eventsLevel + 1)))) << tab.toStdString();
    EXPECT_FALSE(driver.Find("eventPlay"));
    for (const QString& name : {"WordSprint", "DailyTally", "Ladder"})
        EXPECT_FALSE(tab.contains(Translate(name), Qt::CaseInsensitive)) << name.toStdString();
}

TEST(LevelUnlocks, TheLevelUpPopupOfEachLevelThatOpensSomethingNamesIt)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    // What each level index opens, as the home screen's locks and the modes' level requirements have it.
    QMap<int, QString> opens;
    opens[Economy::LevelProgress::EventsUnlockLevel()] = Translate("events_unlocked");
    opens[Economy::LevelProgress::DailyChallengeUnlockLevel()] = Translate("dc_unlocked");
    for (const auto& mode : EventUtil::GetListOfAllInstantPvpConfigs())
        if (mode && mode->GetRequiredLevel() > 1) {
            const QString name = Translate(Economy::LevelProgress::BoardDisplayOf(*mode).NameTranslationString());
            ASSERT_FALSE(opens.contains(mode->GetRequiredLevel() - 1))
                << name.toStdString() << " opens at the same level as "
                << opens[mode->GetRequiredLevel() - 1].toStdString();
            opens[mode->GetRequiredLevel() - 1] = name;
        }
    ASSERT_GE(opens.size(), 3);
    for (auto it = opens.begin(); it != opens.end(); ++it) {
        UserStateUtil::Data()->CurrentLevel = it.key();
        PopupManager::Instance()->ShowLevelPopup_Blast(std::nullopt, it.key() - 1);
        RunSeconds(1.5);
        const QString shown = TextsShown(driver).join("\n");
        EXPECT_TRUE(shown.contains(it.value(), Qt::CaseInsensitive))
            << "level " << it.key() + 1 << " should name " << it.value().toStdString() << ":\n"
            << shown.toStdString();
        DismissPopups();
    }
}
