/*
 * Joins the scene items that QML supplies as properties to the state that the map's set-up,
 * routines and popup callbacks share. Init must come first, since it fetches the configuration and
 * spawns the segments that most accessors look at. After that the flags carry the progress from
 * one callback to the next, and OnScrolledAction tells listeners that the map has come to rest.
 * Items are held through QPointer, so one destroyed by the scene reads as null instead of
 * dangling.
 */
#pragma once

#include "engine/core/Random.h"
#include "events/journeys/JourneysExperienceBar.h"
#include "events/screens/EventCards.h"
#include "shell/popups/PopupTypes.h"
#include "shell/slides/SlideBase.h"

#include <QEasingCurve>

#include <memory>

class JourneyNode;
class JourneyRound;
class JourneysEventConfiguration;
class PopUp;

/// The full-screen map of one journey: islands joined by bridges from a start at the bottom to the final reward at
/// the top, one node a round. It builds the map from the journey that is the current event, shows its title,
/// progress and time left, and then tells the player what happened since the last visit: the avatar walks on after
/// a win and opens the won node's reward, a reached checkpoint is celebrated, a loss behind a checkpoint offers to
/// keep progress; it ends with the play button or, after the last round, the journey's completion.
class JourneysEventSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* roundHolder MEMBER _roundHolder REQUIRED)
    Q_PROPERTY(QQuickItem* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* myAvatar MEMBER _myAvatar REQUIRED)
    Q_PROPERTY(QQuickItem* myAvatarHolder MEMBER _myAvatarHolder REQUIRED)
    Q_PROPERTY(QEasingCurve scrollAnimCurve MEMBER _scrollAnimCurve)
    Q_PROPERTY(QEasingCurve avatarScrollUpAnimCurve MEMBER _avatarScrollUpAnimCurve)
    Q_PROPERTY(QQuickItem* timeHolder MEMBER _timeHolder REQUIRED)
    Q_PROPERTY(QQuickItem* availableUntilHolder MEMBER _availableUntilHolder)
    Q_PROPERTY(QQuickItem* endsInHolder MEMBER _endsInHolder)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)
    Q_PROPERTY(Node* timeRemainingAnim MEMBER _timeRemainingAnim REQUIRED)
    Q_PROPERTY(QString timeCountdownLoopClip MEMBER _timeCountdownLoopClip)
    Q_PROPERTY(QString timeCountdownFlashClip MEMBER _timeCountdownFlashClip)
    Q_PROPERTY(Node* timeSwitcherAnim MEMBER _timeSwitcherAnim)
    Q_PROPERTY(QString timeSwitcherClip MEMBER _timeSwitcherClip)
    Q_PROPERTY(QQuickItem* finalEndTimeText MEMBER _finalEndTimeText REQUIRED)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* roundNumberText MEMBER _roundNumberText)
    Q_PROPERTY(QQuickItem* roundNumberImage MEMBER _roundNumberImage)
    Q_PROPERTY(QQuickItem* backButton MEMBER _backButton)
    Q_PROPERTY(JourneysTooltipSetter* tooltipSetter MEMBER _tooltipSetter)
    Q_PROPERTY(JourneysExperienceBar* expBar MEMBER _expBar REQUIRED)
    Q_PROPERTY(double waitAtTopScrollTime MEMBER _waitAtTopScrollTime)
    Q_PROPERTY(double scrollTimePerRound MEMBER _scrollTimePerRound)
    Q_PROPERTY(double avatarScrollUpAnimTime MEMBER _avatarScrollUpAnimTime)
    Q_PROPERTY(double scrollDownTime MEMBER _scrollDownTime)
    Q_PROPERTY(double currentRoundAnimWaitTime MEMBER _currentRoundAnimWaitTime)
    Q_PROPERTY(double currentRoundAnimNoCompleteWaitTime MEMBER _currentRoundAnimNoCompleteWaitTime)

public:
    static inline const QString ResourceDirectory = "Journeys/ThemeOne";
    // Appended to ResourceDirectory as it stands, giving "Journeys/ThemeOne/RoundPrefab", so the
    // leading slash has to stay.
    static inline const QString RoundPrefabPath = "/RoundPrefab";
    static inline const QString DynamicPrefabPath = "/DynamicPrefab";

    // The journey is taken from the model's current event, which must be set beforehand; location
    // goes to analytics, and fromHomeScreen has no effect.
    void Init(const QString& location, bool fromHomeScreen);
    // Null before Init and when the current event is not a journey.
    std::shared_ptr<JourneysEventConfiguration> EventConfig() const { return _eventConfig; }
    // The round just won if there is one, else the current round; null before the segments exist.
    JourneyRound* GetRoundAnimParticleTarget() const;
    JourneyRound* GetInitialRound() const;

    // The sequence after the map is built.
    void CheckShowReEntry();
    void PurchasedReEntry();
    void ResetToCheckpoint();
    void NoReEntryPurchased();
    QList<JourneyRound*> GetRoundsFromPreviousCheckpoint() const;
    void DisplayPlayButton();
    void DisplayPlayButton(bool waitForAnim, float checkpointWaitTime);
    void DisplayPlayButtonNoWait();
    // Connected to OnPopupDismissed when the last win has a reward to display, while
    // OnRewardFlowComplete listens for the last popup to close.
    void OnRewardGiven(PopupTypes popupType);
    void OnRewardFlowComplete(PopupTypes popupType);
    void OnEventCompleted();
    void AwardXp();

    /// Raised when a scroll of the map ends.
    Event<> OnScrolledAction;

    // For tests and the driver.
    const QList<QPointer<JourneyRound>>& SpawnedRounds() const { return _spawnedRounds; }
    // Null for a round without a segment, the start included, so callers have to test the result.
    JourneyRound* SegmentOfRound(int round) const;
    JourneyRound* CurrentRound() const;
    QQuickItem* MyAvatar() const { return _myAvatar; }
    bool DisplayCheckpoints() const { return _displayCheckpoints; }
    bool ShowingReEntryPopup() const { return _showingReEntryPopup; }
    // True from AwardXp until the bar has gone out or, with a level-up, until the last popup is
    // closed.
    bool RewardingXp() const { return _rewardingXp; }
    bool SequenceDone() const { return _sequenceDone; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ConfigureCheckpointDisplay();
    void ConfigureUIText();
    void ConfigureTooltipIcons();
    void InitRandom();
    void ConfigureScrolling();
    void ConfigurePreviousRoundReward();
    void SpawnRounds();
    void ConfigureTime();
    void SetTimeRemainingText(TimeSpan remaining);
    void SetupTimeSwitching();
    Routine UpdateTime();
    Routine ScrollMap(bool initialScroll);
    // Valid only after the segments have been laid out; it gives 0 without a round or a scroll
    // area.
    double SnapPosition(JourneyRound* round) const;
    void CheckCloseSlideOnConnectionLost();
    void OnExperienceBarAnimatedIn();
    void OnExperienceBarAnimatedOut();
    void OnFinishLevellingUp(PopupTypes popupType);
    void PlayTimeClip(bool flash);

    Routine PositionAvatar();
    Routine MoveAvatarToCurrentRound();
    Routine ShowPlay(bool waitForAnim, float checkpointWaitTime);
    Routine AnimateResetToCheckpoint(int previousRoundNumber, int newRoundNumber);
    void PlaceAvatar(QPointF centre);
    QPointF AvatarSpot(JourneyRound* round) const;
    float RunCheckpointChain();
    int RoundCount() const;
    int CurrentRoundNumber() const;
    void RecordRoundPresented(int round);

    QPointer<QQuickItem> _roundHolder;
    QPointer<QQuickItem> _scrollRect;
    QPointer<QQuickItem> _myAvatar;
    QPointer<QQuickItem> _myAvatarHolder;
    QEasingCurve _scrollAnimCurve = QEasingCurve::InOutCubic;
    // Used for scrolls after the opening one, which follows _scrollAnimCurve.
    QEasingCurve _avatarScrollUpAnimCurve = QEasingCurve::InOutQuad;
    QPointer<QQuickItem> _timeHolder;
    QPointer<QQuickItem> _availableUntilHolder;
    QPointer<QQuickItem> _endsInHolder;
    QPointer<QQuickItem> _timeRemainingText;
    QPointer<Node> _timeRemainingAnim;
    QString _timeCountdownLoopClip = "CountdownLoop";
    QString _timeCountdownFlashClip = "CountdownFlash";
    QPointer<Node> _timeSwitcherAnim;
    QString _timeSwitcherClip = "TimeSwitch";
    QPointer<QQuickItem> _finalEndTimeText;
    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _roundNumberText;
    QPointer<QQuickItem> _roundNumberImage;
    QPointer<QQuickItem> _backButton;
    QPointer<JourneysTooltipSetter> _tooltipSetter;
    QPointer<JourneysExperienceBar> _expBar;

    // Seconds the opening scroll rests on the final reward. ConfigureScrolling sets it to 0 once a
    // round has been played, and to the next value when the final reward includes a tile.
    double _waitAtTopScrollTime = 1.5;
    double _waitAtTopWithTileScrollTime = 2.5;
    // Recomputed during Init, as 0 after a played round and otherwise from _scrollTimePerRound;
    // change that one to alter the speed of the opening scroll.
    double _scrollDownTime = 2.5;
    double _scrollTimePerRound = 0.25;
    double _completedRoundAnimWaitTime = 1;
    double _currentRoundAnimWaitTime = 1;
    // Replaces _currentRoundAnimWaitTime when there is no win to animate first.
    double _currentRoundAnimNoCompleteWaitTime = 0.5;
    double _showPlayButtonWaitTime = 1;
    double _checkpointCompleteScrollTime = 1;
    double _checkpointWaitTime = 2;
    double _avatarScrollUpAnimTime = 0.75;
    double _avatarScrollWaitTime = 0.15;
    double _checkpointUnlockAnimWaitTime = 1;
    double _roundCompleteCheckpointUnlockAnimWaitTime = 0.5;
    double _rewardClaimedWaitTime = 0.5;

    // Shared ownership, because UpdateTime goes on reading it between its waits.
    std::shared_ptr<JourneysEventConfiguration> _eventConfig;
    // Ordered from the final reward down to the start, one longer than the number of entries: 7
    // entries give 8 segments. SegmentOfRound relies on this order.
    QList<QPointer<JourneyRound>> _spawnedRounds;
    QList<QPointer<QQuickItem>> _spawnedDynamicObj;
    QPointer<JourneyRound> _currentRound;
    // Set only after a win; null otherwise.
    QPointer<JourneyRound> _completedRound;
    // Null when the target would lie above the final reward, and ScrollMap then does not move the
    // map.
    QPointer<JourneyRound> _scrollRound;
    // Seeded again from the event in InitRandom, before the segments use it.
    Random _randomGen{0};
    // Lowers the scroll target in SpawnRounds while the re-entry offer is showing.
    int _levelsLostFromReEntry = 0;
    // Stays false both after a loss and when no round has been played.
    bool _wonLastRound = false;
    // Passed to the segments as they are created, so it must be settled before SpawnRounds.
    bool _rewardingRound = false;
    bool _rewardFlowComplete = false;
    // Set when the last win has already been rewarded or the journey is past its end.
    bool _alreadyAnimated = false;
    bool _finalRoundComplete = false;
    bool _debugMode = false;
    bool _displayCheckpoints = false;
    // Narrower than the entry's own mark: checkpoints must be displayed and the round must be
    // above 0.
    bool _currentRoundIsCheckpoint = false;
    // Also tells OnDisable which popup to dismiss down to; it is tested before
    // _showingCheckpointPopup.
    bool _showingReEntryPopup = false;
    bool _showingCheckpointPopup = false;
    bool _resetToCheckpoint = false;
    bool _openingReward = false;
    // At most one of this and _playingLoopAnim is true; PlayTimeClip switches them together.
    bool _playingFlashAnim = false;
    bool _playingLoopAnim = false;
    bool _rewardingXp = false;
    bool _rewardXp = false;
    // Decides who ends the experience award: the bar going out, or the last popup closing after a
    // level-up.
    bool _rewardWillLevelUp = false;
    bool _queueChapterRevealCheck = false;
    // When false the bar is sent away by a timer, because no experience arrives to fill it.
    bool _rewardExpectsXp = false;
    bool _sequenceDone = false;
    bool _checkpointChainRan = false;
    QPointer<PopUp> _checkpointPopup;
};
