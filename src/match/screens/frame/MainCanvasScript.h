#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "match/screens/buttons/DualSwapHintButton.h"
#include "match/screens/buttons/HintButton.h"
#include "match/screens/buttons/ShuffleClearButton.h"
#include "match/screens/buttons/SwapButton.h"
#include "match/screens/overlays/ThinkingBubble.h"
#include "social/avatar/Avatar.h"

namespace Global {
class Model;
}

namespace MatchMain {

class Controller;
class Model;

/// The match screen's frame: the player bars with names and totals, the opponent's picture and bubble, the solo
/// target bar, the daily challenge's streak, the back and menu buttons, and which of the swap, hint and shuffle
/// buttons shows.
class MainCanvasScript : public Node {
    Q_OBJECT
    Q_PROPERTY(ShuffleClearButton* shuffleClearButton MEMBER _shuffleClearButton REQUIRED)
    Q_PROPERTY(QQuickItem* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(SwapButton* swapButton MEMBER _swapButton REQUIRED)
    Q_PROPERTY(QQuickItem* dualSwapContainer MEMBER _dualSwapContainer REQUIRED)
    Q_PROPERTY(DualSwapHintButton* dualSwapGemButton MEMBER _dualSwapGemButton REQUIRED)
    Q_PROPERTY(DualSwapHintButton* dualSwapVideoButton MEMBER _dualSwapVideoButton REQUIRED)
    Q_PROPERTY(HintButton* hintButton MEMBER _hintButton REQUIRED)
    Q_PROPERTY(QQuickItem* dualHintContainer MEMBER _dualHintContainer REQUIRED)
    Q_PROPERTY(DualSwapHintButton* dualHintGemButton MEMBER _dualHintGemButton REQUIRED)
    Q_PROPERTY(DualSwapHintButton* dualHintVideoButton MEMBER _dualHintVideoButton REQUIRED)
    Q_PROPERTY(QQuickItem* menuButton MEMBER _menuButton REQUIRED)
    Q_PROPERTY(QQuickItem* dailyChallengeUI MEMBER _dailyChallengeUI REQUIRED)
    Q_PROPERTY(QQuickItem* dailyChallengeToolTipUI MEMBER _dailyChallengeToolTipUI REQUIRED)
    Q_PROPERTY(QQuickItem* soloUI MEMBER _soloUI REQUIRED)
    Q_PROPERTY(QQuickItem* soloPlayerNameText MEMBER _soloPlayerNameText REQUIRED)
    /// Its width is the share of the target reached.
    Q_PROPERTY(QQuickItem* soloTargetFillImage MEMBER _soloTargetFillImage REQUIRED)
    Q_PROPERTY(QQuickItem* soloScoreTargetActiveHierarchy MEMBER _soloScoreTargetActiveHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* soloScoreTargetCompletedHierarchy MEMBER _soloScoreTargetCompletedHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* playerContainer MEMBER _playerContainer REQUIRED)
    /// Where the player's bar stands when it is alone on the frame: the frame's own origin for it, which keeps its
    /// picture clear of the screen's edge.
    Q_PROPERTY(double playerAloneX MEMBER _playerAloneX)
    Q_PROPERTY(QQuickItem* opponentContainer MEMBER _opponentContainer REQUIRED)
    Q_PROPERTY(Avatar* opponentAvatar MEMBER _opponentAvatar REQUIRED)
    Q_PROPERTY(ThinkingBubble* opponentThinkBubble MEMBER _opponentThinkBubble REQUIRED)

    Q_PROPERTY(QString playerScoreText READ PlayerScoreText NOTIFY textsChanged)
    Q_PROPERTY(QString opponentScoreText READ OpponentScoreText NOTIFY textsChanged)
    Q_PROPERTY(QString playerNameText READ PlayerNameText NOTIFY textsChanged)
    Q_PROPERTY(QString opponentNameText READ OpponentNameText NOTIFY textsChanged)
    Q_PROPERTY(QString streakCountText READ StreakCountText NOTIFY textsChanged)
    Q_PROPERTY(QString soloPlayerScoreText READ SoloPlayerScoreText NOTIFY textsChanged)
    Q_PROPERTY(QString soloTargetScoreText READ SoloTargetScoreText NOTIFY textsChanged)
    /// 0..1.
    Q_PROPERTY(double soloTargetFill READ SoloTargetFill NOTIFY textsChanged)
    Q_PROPERTY(bool soloTargetCompleted READ SoloTargetCompleted NOTIFY textsChanged)
    Q_PROPERTY(bool menuAvailable READ MenuAvailable NOTIFY textsChanged)
    /// The round and its multiplier.
    Q_PROPERTY(QString roundChipText READ RoundChipText NOTIFY textsChanged)

public:
    explicit MainCanvasScript(QQuickItem* parent = nullptr);
    static MainCanvasScript* getInstance();

    void BeginNewMatch(bool isMenuAvailable);
    void ActivateUI();
    void UpdateScore(int playerNum, bool includeBonus, bool tickUp);
    void SetOpponentName();
    void SetOpponentAvatar();
    /// The intro has put the pictures in place.
    void OnAvatarsPlaced();
    void UpdateOpponentOnlineStatusDescription();
    /// Returns the seconds it shows, unless it stays.
    float ShowOpponentThinking(bool isIndefinite);
    void StopThinking();
    void GameOver();
    /// Which of the swap, hint and shuffle buttons shows, and what they offer.
    void UpdateButtons();

    QString PlayerScoreText() const { return _playerScoreText; }
    QString OpponentScoreText() const { return _opponentScoreText; }
    QString PlayerNameText() const { return _playerNameText; }
    QString OpponentNameText() const { return _opponentNameText; }
    QString StreakCountText() const { return _streakCountText; }
    QString SoloPlayerScoreText() const { return _soloPlayerScoreText; }
    QString SoloTargetScoreText() const { return _soloTargetScoreText; }
    double SoloTargetFill() const { return _soloTargetFill; }
    bool SoloTargetCompleted() const { return _soloTargetCompleted; }
    bool MenuAvailable() const { return _menuAvailable; }
    QString RoundChipText() const { return _roundChipText; }
    bool IsSoloGame() const { return _isSoloGame; }

    /// A player's name as the bar shows it: an automatic guest name ("auto...") shows as nothing.
    static QString BarName(const QString& safeName);

signals:
    void textsChanged();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowTotal(int playerNum, double value);
    double ShownTotal(int playerNum) const;
    void UpdateRoundChip();
    /// The solo bar's fill and which of its two looks shows.
    void ShowSoloTarget(double total, int target);

    Model* _model = nullptr;
    Global::Model* _globalModel = nullptr;
    QPointer<ShuffleClearButton> _shuffleClearButton;
    QPointer<QQuickItem> _backButton;
    QPointer<SwapButton> _swapButton;
    QPointer<QQuickItem> _dualSwapContainer;
    QPointer<DualSwapHintButton> _dualSwapGemButton;
    QPointer<DualSwapHintButton> _dualSwapVideoButton;
    QPointer<HintButton> _hintButton;
    QPointer<QQuickItem> _dualHintContainer;
    QPointer<DualSwapHintButton> _dualHintGemButton;
    QPointer<DualSwapHintButton> _dualHintVideoButton;
    QPointer<QQuickItem> _menuButton;
    QPointer<QQuickItem> _dailyChallengeUI;
    QPointer<QQuickItem> _dailyChallengeToolTipUI;
    QPointer<QQuickItem> _soloUI;
    QPointer<QQuickItem> _soloPlayerNameText;
    QPointer<QQuickItem> _soloTargetFillImage;
    QPointer<QQuickItem> _soloScoreTargetActiveHierarchy;
    QPointer<QQuickItem> _soloScoreTargetCompletedHierarchy;
    QPointer<QQuickItem> _playerContainer;
    double _playerAloneX = 0;
    QPointer<QQuickItem> _opponentContainer;
    QPointer<Avatar> _opponentAvatar;
    QPointer<ThinkingBubble> _opponentThinkBubble;

    QString _playerScoreText;
    QString _opponentScoreText;
    QString _playerNameText;
    QString _opponentNameText;
    QString _streakCountText;
    QString _roundChipText;
    QString _soloPlayerScoreText;
    QString _soloTargetScoreText;
    double _soloTargetFill = 0;
    bool _soloTargetCompleted = false;
    bool _menuAvailable = false;
    bool _isSoloGame = false;
    double _shown1 = 0;
    double _shown2 = 0;
    Tween _tick1;
    Tween _tick2;
    RoutineHandle _thinking;
    Subscription _onlineStatuses;
};

} // namespace MatchMain
