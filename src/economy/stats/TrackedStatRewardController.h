#pragma once

#include "engine/scene/Node.h"
#include "playerstate/stats/TrackedStats.h"
#include "shell/popups/PopupTypes.h"

namespace Economy {

/// One row of the rewards tab: an achievement or one of the two daily goals, with its description, the progress
/// towards the level's threshold, the level's reward, and a claim button once the threshold is reached.
class TrackedStatRewardController : public Node {
    Q_OBJECT
    Q_PROPERTY(int type READ TypeNumber WRITE SetTypeNumber)
    Q_PROPERTY(QQuickItem* fillableBar MEMBER _fillableBar REQUIRED)
    Q_PROPERTY(QQuickItem* fillableBarParent MEMBER _fillableBarParent REQUIRED)
    Q_PROPERTY(QQuickItem* progressText MEMBER _progressText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* claimGO MEMBER _claimGO REQUIRED)
    Q_PROPERTY(QQuickItem* claimBtn MEMBER _claimBtn REQUIRED)
    Q_PROPERTY(QQuickItem* rewardItem MEMBER _rewardItem REQUIRED)
    Q_PROPERTY(QQuickItem* completedState MEMBER _completedState REQUIRED)
    Q_PROPERTY(QQuickItem* dailyCompleteParticles MEMBER _dailyCompleteParticles)

public:
    int TypeNumber() const { return int(_type); }
    void SetTypeNumber(int type) { _type = TrackedStatType(type); }
    TrackedStatType Type() const { return _type; }
    const QString& TrackedStat() const { return _trackedStat; }
    int Level() const { return _level; }

    void InitAchievement(const QString& trackedStat);
    void UpdateChest();
    Q_INVOKABLE void ClaimReward();
    void OnReceivedSettings();
    Q_INVOKABLE void PlayDailyCompleteParticles();
    QString GetAnimNameComplete() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ClaimSequence();
    /// A daily goal that is done and claimed shows its completed state until its day ends; false when the row is
    /// to be drawn as usual. A broken date draws a new goal instead.
    bool CheckDailyGoalDay();
    void ShowReward(const Global::EventReward& reward);
    /// The definitions of the stat shown, looked up again: settings read again replace them while the row stands.
    const TrackedStatInfo* CurrentInfo();

    TrackedStatType _type = TrackedStatType::Achievement;
    QString _trackedStat;
    QPointer<QQuickItem> _fillableBar;
    QPointer<QQuickItem> _fillableBarParent;
    QPointer<QQuickItem> _progressText;
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _claimGO;
    QPointer<QQuickItem> _claimBtn;
    QPointer<QQuickItem> _rewardItem;
    QPointer<QQuickItem> _completedState;
    QPointer<QQuickItem> _dailyCompleteParticles;
    const TrackedStatInfo* _trackedStatInfo = nullptr;
    int _level = 0;
    bool _localizeListen = false;
    bool _listeningToSettingsUpdate = false;
    bool _claiming = false;
};

} // namespace Economy
