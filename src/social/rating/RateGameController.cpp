/*
 * Decides when the rate prompt may appear and keeps its history in the save data. TryShowPopup is
 * the guarded way in: it asks CanRateGame, which weighs the version, the player's progress and the
 * saved record, and then hands over to PopupManager. This class only reads the history while
 * deciding; RateGamePopup updates it through Load and Save when the player answers.
 */
#include "social/rating/RateGameController.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "social/rating/RateGamePopup.h"

#include <QVersionNumber>

bool RateGameController::CanRateGame()
{
    // Versions are compared number by number, not as text, so 1.10 comes after 1.9.
    if (QVersionNumber::fromString(Application::Version()) < QVersionNumber::fromString(_minimumVersionToEnable)) {
        Log::Info("[RateGameController] This version is below {0}: no rate prompt", _minimumVersionToEnable);
        return false;
    }
    const std::shared_ptr<MvPrivateUserStateData> data = UserStateUtil::Data();
    // The player needs at least four games and a current streak of at least one win.
    if (!data || !data->CompletedGameTutorial || data->TotalGamesPlayed <= 3 || data->CurrentWinStreak <= 0) {
        Log::Info("[RateGameController] Not yet: tutorial, games played or win streak");
        return false;
    }
    SaveDataManager* save = SaveDataManager::Instance();
    if (save->RatedGame()) {
        Log::Info("[RateGameController] The game was rated already");
        return false;
    }
    // Load also gives null for a record it cannot read, so such a player is treated as never
    // asked.
    std::shared_ptr<RateGameData> record = Load();
    if (!record) {
        Log::Info("[RateGameController] First offer");
        return true;
    }
    // Older versions kept only the date of the last offer; it counts as one offer at that date.
    if (!record->_lastOfferedTime || !record->_lastOfferedTime->Date())
        record->_lastOfferedTime = SerializableDateTime();
    // The old date goes into the copy just loaded, which is not saved here, so this step repeats
    // on each call.
    if (const std::optional<DateTime> old = save->RateGameOffered()) {
        record->_lastOfferedTime->SetDate(*old);
        if (record->_amountOffered == 0)
            record->_amountOffered = 1;
    }
    const std::optional<DateTime> last = record->_lastOfferedTime->Date();
    if (!last) {
        Log::Info("[RateGameController] A record without a date: no rate prompt");
        return false;
    }
    // With three pauses the count may reach 3 and still allow an offer; at 4 the prompts end. That
    // makes four answers at most: the first offer and one after each pause.
    if (record->_amountOffered > _cooldownInHours.size()) {
        Log::Info("[RateGameController] Every offer has been made");
        return false;
    }
    // The count picks the pause: 1 gives 72 hours, 2 gives 168 and 3 gives 336. A dated record
    // with a count of 0 would give index -1, so it is raised to 0 and waits 72 hours.
    const float cooldown = _cooldownInHours[std::max(0, record->_amountOffered - 1)];
    const bool over = last->AddHours(cooldown) < Clock::Now();
    Log::Info("[RateGameController] Offered {0} times; the pause of {1} hours is {2}", record->_amountOffered, cooldown,
              over ? QString("over") : QString("not over"));
    return over;
}

std::shared_ptr<RateGameData> RateGameController::Load()
{
    const std::shared_ptr<JsonValue> stored = SaveDataManager::Instance()->RateGameData();
    if (!stored || json::IsNull(**stored))
        return nullptr;
    try {
        return std::make_shared<RateGameData>(FromJson<RateGameData>(stored->Dump()));
    } catch (const JsonError&) {
        Log::Warning("[RateGameController] The rate prompt's record cannot be read");
        return nullptr;
    }
}

void RateGameController::Save(const RateGameData& data)
{
    SaveDataManager::Instance()->SaveRateGameData(std::make_shared<JsonValue>(JsonValue::Parse(ToJson(data))));
}

void RateGameController::ShowPopup()
{
    PopupManager::Instance()->ShowRateGamePopup();
}

bool RateGameController::TryShowPopup()
{
    PopupManager* popups = PopupManager::Instance();
    // The history changes only when the player answers, so CanRateGame would still say yes while a
    // prompt is open or queued. This check prevents a second one.
    if (popups->HasPopupTypeActive(PopupTypes::RateGame) || popups->IsPopupQueued(PopupTypes::RateGame))
        return false;
    if (!Instance()->CanRateGame())
        return false;
    ShowPopup();
    return true;
}
