#include "economy/reveals/CurrencyChestPopup.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "shell/popups/PopUp.h"

#include <QQuickItem>

// One popup shows at a time, whatever comes while one is up, and a chest's reveal runs to its end by itself, also
// when another popup came in front of it for a while.

namespace {

/// The popups that can be seen.
int PopupsInSight()
{
    int shown = 0;
    for (const QQuickItem* item : Stage::At(Layer::Popups)->childItems())
        if (qobject_cast<const PopUp*>(item) && item->isVisible() && item->opacity() > 0)
            ++shown;
    return shown;
}

} // namespace

TEST(OnePopupAtATime, AMessageInFrontOfAChestHidesItAndTheRevealGoesOnToItsEndAfter)
{
    ASSERT_TRUE(StartAtHome(true, true));
    const auto bronze =
        Economy::RewardUtil::GetLootboxAndSetFromID(Economy::RewardTerms::ID_STATIC_CURRENCY_CHEST_BRONZE);
    RewardManager::Instance()->AwardRollLootBox(bronze, "Test", "link", true, false);
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::CurrencyChestPopup; }, 5));
    QPointer<Economy::CurrencyChestPopup> chest =
        qobject_cast<Economy::CurrencyChestPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_TRUE(chest);
    // The chest opens by itself and its prizes begin to rise; a message comes in front of it.
    ASSERT_TRUE(RunUntil([&] { return chest->Opened(); }, 5));
    RunSeconds(0.8);
    ASSERT_FALSE(chest->FinishedSequence());
    PopupManager::Instance()->ShowGenericPopup("A message", false, true);
    for (int check = 0; check < 8; ++check) {
        EXPECT_EQ(PopupsInSight(), 1) << "check " << check;
        RunSeconds(0.25);
    }
    PopupManager::Instance()->DismissPopup();
    RunSeconds(0.5);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopup().popup.data(), chest.data()) << "the chest comes back first";
    EXPECT_EQ(PopupsInSight(), 1);
    // Nothing tapped: it reveals every prize.
    EXPECT_TRUE(RunUntil([&] { return chest && chest->FinishedSequence(); }, 15));
}
