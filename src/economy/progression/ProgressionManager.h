#pragma once

#include "economy/progression/ProgressionLevelTable.h"
#include "economy/progression/ProgressionSettings.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "game/modes/records/EventTypes.h"

#include <optional>

struct AvatarDataTable;
class MvPrivateUserStateData;
struct SettingsData;

namespace Economy {

/// The experience and level before the last AddExp.
struct LastExpUpdateData {
    int PreviousExp = 0;
    int PreviousLevel = 0;
};

/// Experience, levels and chapters, and the rewards of a finished match. Levels are table indices from 0.
class ProgressionManager : public Singleton<ProgressionManager> {
    Q_OBJECT

public:
    ProgressionManager();

    std::shared_ptr<ProgressionLevelTable> LevelTable() const { return _levelTable; }
    std::shared_ptr<ProgressionChapterTable> ChapterTable() const { return _chapterTable; }
    std::shared_ptr<ProgressionSettings> Settings() const { return _settings; }
    /// The premade avatars of the profile screens.
    std::shared_ptr<::AvatarDataTable> AvatarTable() const { return _avatarTable; }
    bool IsLoaded() const { return _isLoaded; }
    const LastExpUpdateData& LastExpUpdate() const { return _lastExpUpdateData; }

    /// Adds experience, levelling up as far as it reaches; on the last level the bar fills and stops. Stores the
    /// record on disk; the caller sends it.
    void AddExp(int expAmount, const std::shared_ptr<MvPrivateUserStateData>& record);
    void LevelUp(MvPrivateUserStateData& data);
    /// Opens the level-up display for the levels not yet paid, when it can run now.
    void CashOutLevelRewards(const std::optional<Global::EventReward>& observedRewardBlast, int cashoutLevelBlast);
    /// The server refused a level reward's grant (as on a full disk), so nothing was paid: the levels from
    /// `unpaidFrom` are owed again. They are offered on the next visit home, not again at once.
    void LevelRewardsRefused(int unpaidFrom);
    /// Home's bar asks again for the levels owed, a refused grant's too.
    void AllowCashOutAgain() { _cashOutRefused = false; }
    /// Stores the finished match's rewards as pending, for the home screen to grant.
    QList<Global::EventReward> UpdateMatchCompleteRewards(EventGameType matchType, int totalScore, bool matchWin,
                                                          bool youResignedOrTimedOut, bool opponentResignedOrTimedOut,
                                                          int roundsPlayed, float& xpAwarded);

    // Chapters.
    std::shared_ptr<ProgressionChapter> GetChapterForLevel(int level) const;
    QList<std::shared_ptr<ProgressionChapter>> GetChaptersUptoLevel(int level) const;
    int GetChapterIndex(const std::shared_ptr<ProgressionChapter>& chapter) const;
    int GetChapterIndexForLevel(int level) const;
    std::shared_ptr<ProgressionChapter> GetNextChapter(const std::shared_ptr<ProgressionChapter>& chapter) const;
    int GetChapterLastLevel(const std::shared_ptr<ProgressionChapter>& chapter) const;
    QList<ProgressionLevel> GetChapterLevels(const std::shared_ptr<ProgressionChapter>& chapter) const;

    // Rewards of the levels.
    /// The first level whose rewards hold that tile; -1 when none does.
    int GetUnlockableLevelIndex(const QString& unlockableID) const;
    QList<std::shared_ptr<ProgressionRewardUnlockable>> GetUnlockablesBetweenLevels(int startLevelIndex,
                                                                                    int endLevelIndex) const;
    /// Each level's rewards, level 0 first.
    QList<QList<Global::EventReward>> LevelRewards() const;

    /// Imports "ChapterTable" and "LevelTable_Blast"; a missing or unreadable one keeps the current table.
    void InitializeWithSettings(const std::shared_ptr<SettingsData>& settingsData);

    Event<> ExpUpdated;
    Event<int> ExpAdded;
    Event<int> LeveledUp;
    /// Raised by the level-up display once its screen has caught up with the new level.
    Event<> PostLevelUpUiUpdated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ProgressionLevelTable> _levelTable;
    std::shared_ptr<ProgressionChapterTable> _chapterTable;
    std::shared_ptr<ProgressionSettings> _settings;
    std::shared_ptr<::AvatarDataTable> _avatarTable;
    bool _isLoaded = false;
    bool _cashOutRefused = false;
    LastExpUpdateData _lastExpUpdateData;
};

} // namespace Economy
