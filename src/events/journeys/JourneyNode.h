/*
 * Models one round of the journey map as a scene object: QML hands in the pictures, texts and
 * animation names, and C++ decides what the round is. That decision rests on two integers, the
 * node's own round and the current one, plus a flag that can deny the played state. IsCurrent and
 * IsPlayed work it out on each call, so there is no stored state to keep in step. QML reads both
 * answers as properties that refresh on one shared signal. Waiting and starting a match belong to
 * the separate JourneyPlayButton.
 */
#pragma once

#include "economy/collection/RewardTileItem.h"
#include "events/journeys/JourneyPieces.h"
#include "events/journeys/JourneyPlayButton.h"
#include "events/screens/EventCards.h"
#include "game/modes/records/JourneysConfig.h"
#include "game/modes/rewards/EventReward.h"
#include "shell/popups/PopupTypes.h"
#include "social/avatar/Avatar.h"

#include <memory>
#include <optional>

// A forward declaration is enough because the header only passes and holds a shared_ptr to it; a
// source file that reads its fields must include the full record.
class JourneysEventConfiguration;

/// One round on the journey map: won (its mark, score and opponent), current (its number, opponent or target, and
/// at the end of the map's sequence the play button) or still to come. It may carry a reward, opened when its round
/// is won, and a checkpoint gate; it explains checkpoints and each round kind once.
class JourneyNode : public JourneyThemedPiece {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* nodeImage MEMBER _nodeImage REQUIRED)
    Q_PROPERTY(JourneysTooltip* tooltip MEMBER _tooltip REQUIRED)
    Q_PROPERTY(QQuickItem* rewardImage MEMBER _rewardImage REQUIRED)
    Q_PROPERTY(Node* collectRewardAnimation MEMBER _collectRewardAnimation)
    Q_PROPERTY(QString collectRewardAnimClip MEMBER _collectRewardAnimClip)
    Q_PROPERTY(QQuickItem* lootboxHolder MEMBER _lootboxHolder REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackHolder MEMBER _cardPackHolder REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackImage MEMBER _cardPackImage REQUIRED)
    Q_PROPERTY(QQuickItem* tileHolder MEMBER _tileHolder REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* rewardTileItem MEMBER _rewardTileItem REQUIRED)
    Q_PROPERTY(JourneyGemPack* gemHolder MEMBER _gemHolder REQUIRED)
    Q_PROPERTY(QString gemIdleTrigger MEMBER _gemIdleTrigger)
    Q_PROPERTY(QString gemCollectTrigger MEMBER _gemCollectTrigger)
    Q_PROPERTY(QQuickItem* currentRoundObject MEMBER _currentRoundObject)
    Q_PROPERTY(QQuickItem* completedRoundObject MEMBER _completedRoundObject)
    Q_PROPERTY(QQuickItem* roundNumberHolder MEMBER _roundNumberHolder REQUIRED)
    Q_PROPERTY(QQuickItem* roundNumberText MEMBER _roundNumberText REQUIRED)
    Q_PROPERTY(QQuickItem* checkpointHolder MEMBER _checkpointHolder REQUIRED)
    Q_PROPERTY(QString checkpointOpenIdleTrigger MEMBER _checkpointOpenIdleTrigger)
    Q_PROPERTY(QString checkpointCloseIdleTrigger MEMBER _checkpointCloseIdleTrigger)
    Q_PROPERTY(QString checkpointCloseAnimTrigger MEMBER _checkpointCloseAnimTrigger)
    Q_PROPERTY(QColor completedColorTint MEMBER _completedColorTint)
    Q_PROPERTY(QQuickItem* completeHolder MEMBER _completeHolder REQUIRED)
    Q_PROPERTY(QQuickItem* completeBeforeCheckpointImage MEMBER _completeBeforeCheckpointImage REQUIRED)
    Q_PROPERTY(QQuickItem* completeAfterCheckpointImage MEMBER _completeAfterCheckpointImage REQUIRED)
    Q_PROPERTY(QString completeBeforeCheckpointAnimClip MEMBER _completeBeforeCheckpointAnimClip)
    Q_PROPERTY(QString completeAfterCheckpointAnimClip MEMBER _completeAfterCheckpointAnimClip)
    Q_PROPERTY(Avatar* opponentAvatar MEMBER _opponentAvatar REQUIRED)
    Q_PROPERTY(QQuickItem* avatarPositionObj MEMBER _avatarPositionObj REQUIRED)
    Q_PROPERTY(QQuickItem* scoreHolder MEMBER _scoreHolder REQUIRED)
    Q_PROPERTY(QQuickItem* scoreText MEMBER _scoreText REQUIRED)
    Q_PROPERTY(QQuickItem* scoreTargetHolder MEMBER _scoreTargetHolder REQUIRED)
    Q_PROPERTY(QQuickItem* scoreTargetText MEMBER _scoreTargetText REQUIRED)
    Q_PROPERTY(QQuickItem* versusObject MEMBER _versusObject REQUIRED)
    Q_PROPERTY(JourneyPlayButton* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(bool isCurrent READ IsCurrent NOTIFY stateChanged)
    Q_PROPERTY(bool isPlayed READ IsPlayed NOTIFY stateChanged)

public:
    // The argument order needs care: an int, three floats and two bools convert into each other
    // silently, so swapped arguments still compile.
    void Init(JourneysTheme theme, std::shared_ptr<JourneysEventConfiguration> config, int myRoundNumber,
              float scrollTime, float currentRoundAnimWaitTime, float completedRoundAnimWaitTime, bool rewardingRound,
              bool displayCheckpoints);

    /// Where the player's avatar stands on this node, in the coordinates of `space`.
    QPointF GetAvatarPosition(QQuickItem* space) const;
    void DisplayPlayButton();
    // Q_INVOKABLE lets QML call this by name. Renaming it compiles in C++, but a QML handler using
    // the old name then fails at run time; the same goes for PlayClick and OnGemPackCollected.
    Q_INVOKABLE void OpenRewardClick();
    bool AnimateCheckpoint();
    void CheckpointComplete(float waitTime);
    void SetNotPlayed();
    Q_INVOKABLE void PlayClick();
    Q_INVOKABLE void OnGemPackCollected();

    void ContinueGemRewardFlow(int currencyId);
    // This and the two methods below take a PopupTypes, the same shape as the handler that
    // JourneyPlayButton subscribes to PopupManager::OnPopupDismissed.
    void RoundRewarded(PopupTypes popupType);
    void RewardingRoundFlowComplete(PopupTypes popupType);
    void ShowGameTypeTooltipAfterPopup(PopupTypes popupType);

    int RoundNumber() const { return _myRoundNumber; }
    // An empty optional means the round has no reward. The reference points at the node's own
    // member, so it must not outlive the node.
    const std::optional<Global::EventReward>& Reward() const { return _reward; }
    bool IsRewarding() const { return _rewardingRound; }
    // Both numbers start at 0, so a node that has not been given its rounds yet already answers
    // true.
    bool IsCurrent() const { return _myRoundNumber == _currentRound; }
    // With current round 5, round 2 is played, round 5 is current and round 7 is neither, which
    // marks it as still to come. Setting _notPlayed turns round 2 into neither as well, without
    // touching IsCurrent.
    bool IsPlayed() const { return _myRoundNumber < _currentRound && !_notPlayed; }
    // Null once the button item has been destroyed, because the QPointer behind it clears itself.
    JourneyPlayButton* PlayButton() const { return _playButton; }

signals:
    // Bindings on isCurrent and isPlayed are re-read only when this is emitted, so a change to
    // _myRoundNumber, _currentRound or _notPlayed has to be followed by it, or QML keeps showing
    // the old state.
    void stateChanged();

protected:
    void OnDisable() override;

private:
    void ConfigureCurrentRound();
    void ConfigurePreviousRound();
    void ConfigureFutureRound();
    // Three neighbouring bools: a call with two of them swapped compiles without complaint, so
    // check the order at the call.
    void ConfigureCheckpoint(bool checkpointsEnabled, bool roundComplete, bool justCompleted);
    void DisplayReward(const QList<Global::EventReward>& rewards);
    void SetupGemReward(const Global::EventReward& reward);
    void ShowBotPicture();
    void ShowGameTypeTooltip();
    // Routine is the coroutine type that JourneyPlayButton also uses for its countdown: the work
    // spreads over several frames, and the node's fields can change between two waits.
    Routine PlayAnims();
    Routine RewardPlayer();
    Routine PlayCheckpointAnim(float waitTime);
    const Global::JourneysConfig* Entry() const;
    void Unsubscribe();
    void PlayNamedClip(const QString& clip);

    // QML owns these items; a QPointer only watches its target and turns null when that is
    // destroyed, so test it before use. REQUIRED makes QML set the property at creation, yet does
    // not rule out a null value or a later deletion.
    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _nodeImage;
    QPointer<JourneysTooltip> _tooltip;
    QPointer<QQuickItem> _rewardImage;
    // Not REQUIRED, so a layout may leave it out and it stays null.
    QPointer<Node> _collectRewardAnimation;
    // The clip and trigger names are defaults that a layout can replace through the property of
    // the same name; they have to match names that exist in the artwork.
    QString _collectRewardAnimClip = "CollectReward";
    QPointer<QQuickItem> _lootboxHolder;
    QPointer<QQuickItem> _cardPackHolder;
    QPointer<QQuickItem> _cardPackImage;
    QPointer<QQuickItem> _tileHolder;
    QPointer<Economy::RewardTileItem> _rewardTileItem;
    QPointer<JourneyGemPack> _gemHolder;
    QString _gemIdleTrigger = "GemIdle";
    QString _gemCollectTrigger = "GemCollect";
    // This and _completedRoundObject are optional in the layout, unlike the holders that follow.
    QPointer<QQuickItem> _currentRoundObject;
    QPointer<QQuickItem> _completedRoundObject;
    QPointer<QQuickItem> _roundNumberHolder;
    QPointer<QQuickItem> _roundNumberText;
    QPointer<QQuickItem> _checkpointHolder;
    QString _checkpointOpenIdleTrigger = "CheckpointOpenIdle";
    QString _checkpointCloseIdleTrigger = "CheckpointCloseIdle";
    QString _checkpointCloseAnimTrigger = "CheckpointClose";
    // White at alpha 150 of 255, so about 59 percent opaque.
    QColor _completedColorTint = QColor(255, 255, 255, 150);
    QPointer<QQuickItem> _completeHolder;
    QPointer<QQuickItem> _completeBeforeCheckpointImage;
    QPointer<QQuickItem> _completeAfterCheckpointImage;
    QString _completeBeforeCheckpointAnimClip = "CompleteBeforeCheckpoint";
    QString _completeAfterCheckpointAnimClip = "CompleteAfterCheckpoint";
    QPointer<Avatar> _opponentAvatar;
    QPointer<QQuickItem> _avatarPositionObj;
    QPointer<QQuickItem> _scoreHolder;
    QPointer<QQuickItem> _scoreText;
    QPointer<QQuickItem> _scoreTargetHolder;
    QPointer<QQuickItem> _scoreTargetText;
    QPointer<QQuickItem> _versusObject;
    QPointer<JourneyPlayButton> _playButton;

    std::optional<Global::EventReward> _reward;
    // Shared ownership keeps the configuration alive for as long as the node holds it, even if the
    // event system moves on to another one.
    std::shared_ptr<JourneysEventConfiguration> _config;
    int _myRoundNumber = 0;
    int _currentRound = 0;
    bool _playCurrentRoundAnim = false;
    bool _playCompletedRoundAnim = false;
    float _scrollTime = 0;
    float _currentRoundAnimWaitTime = 0;
    float _completedRoundAnimWaitTime = 0;
    bool _rewardingRound = false;
    bool _rewardGiven = false;
    bool _animateCheckpoint = false;
    bool _justCompleted = false;
    bool _checkpointsActive = false;
    bool _listeningToPopupDismiss = false;
    // Overrides the comparison of rounds in IsPlayed; a node left at false follows the numbers
    // alone.
    bool _notPlayed = false;
};
