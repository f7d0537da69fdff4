#pragma once

#include "events/screens/LeaderboardWidgets.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "shell/slides/SlideBase.h"

#include <memory>
#include <optional>

class MatchController;

/// The slide of a leaderboard event, a highscore or a totaliser: its title, what is left of it, the entry (free,
/// tickets, gems or a video) and the standings of the player's room with the payout brackets among them. Opened for
/// a finished event, it shows the final standings alone.
class EventSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* startButtonTickets MEMBER _startButtonTickets REQUIRED)
    Q_PROPERTY(QQuickItem* startButtonGems MEMBER _startButtonGems REQUIRED)
    Q_PROPERTY(QQuickItem* startButtonRewardedVideo MEMBER _startButtonRewardedVideo REQUIRED)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)
    Q_PROPERTY(QQuickItem* entryFeeCoinsText MEMBER _entryFeeCoinsText REQUIRED)
    Q_PROPERTY(QQuickItem* entryFeeGemsText MEMBER _entryFeeGemsText REQUIRED)
    Q_PROPERTY(QQuickItem* entryFeeCoinsObject MEMBER _entryFeeCoinsObject REQUIRED)
    Q_PROPERTY(QQuickItem* headerCoinsContainer MEMBER _headerCoinsContainer REQUIRED)
    Q_PROPERTY(QQuickItem* headerGemsContainer MEMBER _headerGemsContainer REQUIRED)
    Q_PROPERTY(Node* timeRemainingAnim MEMBER _timeRemainingAnim REQUIRED)
    Q_PROPERTY(QString timeCountdownLoopClip MEMBER _timeCountdownLoopClip)
    Q_PROPERTY(QString timeCountdownFlashClip MEMBER _timeCountdownFlashClip)
    Q_PROPERTY(QQuickItem* newBanner MEMBER _newBanner)
    Q_PROPERTY(QQuickItem* leaderboardScrollRect MEMBER _leaderboardScrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* contentHolder MEMBER _contentHolder REQUIRED)
    Q_PROPERTY(QQuickItem* loadingSpinner MEMBER _loadingSpinner REQUIRED)
    Q_PROPERTY(QQuickItem* noLeaderboardObject MEMBER _noLeaderboardObject REQUIRED)
    /// The filled standings' rows, podium rows and bracket panels, found below it in their order.
    Q_PROPERTY(QQuickItem* rowsHolder MEMBER _rowsHolder REQUIRED)
    /// The podium rows and bracket panels of the view without a room, found below it.
    Q_PROPERTY(QQuickItem* noLeaderboardHolder MEMBER _noLeaderboardHolder REQUIRED)

public:
    enum class EntryType { Tickets = 0, Gems = 1, RV = 2, Free = 3 };

    void Init(const QString& location, bool complete, EventConfig eventConfig, const QString& eventID);
    void InitLeaderboard();
    void RefreshEntry();
    static QPointF GetSnapToPositionToBringChildIntoView(QQuickItem* scrollRect, QQuickItem* item)
    {
        return Leaderboard::GetSnapToPositionToBringChildIntoView(scrollRect, item);
    }

    Q_INVOKABLE void PurchaseEntryTickets();
    Q_INVOKABLE void PurchaseEntryGems();
    Q_INVOKABLE void PurchaseEntryRV();

    const EventConfig& EventConfigValue() const { return _eventConfig; }
    QString EventID() const { return _eventID; }
    bool IsComplete() const { return _complete; }
    bool AllowFreeEntry() const { return _allowFreeEntry; }
    bool HasClickedAndStarted() const { return _hasClickedAndStarted; }
    bool LeaderboardPopulated() const { return _leaderboardPopulated; }
    const QList<QPointer<LeaderboardItem>>& StandingsRows() const { return _preSpawnedLeaderboardItems; }
    const QList<QPointer<LeaderboardPodiumItem>>& PodiumRows() const { return _preSpawnedLeaderboardPodiumItems; }

    /// The countdown's text of a span.
    static QString GetTimeRemainingText(const TimeSpan& timeSpan);
    /// The next wait of a countdown for the span left: the rule that wakes it when the shown value can change.
    static double NextWait(const TimeSpan& left);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetTimeTillStartOrRemainingText(const EventConfigurationBase& eventConfig);
    void SetTimeTilStart(const TimeSpan& timeSpan);
    Routine UpdateTime();
    void SetupEntryCost(bool canWatchRewardedAd);
    void SetupEntryCostTutorial();
    void OnClick(EntryType entryType);
    void PurchaseEventEntry(EntryType entryType);
    void StartEvent(bool fromCoin, bool fromGem);
    void DisplayLeaderboard();
    void DisplayNoLeaderboard();
    void Refresh();
    Routine PopulateLeaderboard(QList<LeaderboardParticipant> players, bool updateScrollPos);
    Routine UpdateScrollPos(QPointer<QQuickItem> objToScrollTo);
    void WriteTexts();
    const QList<Global::LeaderboardConfig>& Brackets() const;
    int MaxPeople() const;
    /// The rows at which bracket panels stand: each bracket starting below the podium, at its best place, and the
    /// fourth row for a bracket that starts on the podium and runs past it.
    QList<int> PanelRows() const;
    /// The bracket a panel before that 0-based row shows, from that row's place on.
    std::optional<Global::LeaderboardConfig> PanelBracket(int row) const;
    static void PlaceBefore(QQuickItem* item, QQuickItem* before);

    QPointer<QQuickItem> _startButtonTickets;
    QPointer<QQuickItem> _startButtonGems;
    QPointer<QQuickItem> _startButtonRewardedVideo;
    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _timeRemainingText;
    QPointer<QQuickItem> _entryFeeCoinsText;
    QPointer<QQuickItem> _entryFeeGemsText;
    QPointer<QQuickItem> _entryFeeCoinsObject;
    QPointer<QQuickItem> _headerCoinsContainer;
    QPointer<QQuickItem> _headerGemsContainer;
    QPointer<Node> _timeRemainingAnim;
    QString _timeCountdownLoopClip = "CountdownLoop";
    QString _timeCountdownFlashClip = "CountdownFlash";
    QPointer<QQuickItem> _newBanner;
    QPointer<QQuickItem> _leaderboardScrollRect;
    QPointer<QQuickItem> _contentHolder;
    QPointer<QQuickItem> _loadingSpinner;
    QPointer<QQuickItem> _noLeaderboardObject;
    QPointer<QQuickItem> _rowsHolder;
    QPointer<QQuickItem> _noLeaderboardHolder;

    QList<QPointer<LeaderboardPodiumItem>> _preSpawnedLeaderboardPodiumItems;
    QList<QPointer<LeaderboardItem>> _preSpawnedLeaderboardItems;
    QList<QPointer<LeaderboardRewardPanel>> _preSpawnedRewardPanelItems;
    QList<QPointer<LeaderboardPodiumItem>> _noLeaderboardPodiumItems;
    QList<QPointer<LeaderboardRewardPanel>> _noLeaderboardRewardPanelItems;

    QPointer<MatchController> _globalMatchController;
    EventConfig _eventConfig;
    QString _eventID;
    QString _location;
    bool _hasClickedAndStarted = false;
    bool _hasSeenTimeoutWarning = false;
    bool _waitForCoin = false;
    bool _waitForGem = false;
    bool _initialised = false;
    bool _leaderboardPopulated = false;
    bool _complete = false;
    bool _allowFreeEntry = false;
    bool _boundRefresh = false;
    RoutineHandle _countdown;
};
