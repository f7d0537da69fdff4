/*
 * Turns earned experience into levels, works out what a finished match pays and tracks which level
 * rewards are still owed. The tables start from built-in data and are replaced when settings
 * arrive, which raises ExpUpdated. AddExp moves the player's record up through LevelUp, and
 * CashOutLevelRewards later compares the level reached with the last one cashed out and hands the
 * difference to RewardManager. If a grant is refused, LevelRewardsRefused moves that mark back and
 * blocks further cash-outs until AllowCashOutAgain. The chapter and unlockable queries only read
 * the shared tables.
 */
#include "economy/progression/ProgressionManager.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/statistics/StatisticMethods.h"
#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/DailyChallengeEventConfiguration.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "social/avatar/ProfileAvatarData.h"

namespace Economy {

using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// The entry of a counted list at `index`, or none when the list is shorter.
template <class T>
const T* EntryAt(const std::optional<QList<T>>& list, int index)
{
    // The result points into the caller's list, so it is valid only while that list lives and is
    // unchanged. An absent list, a negative index and one past the end all give null.
    return list && index >= 0 && index < list->size() ? &(*list)[index] : nullptr;
}

// An event with no entry in the record counts as 0 completed rounds.
int CompletedRounds(const MvPrivateUserStateData& data, const EventConfigurationBase& event)
{
    return data.EventCompletionAmounts.value(event.EventID(), 0);
}

} // namespace

// _chapterTable is taken from _levelTable, so _levelTable has to stay declared before it in the
// class. Both then share one chapter table, and an import through either pointer is seen through
// the other.
ProgressionManager::ProgressionManager()
    : _levelTable(ProgressionLevelTable::BuiltIn()),
      _chapterTable(_levelTable->ChapterTable),
      _settings(std::make_shared<ProgressionSettings>()),
      _avatarTable(AvatarDataTable::BuiltIn())
{
    // The built-in settings hold every handy hint; the served ones replace them.
    _settings->Import(Resources::Table<ProgressionSettingsSerializable>("properties/NewProgressionSettings"));
}

void ProgressionManager::OnEnable()
{
    ExpUpdated.Subscribe(this, [] { Log::Info("[ProgressionManager]: experience updated"); });
    FollowSettings(this, [this](const std::shared_ptr<SettingsData>& settings) { InitializeWithSettings(settings); });
}

// Undoes both registrations of OnEnable, using the same owner key. A subscription added there
// needs its counterpart here.
void ProgressionManager::OnDisable()
{
    ExpUpdated.Unsubscribe(this);
    UnfollowSettings(this);
}

void ProgressionManager::InitializeWithSettings(const std::shared_ptr<SettingsData>& settingsData)
{
    const ClientPropertySource property = PropertiesOf(settingsData);
    _chapterTable->ImportTable(ReadClientProperty<QList<ProgressionChapter>>(property, "ChapterTable"));
    _levelTable->ImportTable(ReadClientProperty<QList<ProgressionLevel>>(property, "LevelTable_Blast"));
    _isLoaded = true;
    // Raised even when both imports kept the current tables, so listeners refresh after each
    // delivery of settings.
    ExpUpdated.Raise();
}

// Works on a local total and carries the surplus from level to level. With levels needing 100 and
// 150, a player at level 0 with 80 who earns 50 has 130, pays 100 to leave level 0 and stands at
// level 1 with 30. An amount of 0 changes neither level nor CurrentExp, but the statistics, the
// disk write and both events still follow.
void ProgressionManager::AddExp(int expAmount, const std::shared_ptr<MvPrivateUserStateData>& record)
{
    MvPrivateUserStateData& data = *record;
    data.TotalExp += expAmount;
    // Taken before the level or CurrentExp changes, so that a display can animate from the old
    // values.
    _lastExpUpdateData = {data.CurrentExp, data.CurrentLevel};
    const QList<ProgressionLevel>& levels = _levelTable->ProgressionLevels;
    int exp = data.CurrentExp + expAmount;
    if (expAmount > 0 && !levels.isEmpty()) {
        while (data.CurrentLevel >= 0 && data.CurrentLevel < levels.size() &&
               exp >= levels[data.CurrentLevel].ExpToNextLevel) {
            // Has to be tested before LevelUp, which does nothing on the last level: without the
            // break the loop would go on subtracting there. If the last level needs 150 and 170 is
            // left, the bar stays at 150.
            if (data.CurrentLevel >= levels.size() - 1) {
                // The last level: the bar fills and stops.
                exp = levels[data.CurrentLevel].ExpToNextLevel;
                break;
            }
            // The cost has to come off before LevelUp, because afterwards CurrentLevel indexes the
            // next level's cost.
            exp -= levels[data.CurrentLevel].ExpToNextLevel;
            LevelUp(data);
        }
        // Stored after the loop, so a LeveledUp listener sees the new level next to the CurrentExp
        // from before this call.
        data.CurrentExp = exp;
    }

    // Statistics go out only when the backend object already exists and offers its statistics
    // methods. Existing() is used so that earning experience does not depend on a connection.
    if (Corvane* corvane = Corvane::Existing(); corvane && corvane->Get<CorvaneApi::StatisticMethods>())
        if (StatsManager* stats = StatsManager::Instance()) {
            auto transaction = stats->TransactionToUpdateStats<ExpUpdateStatTransaction>();
            ExpUpdateStatTransaction& entries = transaction.GetStatTransaction();
            entries.Level = entries.Level + CorvaneApi::StatisticEntry::Create(data.CurrentLevel);
            entries.Xp = entries.Xp + CorvaneApi::StatisticEntry::Create(data.CurrentExp);
            // A failed commit is only logged. The player's own record keeps the experience, and
            // the calls below do not wait for the answer.
            transaction.Commit().Catch(Owner::Process(), [](const std::exception& error) {
                Log::Warning("[ProgressionManager]: the experience statistics were not sent: {0}",
                             QString::fromUtf8(error.what()));
            });
        }

    UserStateUtil::WriteDataToDisk(record);
    ExpUpdated.Raise();
    ExpAdded.Raise(expAmount);
}

void ProgressionManager::LevelUp(MvPrivateUserStateData& data)
{
    // Also covers an empty table, where the size minus one is -1 and any level from 0 up returns
    // here.
    if (data.CurrentLevel >= _levelTable->ProgressionLevels.size() - 1)
        return;
    data.CurrentLevel += 1;
    LeveledUp.Raise(data.CurrentLevel);
    // A level's rewards are paid for leaving it, hence the index one below the new level: going
    // from 4 to 5 reports the rewards stored at 4.
    AnalyticsInterface::OnLevelUp(_levelTable->ProgressionLevels[data.CurrentLevel - 1].Rewards);
    // Events can require a level.
    EventController::getInstance()->RefreshEvents();
}

// Starts a payout only when levels are owed, no refusal is pending and the "Default" scene is
// active. It does not move LastLevelCashedOut itself. The two Blast arguments are used only on the
// Blast branch.
void ProgressionManager::CashOutLevelRewards(const std::optional<EventReward>& observedRewardBlast,
                                             int cashoutLevelBlast)
{
    const auto data = UserStateUtil::Data();
    // The check against MaxLevel keeps the loop below within the table, for instance when served
    // levels are fewer than the player's record has reached.
    if (_cashOutRefused || data->LastLevelCashedOut >= data->CurrentLevel || Scenes::ActiveName() != "Default" ||
        data->CurrentLevel > _levelTable->MaxLevel())
        return;
    // A second display opened over a running one would start from the same unpaid levels, so the
    // request is dropped and has to be made again later.
    if (PopupManager* popups = PopupManager::Existing();
        popups &&
        (popups->HasPopupTypeActive(PopupTypes::LevelUp) || popups->HasPopupTypeActive(PopupTypes::LevelUp_Blast))) {
        Log::Info("<color=yellow>[ProgressionManager]: Can't display level up popup - one is already active.</color>");
        return;
    }
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards)
        return;
    if (Global::Model::getInstance().IsBlast()) {
        rewards->AwardVariousLevelUpBlast(observedRewardBlast, cashoutLevelBlast);
        return;
    }
    QList<EventReward> passed;
    // Starts at the last paid level because its entry holds the reward for leaving it. With 2
    // cashed out and the player at 5, entries 2, 3 and 4 are paid. A negative mark counts as 0.
    for (int level = std::max(data->LastLevelCashedOut, 0); level < data->CurrentLevel; ++level)
        passed.append(_levelTable->ProgressionLevels[level].Rewards);
    rewards->AwardVariousLevelUp(passed, data->CurrentLevel);
}

void ProgressionManager::LevelRewardsRefused(int unpaidFrom)
{
    // The comparison below makes repeated calls harmless: with a mark of 5 and unpaidFrom 2, the
    // first call sets it to 2 and the next one returns without logging or writing again.
    const auto data = UserStateUtil::Data();
    // Called once for each refused grant of the same claim.
    if (data->LastLevelCashedOut <= unpaidFrom)
        return;
    Log::Warning("[ProgressionManager] The rewards from level {0} could not be paid, so they wait to be paid again",
                 unpaidFrom + 1);
    data->LastLevelCashedOut = unpaidFrom;
    // Without this flag the lowered mark would let CashOutLevelRewards offer the same levels again
    // at once.
    _cashOutRefused = true;
    UserStateUtil::WriteToDiskAndServer(data);
}

// Picks the reward list from the match type and event held by the model; the matchType, totalScore
// and roundsPlayed arguments are not used. The outcome selects one of three branches: resigned,
// won or lost. A missing event, one of another class or a missing round entry leaves the list
// empty. xpAwarded is reset first and then sums the XP rewards.
QList<EventReward> ProgressionManager::UpdateMatchCompleteRewards(EventGameType matchType, int totalScore,
                                                                  bool matchWin, bool youResignedOrTimedOut,
                                                                  bool opponentResignedOrTimedOut, int roundsPlayed,
                                                                  float& xpAwarded)
{
    Q_UNUSED(matchType);
    Q_UNUSED(totalScore);
    Q_UNUSED(roundsPlayed);
    xpAwarded = 0;
    QList<EventReward> rewards;
    Global::Model& model = Global::Model::getInstance();
    const auto config = model.currentMatchConfig();
    const EventGameType type = config ? config->GameType() : EventGameType::None;
    const auto event = model.CurrentEventConfig();
    const auto data = UserStateUtil::Data();

    const auto add = [&](const std::optional<QList<EventReward>>& list) {
        if (list)
            for (const EventReward& reward : *list) {
                rewards.append(reward);
                if (reward.Currency == EventCurrencies::XP)
                    xpAwarded += reward.Amount;
            }
    };
    // A journey round pays its experience either way, but shows its boxes and tiles on its own screen.
    const auto addJourney = [&](const QList<EventReward>& list, bool displayReward) {
        float experience = 0;
        for (const EventReward& reward : list) {
            if (reward.Currency == EventCurrencies::XP)
                experience += reward.Amount;
            if (!displayReward && !RewardUtil::IsRewardLootboxType(reward) &&
                reward.Currency != EventCurrencies::TileBack)
                rewards.append(reward);
        }
        xpAwarded += experience;
        // For a round of 20 XP, 5 XP and 3 gems, the display case adds one XP entry of 25 and
        // leaves the gems out, while the other case keeps all three entries. xpAwarded grows by 25
        // in both.
        if (displayReward)
            rewards.append(EventReward(EventCurrencies::XP, int(experience)));
    };

    // Applies only once the first chapter tutorial is complete. Before that, a player who resigns
    // is treated by the branches below, as a win or as a loss.
    if (youResignedOrTimedOut && data->CompletedFirstChapterTutorial) {
        // A resignation earns nothing.
    } else if (matchWin || opponentResignedOrTimedOut) {
        switch (type) {
        case EventGameType::Ladder:
            // A win reads the entry one below the completed count, as the count is taken to
            // include this round: 3 completed reads entry 2. The lower bound of 0 makes a count of
            // 0 read the first entry.
            if (const auto* showdown = dynamic_cast<const ShowdownEventConfiguration*>(event.get()))
                if (const auto* round =
                        EntryAt(showdown->ShowdownConfigurations, std::max(CompletedRounds(*data, *showdown) - 1, 0)))
                    add(round->Rewards);
            break;
        case EventGameType::Solo:
            if (const auto* solo = dynamic_cast<const SoloEventConfiguration*>(event.get()))
                if (const auto* round =
                        EntryAt(solo->SoloConfigurations, std::max(CompletedRounds(*data, *solo) - 1, 0)))
                    add(round->Rewards);
            break;
        case EventGameType::Journey:
            if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(event.get()))
                if (const auto* round =
                        EntryAt(journey->RoundConfigurations, std::max(CompletedRounds(*data, *journey) - 1, 0)))
                    addJourney(round->Rewards, round->DisplayReward);
            break;
        case EventGameType::DailyChallenge:
            if (const auto* daily = dynamic_cast<const DailyChallengeEventConfiguration*>(event.get()))
                add(daily->EventRewards);
            break;
        default:
            if (const auto* standard = dynamic_cast<const StandardEventConfiguration*>(event.get()))
                add(standard->EventRewards);
            break;
        }
    } else {
        switch (type) {
        case EventGameType::Ladder:
        case EventGameType::Solo:
        case EventGameType::DailyChallenge:
            break;
        case EventGameType::Journey:
            // A lost round is not part of the count, so the index is the count itself: after 3
            // completed rounds the defeat rewards come from entry 3. Passing false leaves loot
            // boxes and tiles out of the list.
            if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(event.get()))
                if (const auto* round = EntryAt(journey->RoundConfigurations, CompletedRounds(*data, *journey)))
                    addJourney(round->DefeatRewards, false);
            break;
        default:
            if (const auto* standard = dynamic_cast<const StandardEventConfiguration*>(event.get()))
                add(standard->EventDefeatRewards);
            break;
        }
    }

    if (type != EventGameType::Standard && !rewards.isEmpty() && event)
        AnalyticsInterface::OnEventGameRewardsCollected(event, rewards, false);
    SaveDataManager* saveData = SaveDataManager::Instance();
    // Saved even when the list is empty, as after a resignation, along with the type that the
    // model reported.
    saveData->SaveLastMatchRewards(rewards);
    saveData->SaveLastMatchGameType(type);
    return rewards;
}

// Relies on chapters sorted by LevelStartIndex, each one ending just before the next begins. With
// starts 0, 5 and 12, level 11 gives the second chapter and level 12 or above the last. A negative
// level gives the first chapter.
std::shared_ptr<ProgressionChapter> ProgressionManager::GetChapterForLevel(int level) const
{
    const auto& chapters = _chapterTable->ProgressionChapters;
    if (chapters.isEmpty())
        return nullptr;
    if (level < 0)
        return chapters.first();
    for (int i = 0; i + 1 < chapters.size(); ++i)
        if (chapters[i]->LevelStartIndex <= level && level <= chapters[i + 1]->LevelStartIndex - 1)
            return chapters[i];
    return chapters.last();
}

// Includes the chapter that holds the level. Without chapters the index is -1, so mid takes 0
// entries and the result is empty.
QList<std::shared_ptr<ProgressionChapter>> ProgressionManager::GetChaptersUptoLevel(int level) const
{
    const int last = GetChapterIndexForLevel(level);
    return _chapterTable->ProgressionChapters.mid(0, last + 1);
}

int ProgressionManager::GetChapterIndex(const std::shared_ptr<ProgressionChapter>& chapter) const
{
    // Compares pointers, not contents: a copy of a chapter is not found and gives -1, as does
    // null.
    return int(_chapterTable->ProgressionChapters.indexOf(chapter));
}

int ProgressionManager::GetChapterIndexForLevel(int level) const
{
    return GetChapterIndex(GetChapterForLevel(level));
}

std::shared_ptr<ProgressionChapter>
ProgressionManager::GetNextChapter(const std::shared_ptr<ProgressionChapter>& chapter) const
{
    const int index = GetChapterIndex(chapter);
    const auto& chapters = _chapterTable->ProgressionChapters;
    // The last chapter and one not in the table both give null.
    return index >= 0 && index + 1 < chapters.size() ? chapters[index + 1] : nullptr;
}

// With starts 0 and 5 the first chapter ends at level 4. A chapter without a successor runs to the
// end of the level table.
int ProgressionManager::GetChapterLastLevel(const std::shared_ptr<ProgressionChapter>& chapter) const
{
    const auto next = GetNextChapter(chapter);
    return next ? next->LevelStartIndex - 1 : _levelTable->MaxLevel();
}

QList<ProgressionLevel> ProgressionManager::GetChapterLevels(const std::shared_ptr<ProgressionChapter>& chapter) const
{
    QList<ProgressionLevel> levels;
    if (!chapter)
        return levels;
    const auto& table = _levelTable->ProgressionLevels;
    // The bound on the table size matters when chapters reach past the levels: the list is then
    // cut short instead of reading beyond the end.
    for (int level = std::max(chapter->LevelStartIndex, 0);
         level <= GetChapterLastLevel(chapter) && level < table.size(); ++level)
        levels.append(table[level]);
    return levels;
}

int ProgressionManager::GetUnlockableLevelIndex(const QString& unlockableID) const
{
    // The wanted id and each stored id go through the same helper, so that they are compared in
    // one form.
    const QString wanted = RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, unlockableID);
    const auto& levels = _levelTable->ProgressionLevels;
    for (int level = 0; level < levels.size(); ++level)
        for (const EventReward& reward : levels[level].Rewards)
            if (reward.Currency == EventCurrencies::TileBack &&
                RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, reward.ItemId) == wanted)
                return level;
    return -1;
}

// Both ends count. In a table of 10 levels, a request for -2 to 15 covers 0 to 9, and a start
// above the end gives nothing. Tiles that GetUnlockable does not find are skipped, and a tile
// rewarded twice is listed twice.
QList<std::shared_ptr<ProgressionRewardUnlockable>>
ProgressionManager::GetUnlockablesBetweenLevels(int startLevelIndex, int endLevelIndex) const
{
    QList<std::shared_ptr<ProgressionRewardUnlockable>> tiles;
    const int last = _levelTable->MaxLevel();
    // Has to come before the clamps, because std::clamp is undefined when its upper bound lies
    // below its lower one.
    if (last < 0)
        return tiles;
    const int start = std::clamp(startLevelIndex, 0, last);
    const int end = std::clamp(endLevelIndex, 0, last);
    for (int level = start; level <= end; ++level)
        for (const EventReward& reward : _levelTable->ProgressionLevels[level].Rewards)
            if (reward.Currency == EventCurrencies::TileBack)
                if (auto tile = RewardUtil::GetUnlockable(reward.ItemId))
                    tiles.append(tile);
    return tiles;
}

QList<QList<EventReward>> ProgressionManager::LevelRewards() const
{
    QList<QList<EventReward>> rewards;
    // Levels without rewards add an empty list, which keeps positions in the result equal to level
    // indices.
    for (const ProgressionLevel& level : _levelTable->ProgressionLevels)
        rewards.append(level.Rewards);
    return rewards;
}

} // namespace Economy
