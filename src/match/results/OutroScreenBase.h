#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Items.h"
#include "engine/scene/Node.h"
#include "game/modes/rewards/EventReward.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/MatchReport.h"
#include "playerstate/stats/StatRecords.h"
#include "shell/popups/PopupTypes.h"

#include <QPointer>
#include <QQmlListProperty>

#include <memory>

class MvPrivateUserStateData;

/// What every result screen shares. The match overlay makes one screen of the match's kind over the match scene and
/// calls Initialize with the player's private record: the outcome is read from the current report, the report is
/// removed (the daily challenge keeps its own until its day has passed), the games played and the statistics of the
/// match are counted, the match is handed to the progression service, which keeps its rewards pending for the home
/// screen, and the screen leaves for home, past an interstitial, the consent prompt or the rate prompt. Each kind
/// adds its own sequence.
class OutroScreenBase : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playerNameText MEMBER _playerNameText)
    Q_PROPERTY(QQuickItem* playerScoreText MEMBER _playerScoreText)
    Q_PROPERTY(QQuickItem* xpEarnedText MEMBER _xpEarnedText)
    Q_PROPERTY(QQuickItem* additionalMatchStatusText MEMBER _additionalMatchStatusText)
    Q_PROPERTY(QQuickItem* dicaroBonusPlayerText MEMBER _dicaroBonusPlayerText)
    Q_PROPERTY(QQuickItem* scoresRootObject MEMBER _scoresRootObject)
    Q_PROPERTY(QQuickItem* winLoseRootObject MEMBER _winLoseRootObject REQUIRED)
    Q_PROPERTY(QQuickItem* controlButtonsRootObject MEMBER _controlButtonsRootObject REQUIRED)
    Q_PROPERTY(QQuickItem* xpEarnedObject MEMBER _xpEarnedObject)
    Q_PROPERTY(QQuickItem* homeButton MEMBER _homeButton REQUIRED)
    Q_PROPERTY(QQuickItem* reviewGameButton MEMBER _reviewGameButton REQUIRED)
    Q_PROPERTY(QString buttonAnimClip MEMBER _buttonAnimClip)
    Q_PROPERTY(QQmlListProperty<QQuickItem> backgroundImagesToUpdate READ BackgroundImages)

public:
    explicit OutroScreenBase(QQuickItem* parent = nullptr);
    ~OutroScreenBase() override;

    /// Reads the outcome, removes the report, counts the game and writes the record to disk. Each kind calls it
    /// first, then counts the statistics and starts its sequence.
    virtual void Initialize(const std::shared_ptr<MvPrivateUserStateData>& data);
    virtual Routine OutroSequence(std::shared_ptr<MvPrivateUserStateData> data);
    virtual Routine DisableButtonsTemporarily(float delay);
    /// Hands the match to the progression service, which stores its rewards as pending, the first time only: each
    /// kind calls it as it opens, before anything shows them. `ignoreDisplay` true shows the experience earned;
    /// false shows nothing. True the first time.
    virtual bool HandleRewards(const std::shared_ptr<MvPrivateUserStateData>& data, bool ignoreDisplay);
    Q_INVOKABLE virtual void Button_HomeClick();
    Q_INVOKABLE virtual void OpponentStatsClicked();
    Q_INVOKABLE void Button_ReviewBoardClick();
    Q_INVOKABLE void PlayerStatsClicked();

    /// One statistics transaction of the match end, the tracked stats, the win streak and the bonus hint.
    void UpdateStats(const std::shared_ptr<MvPrivateUserStateData>& data);
    void FillTransactionWithPlayerStats(const std::shared_ptr<MvPrivateUserStateData>& data,
                                        MatchEndStatTransaction& transaction);
    void FillTransactionWithMatchStats(const std::shared_ptr<MvPrivateUserStateData>& data,
                                       MatchEndStatTransaction& transaction);
    /// The event kind's background picture on every image of the list.
    void UpdateBackground();
    /// The background picture of the current event; empty when there is none.
    static QString BackgroundSprite();

    void GoHomeFromAd();
    void GoHomeFromAdLoadFail();
    void GoHomeFromAdShowFail();
    void GoHomeFromRateGame(PopupTypes popupType);
    void GoHomeFromIDFAOptIn();
    void GoToDefaultScene();
    void GoToDefaultCheckRateGame();

    // The outcome, for the kinds and for tests.
    bool PlayerWin() const { return _playerWin; }
    int PlayerScore() const { return _playerScore; }
    int OpponentScore() const { return _opponentScore; }
    bool PlayerResigned() const { return _playerResigned; }
    bool PlayerTimedOut() const { return _playerTimedOut; }
    bool PlayerResignedOrTimedOut() const { return _playerResignedOrTimedOut; }
    bool OpponentResigned() const { return _opponentResigned; }
    bool OpponentTimedOut() const { return _opponentTimedOut; }
    bool OpponentResignedOrTimedOut() const { return _opponentResignedOrTimedOut; }
    bool PlayerHasDicaro() const { return _playerHasDicaro; }
    bool OpponentHasDicaro() const { return _opponentHasDicaro; }
    bool IsInterstitialFailCatch() const { return _isInterstitialFailCatch; }
    /// The buttons of the bar have come in.
    bool ButtonsShown() const;

protected:
    void OnDestroy() override;

    /// Counts `set` from `from` to `to` over `seconds`, written without decimals.
    Routine CountScore(QQuickItem* text, double from, double to, double seconds);
    /// The score counter's rising ticks while a score counts.
    static void PlayCounterSound();
    /// Makes the home scene ahead, from the frame after the buttons that lead there show: that frame sends what the
    /// match changed, and making home would come on top of it.
    void PrepareHome();
    Routine PrepareHomeInTheFrameAfter();
    /// Shows the button bar with its clip.
    void ShowButtonBar();
    /// The number of rounds played, from the in-match model.
    static int RoundsPlayed();

    std::shared_ptr<MatchConfiguration> _matchConfig;
    std::shared_ptr<MatchReport> _matchReport;
    std::shared_ptr<MvPrivateUserStateData> _data;
    /// What the progression service stored for this match; empty until it was handed over.
    QList<Global::EventReward> _handedOverRewards;
    float _xpAwarded = 0;
    bool _rewardsHandedOver = false;
    bool _playerWin = false;
    int _playerScore = 0;
    bool _playerResigned = false;
    bool _playerTimedOut = false;
    bool _playerResignedOrTimedOut = false;
    bool _playerHasDicaro = false;
    int _opponentScore = 0;
    bool _opponentResigned = false;
    bool _opponentTimedOut = false;
    bool _opponentResignedOrTimedOut = false;
    bool _opponentHasDicaro = false;
    ::MatchType _matchType = ::MatchType::standAloneOnline;
    bool _isRecording = false;
    bool _isInterstitialFailCatch = false;

    QPointer<QQuickItem> _playerNameText;
    QPointer<QQuickItem> _playerScoreText;
    QPointer<QQuickItem> _xpEarnedText;
    QPointer<QQuickItem> _additionalMatchStatusText;
    QPointer<QQuickItem> _dicaroBonusPlayerText;
    QPointer<QQuickItem> _scoresRootObject;
    QPointer<QQuickItem> _winLoseRootObject;
    QPointer<QQuickItem> _controlButtonsRootObject;
    QPointer<QQuickItem> _xpEarnedObject;
    QPointer<QQuickItem> _homeButton;
    QPointer<QQuickItem> _reviewGameButton;
    QString _buttonAnimClip = "Buttons";
    QList<QQuickItem*> _backgroundImagesToUpdate;

private:
    QQmlListProperty<QQuickItem> BackgroundImages() { return {this, &_backgroundImagesToUpdate}; }
    /// The streak break of a lost or resigned multiplayer match.
    void BreakStreak(const std::shared_ptr<MvPrivateUserStateData>& data);
    /// Drops every interstitial and prompt handler that is still waiting.
    void DropHomeHandlers();

    QList<Subscription> _adHandlers;
    Subscription _rateGameHandler = Subscription::None;
    Subscription _optInHandler = Subscription::None;
};
