#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "game/modes/assets/EventDisplaySettings.h"
#include "game/rules/MatchModel.h"
#include "game/rules/MatchReport.h"
#include "game/rules/ScoreLineData.h"
#include "game/rules/TileData.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <deque>
#include <memory>

class EventConfigurationBase;
class MatchConfiguration;
class MatchController;
class MvRoom;
class WalletPersistedData;
class DisplayUser;
class MvBackend;
class MvPrivateUserStateData;

namespace Global {
class Controller;
class Model;
} // namespace Global

namespace MatchMain {

class MainCanvasScript;
class ScoreCardCanvasScript;
class TileCanvasScript;
class TopCanvasScript;

/// Runs one match in the match scene. It keeps almost nothing of its own: the board in play is the in-match model,
/// the lasting record is the current match report, the rules are the match configuration, and the room is the
/// session manager's. Whenever the scene starts it rebuilds the board from the report, so a new match and a resumed
/// one take the same path; then it moves the match through its rounds and ends it. Every layer of the scene reaches
/// it through getInstance, and reports the player's gestures to it.
///
/// Its operations are split by concern: set-up and the round state machine (Controller.cpp), the hand, swaps and
/// hints (ControllerTiles.cpp), our word (ControllerOurWord.cpp), the opponent and the bot
/// (ControllerOpponent.cpp), game over (ControllerGameOver.cpp), and resigning, the menu and leaving
/// (ControllerLeaving.cpp).
class Controller : public Node {
    Q_OBJECT
    /// Pictures that take the mode's background.
    Q_PROPERTY(QList<QQuickItem*> backgroundImages MEMBER _backgroundSpriteImages)
    /// Pictures tinted with the mode's score background colour.
    Q_PROPERTY(QList<QQuickItem*> scoreBackgroundImages MEMBER _scoreBackgroundImages)
    /// Tinted with the mode's rack background colour; may be absent.
    Q_PROPERTY(QQuickItem* rackBackgroundImage MEMBER _rackBackgroundImage)

public:
    explicit Controller(QQuickItem* parent = nullptr);
    ~Controller() override;

    /// The live controller, or null outside the match scene.
    static Controller* getInstance();

    // Properties.
    bool OurWordIsValid() const { return _ourWordIsValid; }
    void SetOurWordIsValid(bool valid) { _ourWordIsValid = valid; }
    float HintSubmitWordsCountdown() const { return _hintSubmitWordsCountdown; }
    void SetHintSubmitWordsCountdown(float seconds) { _hintSubmitWordsCountdown = seconds; }
    float HintMakeWordsCountdown() const { return _hintMakeWordsCountdown; }
    void SetHintMakeWordsCountdown(float seconds) { _hintMakeWordsCountdown = seconds; }
    float TimePassed() const { return _timePassed; }
    bool IsIntroFinished() const { return _isIntroFinished; }
    bool WatchingCatchUp() const { return _watchingCatchUp; }
    bool LocalMatchResign() const { return _localMatchResign; }
    bool OpponentPlaysFirst() const { return _opponentPlaysFirst; }
    /// The in-match menu of the top screen is open.
    bool SettingsMenuOpen() const;
    /// Whether video swaps and hints may be offered.
    bool DualSwapAndHintsAvailable() const;

    // Set-up and the round state machine.
    /// The intro screen's animation has ended.
    Q_INVOKABLE void IntroAnimComplete();
    /// The round intro banner has ended.
    Q_INVOKABLE void RoundIntroAnimComplete();
    void Setup();
    /// Starts drawing the mode's backdrop on a worker, for a match scene about to be made.
    static void ForeseeBackdrop();
    void BeginNewMatch();
    void PopulatePreviousScores(const MatchReport& report, const std::shared_ptr<MvRoom>& room);
    void PopulatePreviousHints(const MatchReport& report);
    /// False after a corrupt-game abort.
    bool AddPreviousScores(int playerNum, int roundsToShow, const QList<RoundData>& rounds);
    void TestInitialState();
    void TestReady();
    void TestDrawTiles();
    void BeginRound();
    void ResetRound();
    void StartMyMove();
    void RoundComplete();
    static bool AreAllRoundsPlayed(const MatchConfiguration& config, const MatchReport& report);
    /// Writes the match clock into the report and saves all reports.
    void UpdateMatchTimes();
    void AppReconnected();

    // The hand, swaps and hints.
    void DrawTiles();
    /// The tile screen's deal animation has ended.
    void TrayTilesAnimationComplete();
    void TrayTileClick(TileData* tile);
    void RackTileClick(TileData* tile);
    void DragBegin();
    void DragEnterRack(TileData* tile);
    void DragExitRack(TileData* tile);
    void DragComplete(const QList<TileData*>& newTileDataOrder);
    void CurrentRackOrderChange(const QList<TileData*>& newTileDataOrder);
    void UpdateActiveScoreCard();
    Q_INVOKABLE void Shuffle();
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void SwapClick();
    /// A swap paid with gems, or with a rewarded video when the cost is 0.
    Q_INVOKABLE void BonusSwapClick(int cost);
    /// The daily challenge's hint, paid as a swap is.
    Q_INVOKABLE void BonusHintClick(int cost);
    void ValidateNeverpayerSettings(bool justArrivedMatchMain);
    void OnServerOffsetUpdated();
    void DiamondWalletUpdated(const std::shared_ptr<WalletPersistedData>& wallet);
    Q_INVOKABLE void AddGemsClick();
    /// The shop or the video offer has paid out.
    void PopupPurchaseComplete();
    void AddHintToMatchReport(const QString& word, int row, int revealCount);
    void ClearDuplicateHints(const QString& playedWord);
    void CheckStartMakeWordsHintSequence();
    void CheckStartSubmitWordHintSequence();
    void StopHintSequences();

    // Our word.
    /// A tap on a row's points block.
    void ScoreLineClick(ScoreLineData* scoreLine);
    /// The round timer ran out.
    void SkipThisRound();
    /// The menu's skip entry.
    Q_INVOKABLE void SkipThisRoundClicked();
    void SubmitOurWord(ScoreLineData* scoreLine, const QString& currentWord);
    void AddRoundToMatchReport(int playerNum, const QString& word, int row, int tilesDrawn, int score);
    void UpdateMatchTotalScore(int playerNum);
    void ResumeAnimations(int popupType);
    void SendGameRoundData();
    /// A points block landed on a row.
    Q_INVOKABLE void PointBlockLandCallback();
    /// Our all-rows bonus banner has ended.
    Q_INVOKABLE void PlayerBonusAnimCallback();

    // The opponent and the bot.
    void BackendRefreshed();
    void AbandonMatch();
    void StartOpponentsMove();
    void PlayBotMove();
    void SubmitTheirWord(ScoreLineData* scoreLine, const QString& currentWord);
    /// The opponent's all-rows bonus banner has ended.
    Q_INVOKABLE void OpponentBonusAnimCallback();

    // Game over.
    void GameOver();
    void FinishMatchReport();
    void SaveEventCompletion(bool wonGame);
    void SendGameFinishedAnalytics(const std::shared_ptr<MvRoom>& room);
    void ShowOutro();
    /// The leaderboard has taken the score.
    void ScoreSubmissionComplete();
    Q_INVOKABLE void ResultsButtonClick();
    Q_INVOKABLE void HomeButtonClick();
    /// Debug: a 999-point word in round 1, then game over.
    Q_INVOKABLE void AutoWinEventMatch();

    // Resigning, the menu and leaving.
    Q_INVOKABLE void ResignClicked(bool alsoReport);
    void ResignComplete();
    void ResignResponseRecevied(const std::shared_ptr<MvRoom>& finalRoom);
    void AbortAnimationsAndResetScorecard();
    /// The session dropped the match (a refused round, a corrupt game): the scene, which takes the model along,
    /// goes with the next frame, and until then nothing of the match runs on and the model says it is over.
    void MatchDropped();
    void ReturnToHomeScreen();
    Q_INVOKABLE void MenuClick();
    Q_INVOKABLE void MenuOverlayClick();
    Q_INVOKABLE void BackButtonClick();
    Q_INVOKABLE bool BackButtonAllowed() const;
    Q_INVOKABLE void PlayerStatsClicked();
    Q_INVOKABLE void OpponentStatsClicked();
    void OpponentStatsClicked(const std::shared_ptr<DisplayUser>& user);
    void ShowStats(bool isMe);
    void ShowStats(const std::shared_ptr<DisplayUser>& user);
    void ScoreCardDrag();

    /// Set-up has run.
    bool IsStarted() const { return _setupDone; }
    /// The running score-line animation, if any.
    bool IsAnimating() const { return _activeAnim.IsRunning(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;
    void componentComplete() override;

private:
    /// What the mode's match looks like: its backdrop, a drawing or the chapter's blurred picture, and its tints.
    struct Looks {
        QString picture;
        QUrl blurred;
        DisplayColour score, rack;
    };
    static Looks LooksOfMode();
    void SetupColours();

    // Step routines.
    Routine MoveTileFromTrayToRack(TileData* tile);
    Routine MoveTileFromRackToTray(TileData* tile);
    Routine ShuffleTrayTiles();
    Routine ClearRack();
    Routine CompleteSwap(bool purchasedSwap, bool rewardedVideoSwap);
    Routine CompleteHint(bool purchasedHint, ScoreLineData* hintScoreLine);
    /// Counts the seconds that the player idles in a way the hint is about, and shows the hint at its tier's count.
    Routine HintSequence(QString hintName);
    Routine HintSequenceMakeWords();
    Routine HintSequenceSubmitWords();
    /// Writes the record whose daily video count was reset, to disk and server, in the frame after the reset.
    Routine WriteVideoCountReset();
    Routine ShowOurScoreLineAnim(ScoreLineData* scoreLine);
    Routine ShowTheirScoreLineAnim(ScoreLineData* scoreLine);

    /// The rules of the current match; only null outside a match.
    static MatchConfiguration* Config();
    static MatchReport* Report();
    static EventConfigurationBase* Mode();
    static std::shared_ptr<MvRoom> Room();
    bool IsOffline() const;
    bool IsDailyChallenge() const;
    bool IsScoreTargetMatch() const;
    bool GameTutorialCompleted() const;
    /// The index of a line among its card's, or -1.
    int RowOf(int playerNum, const ScoreLineData* line) const;
    void RefreshButtons();
    void SetRackStepConditions();
    void ShowOpponentThinking(bool showWaitingBubble);
    void HideOpponentThinking();
    /// Starts waiting for a human opponent's round.
    void StartWaitingForOpponent();
    /// Whether a stored round can be placed on a card; a peer's round outside the card, too long for its row or
    /// beyond the last round aborts the match.
    bool RoundIsPlaceable(int playerNum, const RoundData& round, int roundIndex);
    void MakeScoreCardTiles(int playerNum, const QString& word, int multiplier, bool animate, ScoreLineData* line);
    void SpendGems(int cost, const QString& origin);
    void ClearPreviews();
    void SaveReports();
    /// The tile screen's and score card's calls, for scenes without them.
    void AnimateHandOn(const QList<TileData*>& tiles);

    MatchMain::Model* _model = nullptr;
    Global::Controller* _globalController = nullptr;
    MatchController* _globalMatchController = nullptr;
    Global::Model* _globalModel = nullptr;
    QPointer<MainCanvasScript> _mainCanvasScript;
    QPointer<ScoreCardCanvasScript> _scoreCardCanvasScript;
    QPointer<TileCanvasScript> _tileCanvasScript;
    QPointer<TopCanvasScript> _topCanvasScript;
    std::shared_ptr<WalletPersistedData> _diamondWallet;
    /// The player's record whose daily video count was reset, until it is written in the next frame.
    std::shared_ptr<MvPrivateUserStateData> _videoCountReset;

    QList<QQuickItem*> _backgroundSpriteImages;
    QList<QQuickItem*> _scoreBackgroundImages;
    QQuickItem* _rackBackgroundImage = nullptr;

    bool _isIntroFinished = false;
    bool _watchingCatchUp = false;
    bool _isJustResumed = false;
    bool _localMatchResign = false;
    RoutineHandle _activeAnim;
    RoutineHandle _hintMakeWords;
    RoutineHandle _hintSubmitWords;
    float _timePassed = 0;
    qint64 _startTimestamp = 0;
    float _hintMakeWordsCountdown = 0;
    float _hintSubmitWordsCountdown = 0;
    bool _ourWordIsValid = false;
    bool _opponentPlaysFirst = false;
    bool _setupDone = false;
    /// A stored round did not fit the card; the match has been left.
    bool _aborted = false;
    /// The part of _timePassed already added to the match's whole time.
    float _timeCounted = 0;
    /// The tiles shown on the score cards; a deque keeps their addresses.
    std::deque<TileData> _cardTiles;
    MvBackend* _subscribedBackend = nullptr;
    bool _opponentSeen = false;
};

} // namespace MatchMain
