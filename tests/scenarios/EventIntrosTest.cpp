/*
 * Creates each intro template directly on the overlay, with no round played, and searches the text
 * from driver.Look() for the expected strings. The event and the player's data are set before
 * Create, so the intro finds them in place.
 */
#include "drive/Driver.h"
#include "engine/core/Texts.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"

// The intros of a solo round and of the daily challenge name what is about to be played.

TEST(EventIntros, TheSoloIntroNamesTheRoundAndItsTargetAndTheDailyIntroTheDayOfTheStreak)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    std::shared_ptr<SoloEventConfiguration> solo;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto found = std::dynamic_pointer_cast<SoloEventConfiguration>(config); found && found->IsActive())
            solo = found;
    ASSERT_TRUE(solo);
    const auto data = UserStateUtil::Data();
    // Two completed rounds make the next one the third, so the intro must say 3 while its target
    // sits at index 2.
    data->EventCompletionAmounts.insert(solo->EventID(), 2);
    MatchController::SetEvent(solo);
    auto* intro = Templates::Create<QQuickItem>("SoloIntro", Stage::At(Layer::Overlay));
    RunSeconds(0.8);
    const QString shown = QString::fromUtf8(driver.Look());
    EXPECT_TRUE(shown.contains(Translate("solo_current_round", 3))) << shown.toStdString();
    // The quotes pin the whole text: a target of 50 is not found inside "150".
    EXPECT_TRUE(shown.contains("\"" + QString::number(solo->SoloConfigurations->at(2).ScoreTarget) + "\""));
    // Removed first, so that the next Look does not read this intro's text as well.
    Destroy(intro);
    RunFrames(2);

    data->DailyChallengeStreak = 4;
    Templates::Create<QQuickItem>("DCIntro", Stage::At(Layer::Overlay));
    RunSeconds(0.8);
    EXPECT_TRUE(QString::fromUtf8(driver.Look())
                    .contains(DailyChallengeController::Instance()->GetStreakCountDisplay(1, true)));
}
