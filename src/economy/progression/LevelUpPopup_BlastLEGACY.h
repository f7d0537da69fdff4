/*
 * Declares a popup that walks the player through the levels gained, keeping its place in two
 * indices, one for the level and one for the reward within it. QML hands in the visual items
 * through the required properties and can call back through the invokable methods, for button
 * presses and for the steps of the clips. Named on/off switches live in one hash, changed through
 * a private setter and read by name. Public getters expose the indices, the stored rewards and the
 * claimed flag without letting a caller change them.
 */
#pragma once

#include "economy/collection/RewardTileItem.h"
#include "economy/widgets/IconRewardItem.h"
#include "foundation/ui/widgets/FillableBar.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "shell/popups/PopUp.h"

namespace Economy {

// A forward declaration is enough because the header holds only a pointer to a list of levels.
// Code that reads a level needs the full type from ProgressionLevelTable.h.
struct ProgressionLevel;

/// The step-through level-up: each passed level's rewards one at a time, then the level climbing on its bar. It
/// pays when it closes. It has no popup kind of its own; a caller shows it with PopupManager::Show.
class LevelUpPopup_BlastLEGACY : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(QQuickItem* equipTileButton MEMBER _equipTileButton REQUIRED)
    Q_PROPERTY(QString levelUpClip MEMBER _levelUpClip)
    Q_PROPERTY(QQuickItem* iconRewardItem MEMBER _iconRewardItem REQUIRED)
    Q_PROPERTY(QQuickItem* tileRewardItem MEMBER _tileRewardItem REQUIRED)
    Q_PROPERTY(Economy::IconRewardItem* currencyRewardItem MEMBER _currencyRewardItem REQUIRED)
    Q_PROPERTY(MultiTextTitle* rewardTitle MEMBER _rewardTitle REQUIRED)
    Q_PROPERTY(MultiTextTitle* rewardDesc MEMBER _rewardDesc REQUIRED)
    Q_PROPERTY(QQuickItem* levelNumberText MEMBER _levelNumberText REQUIRED)
    Q_PROPERTY(QQuickItem* xpBarLevelNumber MEMBER _xpBarLevelNumber REQUIRED)
    Q_PROPERTY(Economy::IconRewardItem* nextLevelUpReward MEMBER _nextLevelUpReward REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* nextLevelUpRewardTile MEMBER _nextLevelUpRewardTile REQUIRED)
    Q_PROPERTY(FillableBar* xpBar MEMBER _xpBar REQUIRED)

public:
    /// The names of the two switches of the popup's sequence.
    static inline const QString ReadyToShowLevelSequence = "ReadyToShowLevelSequence";
    static inline const QString ProceedToFadeOut = "ProceedToFadeOut";

    void Initialize(int levelBefore, int levelNow);
    void InitRewardBasedOnIndices();
    void InitializeNextLevelReward();
    void IncrementRewardIndices();
    Q_INVOKABLE void Button_ContinueClicked();
    Q_INVOKABLE void Button_EquipTileClicked();
    Q_INVOKABLE void DismissPopup();
    // Escape takes the same path as DismissPopup, so a change to how the popup closes covers both.
    void EscapeClicked() override { DismissPopup(); }

    // The steps of its clips.
    Q_INVOKABLE void OnRewardSequenceFinish();
    Q_INVOKABLE void OnRewardSequenceStall();
    Q_INVOKABLE void OnLevelUpAnimBurst();
    Q_INVOKABLE void OnLevelUpSequenceFinish();

    // A name that was never set reads as false, since QHash::value falls back to a default-built
    // bool.
    bool Switch(const QString& name) const { return _switches.value(name); }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CurrentRewardIndex() const { return _currentRewardIndex; }
    const QList<Global::EventReward>& StoredRewards() const { return _storedRewards; }
    bool RewardsClaimed() const { return _rewardsClaimed; }

private:
    void SetSwitch(const QString& name, bool on);
    // The end level itself is not stepped through: with _levelNow at 5, index 4 still has work and
    // index 5 is done.
    bool AllLevelsDone() const { return _currentLevelIndex >= _levelNow; }
    std::optional<Global::EventReward> CurrentReward() const;
    bool CurrentIsTileback() const;
    void EquipLatestTile();

    // QPointer turns null when QML destroys the item, so a late clip step has to test each pointer
    // before using it.
    QPointer<QQuickItem> _continueButton;
    QPointer<QQuickItem> _equipTileButton;
    // Not a required property, so QML may leave it out and keep this clip name.
    QString _levelUpClip = "LevelSequence";
    QPointer<QQuickItem> _iconRewardItem;
    QPointer<QQuickItem> _tileRewardItem;
    QPointer<IconRewardItem> _currencyRewardItem;
    QPointer<MultiTextTitle> _rewardTitle;
    QPointer<MultiTextTitle> _rewardDesc;
    QPointer<QQuickItem> _levelNumberText;
    QPointer<QQuickItem> _xpBarLevelNumber;
    QPointer<IconRewardItem> _nextLevelUpReward;
    QPointer<RewardTileItem> _nextLevelUpRewardTile;
    QPointer<FillableBar> _xpBar;
    QList<Global::EventReward> _storedRewards;
    bool _rewardsClaimed = false;
    int _levelBefore = 0;
    int _levelNow = 0;
    int _currentLevelIndex = 0;
    int _currentRewardIndex = 0;
    // Not owned: the list has to outlive the popup's use of it, and the pointer is null until it
    // is set.
    const QList<ProgressionLevel>* _levelTable = nullptr;
    QString _latestTileUnlock;
    QHash<QString, bool> _switches;
};

} // namespace Economy
