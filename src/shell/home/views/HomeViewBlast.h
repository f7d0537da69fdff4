#pragma once

#include "shell/home/views/View.h"
#include "shell/popups/PopupTypes.h"
#include "shell/slides/SlideType.h"

#include <QQmlListProperty>

namespace Economy {
struct ProgressionChapter;
}

/// The home page: the chapter the player is in, the live event, the daily challenge and the play button. After a
/// level-up it refreshes the level locks and, on reaching a new chapter, opens the level tree to reveal it.
class HomeViewBlast : public View {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* startNewGameButton MEMBER _startNewGameButton REQUIRED)
    Q_PROPERTY(QQuickItem* chapterText MEMBER _chapterText REQUIRED)
    Q_PROPERTY(QQuickItem* chapterBackground MEMBER _chapterBackground REQUIRED)
    Q_PROPERTY(QQuickItem* progressionTreeBtn MEMBER _progressionTreeBtn REQUIRED)
    Q_PROPERTY(QQuickItem* eventButton MEMBER _eventButton REQUIRED)
    Q_PROPERTY(QQuickItem* dcButton MEMBER _dcButton)
    Q_PROPERTY(QQuickItem* claimEventRewardsButton MEMBER _claimEventRewardsButton REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> homeLevelLocks READ HomeLevelLocks)

public:
    Q_INVOKABLE void Button_CreateGameClick();
    Q_INVOKABLE void Button_SettingsClicked();
    Q_INVOKABLE void Button_CollectionsClicked();
    Q_INVOKABLE void Button_ShowLevelTree();
    Q_INVOKABLE void Button_ClaimEventRewardsClick() {}
    bool QuitsOnBack() const override { return true; }

    void UpdateChapterHeader();
    void SpawnEventButton();
    void CheckForLeaderboardToReward();
    QQmlListProperty<QQuickItem> HomeLevelLocks();
    bool PostLevelUpRunning() const { return _postLevelUp.IsRunning(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPopupDismissed(PopupTypes type);
    void FollowBlocks();
    void SlideLoaded(SlideType type);
    Routine PostLevelUp();

    QPointer<QQuickItem> _startNewGameButton;
    QPointer<QQuickItem> _chapterText;
    QPointer<QQuickItem> _chapterBackground;
    QPointer<QQuickItem> _progressionTreeBtn;
    QPointer<QQuickItem> _eventButton;
    QPointer<QQuickItem> _dcButton;
    QPointer<QQuickItem> _claimEventRewardsButton;
    QList<QQuickItem*> _homeLevelLocks;
    RoutineHandle _postLevelUp;
};
