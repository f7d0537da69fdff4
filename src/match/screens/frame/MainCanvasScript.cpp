/*
 * Runs the match's main frame: names, totals, the opponent's status and thinking bubble, the round
 * chip, and the swap and hint buttons. OnStart settles whether this is a solo game, and
 * BeginNewMatch then fills in the totals and name, picks the layout through ActivateUI and
 * finishes with UpdateButtons. During play, UpdateScore moves a total to the model's value and
 * UpdateButtons redraws the controls from the match state. Texts are kept in fields, and
 * textsChanged tells QML to read them again, so code that changes one has to emit it.
 */
#include "match/screens/frame/MainCanvasScript.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/screens/buttons/DualSwapHintButton.h"
#include "match/screens/buttons/HintButton.h"
#include "match/screens/buttons/ShuffleClearButton.h"
#include "match/screens/buttons/SwapButton.h"
#include "match/screens/overlays/ThinkingBubble.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "shell/model/Model.h"
#include "social/avatar/Avatar.h"
#include "social/friends/FriendsListController.h"

#include <cmath>

QML_TYPE(MatchMain::MainCanvasScript, "MatchMainCanvas")

namespace MatchMain {

namespace {

SceneInstance<MainCanvasScript> instance;

EventGameType CurrentGameType()
{
    const auto config = Global::Model::getInstance().currentMatchConfig();
    return config ? config->GameType() : EventGameType::Standard;
}

// Rounds up, with a tiny allowance so that floating-point error does not add a point: 12.2 gives
// 13, but 12.0000000001 gives 12.
QString TotalText(double value)
{
    return QString::number(qint64(std::ceil(value - 1e-9)));
}

// Reads as 0 when there is no money manager or wallet yet.
long long GemBalance()
{
    auto* money = MoneyManager::getInstance();
    const auto wallet = money ? money->DiamondWalletData() : nullptr;
    return wallet ? wallet->GetAmount() : 0;
}

} // namespace

MainCanvasScript::MainCanvasScript(QQuickItem* parent) : Node(parent)
{
    instance.Add(this);
}

MainCanvasScript* MainCanvasScript::getInstance()
{
    return instance.Get();
}

// Names beginning with "auto", in any case, are shown as empty: "Auto42" gives an empty string.
QString MainCanvasScript::BarName(const QString& safeName)
{
    return safeName.startsWith("auto", Qt::CaseInsensitive) ? QString() : safeName;
}

void MainCanvasScript::OnCreate()
{
    _model = &Model::getInstance();
    _globalModel = &Global::Model::getInstance();
    _playerScoreText.clear();
    _opponentScoreText.clear();
    if (auto* friends = Global::FriendsListController::Instance())
        friends->onlineStatusesRefreshed.Subscribe(this, &MainCanvasScript::UpdateOpponentOnlineStatusDescription);
    emit textsChanged();
}

// Decides _isSoloGame, which ShowTotal and ActivateUI depend on, so it has to run before
// BeginNewMatch.
void MainCanvasScript::OnStart()
{
    _model = &Model::getInstance();
    const EventGameType type = CurrentGameType();
    _isSoloGame = type == EventGameType::Solo;
    // A journey is solo only when its current round is played for a score target. The round number
    // is used as an index from 0 and checked against the list first.
    if (type == EventGameType::Journey) {
        const auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(_globalModel->CurrentEventConfig());
        if (journey && journey->RoundConfigurations) {
            const int round = journey->GetCurrentRoundNumber();
            if (round >= 0 && round < journey->RoundConfigurations->size())
                _isSoloGame = (*journey->RoundConfigurations)[round].GamePlayType == GamePlayType::ScoreTarget;
        }
    }
    // The menu stays off until BeginNewMatch says whether it is available.
    _menuAvailable = false;
    _menuButton->setEnabled(false);
    auto* controller = Controller::getInstance();
    _backButton->setVisible(controller && controller->BackButtonAllowed());
    emit textsChanged();
}

// Stops both running counts, so no tween goes on updating totals for a canvas that is being
// destroyed.
void MainCanvasScript::OnDestroy()
{
    _tick1.Kill();
    _tick2.Kill();
}

void MainCanvasScript::BeginNewMatch(bool isMenuAvailable)
{
    _menuAvailable = isMenuAvailable;
    _menuButton->setEnabled(isMenuAvailable);
    ShowTotal(1, _model->GetDisplayScore(1, true));
    ShowTotal(2, _model->GetDisplayScore(2, true));
    QString name;
    if (Corvane* backend = Corvane::Existing())
        if (auto* user = backend->Get<UserMethods>())
            if (const auto player = user->CorePlayerData().Get())
                name = LocalProfileManager::GetSafeUserNameForTag(*player);
    // Must be set before ActivateUI, which copies it into the solo layout's name text.
    _playerNameText = BarName(name);
    ActivateUI();
    const auto config = _globalModel->currentMatchConfig();
    const bool hints = config && config->SwapType() == SwapTypes::Hint;
    _hintButton->SetActive(hints);
    _dualHintContainer->setVisible(hints);
    _swapButton->SetActive(!hints);
    _dualSwapContainer->setVisible(!hints);
    emit textsChanged();
    // Comes last, as it refines the button visibility set above from the swaps used, the cost and
    // the match state.
    UpdateButtons();
}

// Hides every layout, then shows the one that fits. The solo test comes first, so a journey round
// with a score target gets the solo layout whatever its game type or opponent setting.
void MainCanvasScript::ActivateUI()
{
    _playerContainer->setVisible(false);
    _opponentContainer->setVisible(false);
    _soloUI->setVisible(false);
    _dailyChallengeUI->setVisible(false);
    _dailyChallengeToolTipUI->setVisible(false);
    const EventGameType type = CurrentGameType();
    const auto config = _globalModel->currentMatchConfig();
    const bool multiplayer = config && config->OpponentType() != OpponentType::None;
    if (_isSoloGame) {
        _soloUI->setVisible(true);
        const double total = _model->GetDisplayScore(1, true);
        const int target = config ? config->EventScoreTarget() : 0;
        _shown1 = total;
        _soloPlayerScoreText = TotalText(total);
        _soloTargetScoreText = QString::number(target);
        _soloPlayerNameText->setProperty("text", _playerNameText);
        ShowSoloTarget(total, target);
    } else if (type == EventGameType::DailyChallenge) {
        _dailyChallengeUI->setVisible(true);
        _dailyChallengeToolTipUI->setVisible(true);
        if (auto* daily = DailyChallengeController::GetInstance())
            _streakCountText = daily->GetStreakCountDisplay(true, true);
    } else if (multiplayer) {
        _playerContainer->setVisible(true);
        _opponentContainer->setVisible(true);
        SetOpponentName();
    } else {
        _playerContainer->setVisible(true);
        // With no opponent beside it, the player's panel moves to its own position.
        _playerContainer->setX(_playerAloneX);
    }
    emit textsChanged();
}

void MainCanvasScript::SetOpponentName()
{
    UpdateOpponentOnlineStatusDescription();
    const auto opponent = LocalProfileManager::getInstance()
                              ? LocalProfileManager::getInstance()->GetDisplayUserForCurrentMatch(false)
                              : nullptr;
    _opponentNameText = opponent ? opponent->displayName : QString();
    emit textsChanged();
    // Until the intro has put the pictures in place, OnAvatarsPlaced sets it.
    auto* controller = Controller::getInstance();
    if (controller && controller->IsIntroFinished())
        SetOpponentAvatar();
}

// Does nothing without an opponent or a picture to set, so it may be called both from
// SetOpponentName and when the intro ends.
void MainCanvasScript::SetOpponentAvatar()
{
    const auto opponent = LocalProfileManager::getInstance()
                              ? LocalProfileManager::getInstance()->GetDisplayUserForCurrentMatch(false)
                              : nullptr;
    if (opponent && _opponentAvatar)
        _opponentAvatar->TrySetProfileImageFromDisplayUser(*opponent);
}

void MainCanvasScript::OnAvatarsPlaced()
{
    SetOpponentAvatar();
}

// The opponent counts as online unless shown otherwise: with no room, a bot room or a recorded
// game that has its opponent, the status stays online. A room still without an opponent is
// offline, and for a live opponent the friends controller is asked.
void MainCanvasScript::UpdateOpponentOnlineStatusDescription()
{
    bool online = true;
    const auto room = MatchController::GetCurrentRoom();
    if (room && !room->IsClientBotRoom()) {
        if (!room->HasOpponent())
            online = false;
        else if (!room->IsRecordedGame()) {
            auto* friends = Global::FriendsListController::Instance();
            const auto opponent = room->GetOpponent();
            online = friends && opponent && friends->GetOnlineStatus(opponent->UserId(), true);
        }
    }
    if (_opponentThinkBubble)
        _opponentThinkBubble->SetStatus(online);
}

// The fill is a share of the parent's width, capped at full: 150 of 200 fills 0.75, and 250 of 200
// fills 1. A target of 0 or less counts as full, which also avoids dividing by zero.
void MainCanvasScript::ShowSoloTarget(double total, int target)
{
    _soloTargetFill = target > 0 ? std::min(1.0, total / target) : 1;
    _soloTargetCompleted = total >= target;
    if (_soloTargetFillImage && _soloTargetFillImage->parentItem())
        _soloTargetFillImage->setWidth(_soloTargetFillImage->parentItem()->width() * _soloTargetFill);
    _soloScoreTargetActiveHierarchy->setVisible(!_soloTargetCompleted);
    _soloScoreTargetCompletedHierarchy->setVisible(_soloTargetCompleted);
}

double MainCanvasScript::ShownTotal(int playerNum) const
{
    return playerNum == 1 ? _shown1 : _shown2;
}

// Sets both the number kept for the next count and its text. Each step of a running count comes
// through here, so _shown1 and _shown2 hold what is on screen even if the count is cut short.
void MainCanvasScript::ShowTotal(int playerNum, double value)
{
    if (_isSoloGame && playerNum == 1) {
        _shown1 = value;
        _soloPlayerScoreText = TotalText(value);
        const auto config = _globalModel->currentMatchConfig();
        ShowSoloTarget(value, config ? config->EventScoreTarget() : 0);
    } else if (playerNum == 1) {
        _shown1 = value;
        _playerScoreText = TotalText(value);
    } else {
        _shown2 = value;
        _opponentScoreText = TotalText(value);
    }
    emit textsChanged();
}

// Moves a total from what is shown to the model's score, counting up if asked. A total that is
// equal or lower is set at once, as it never counts down.
void MainCanvasScript::UpdateScore(int playerNum, bool includeBonus, bool tickUp)
{
    const double from = ShownTotal(playerNum);
    const double to = _model->GetDisplayScore(playerNum, includeBonus);
    Tween& ticking = playerNum == 1 ? _tick1 : _tick2;
    // The old count has to stop first, or it would go on overwriting the new total.
    ticking.Kill();
    if (!tickUp || to <= from) {
        ShowTotal(playerNum, to);
        return;
    }
    // 20 ms a point, at most a second.
    const double seconds = std::min((to - from) * 0.02, 1.0);
    QPointer<MainCanvasScript> self = this;
    ticking = Tween::Value(this, from, to, seconds, [self, playerNum](double value) {
                  if (self)
                      self->ShowTotal(playerNum, value);
              }).Ease(QEasingCurve::Linear);
}

// Shows the bubble and returns a length between 1 and 1.5 seconds. Unless isIndefinite is set the
// bubble hides itself after that time; otherwise it stays until StopThinking, though a length is
// still returned.
float MainCanvasScript::ShowOpponentThinking(bool isIndefinite)
{
    const float d = 1.0f + Random::Shared().Range(0.0f, 0.5f);
    // A hide still pending from an earlier call would otherwise close the new bubble too soon.
    _thinking.Stop();
    if (_opponentThinkBubble) {
        _opponentThinkBubble->SetActive(true);
        if (!isIndefinite) {
            QPointer<ThinkingBubble> bubble = _opponentThinkBubble;
            _thinking = After(d, [bubble] {
                if (bubble)
                    bubble->SetActive(false);
            });
        }
    }
    return d;
}

void MainCanvasScript::StopThinking()
{
    _thinking.Stop();
    if (_opponentThinkBubble)
        _opponentThinkBubble->SetActive(false);
}

void MainCanvasScript::GameOver()
{
    StopThinking();
    UpdateButtons();
}

// Outside an active match, or with a round number beyond the rows, the chip is empty. The signal
// is sent only when the text changes, as this runs on every UpdateButtons.
void MainCanvasScript::UpdateRoundChip()
{
    const int rows = int(_model->scoreLines1().size());
    QString text;
    // Rounds count from 1. The daily challenge's letters score nothing, so its rounds have no multiplier to show;
    // its card names the round.
    if (_model->matchState == Model::MatchState::active && _model->currentRound >= 1 && _model->currentRound <= rows &&
        CurrentGameType() != EventGameType::DailyChallenge)
        text = Translate("match_round_chip", _model->currentRound, _model->GetCurrentRoundMultiplier());
    if (text != _roundChipText) {
        _roundChipText = text;
        emit textsChanged();
    }
}

// Works out the next swap's price and shows the matching control: none, the free swap, or a paid
// swap or hint as a single button or a gem and video pair.
void MainCanvasScript::UpdateButtons()
{
    UpdateRoundChip();
    _shuffleClearButton->UpdateButton();
    const auto config = _globalModel->currentMatchConfig();
    const QList<int> costs = config && !config->SwapCost().isEmpty() ? config->SwapCost() : QList<int>{0, 0, 10};
    // Each zero in the list is a free swap. With 0, 0, 10 and one swap used, one is still free;
    // after two, none is left and the next costs 10.
    const int free = int(costs.count(0)) - _model->swapsUsed;
    // Once the list is used up, its last price goes on applying. The list is never empty here,
    // thanks to the default above.
    const int cost = costs[std::min<qsizetype>(_model->swapsUsed, costs.size() - 1)];
    const long long gems = GemBalance();
    // No free swaps and a price of 0 means the list has no paid swaps, so nothing more is offered:
    // this is the case for 0, 0 after two swaps. The controls also go when the match is not
    // active, during submission and when the tray is empty.
    const bool hidden = _model->matchState != Model::MatchState::active || (free <= 0 && cost == 0) ||
                        _model->roundStage == Model::RoundStage::submitting || _model->GetTrayTiles().isEmpty();
    if (hidden) {
        _swapButton->SetActive(false);
        _hintButton->SetActive(false);
        _dualSwapContainer->setVisible(false);
        _dualHintContainer->setVisible(false);
        return;
    }
    auto* controller = Controller::getInstance();
    const bool dual = controller && controller->DualSwapAndHintsAvailable();
    // Free swaps are offered before anything paid, even in a match whose swap type is Hint.
    if (free > 0) {
        _swapButton->SetActive(true);
        _swapButton->UpdateButton(free, cost, gems);
        _dualSwapContainer->setVisible(false);
        return;
    }
    if (config && config->SwapType() == SwapTypes::Hint) {
        _swapButton->SetActive(false);
        _dualSwapContainer->setVisible(false);
        // The single button and the pair exclude each other, so exactly one of them is on; the
        // same holds for swaps below.
        _hintButton->SetActive(!dual);
        _dualHintContainer->setVisible(dual);
        if (dual) {
            _dualHintGemButton->UpdateButton(cost, gems);
            _dualHintVideoButton->UpdateButton(cost, gems);
        } else {
            _hintButton->UpdateButton(cost, gems);
        }
        return;
    }
    _hintButton->SetActive(false);
    _dualHintContainer->setVisible(false);
    _swapButton->SetActive(!dual);
    _dualSwapContainer->setVisible(dual);
    if (dual) {
        _dualSwapGemButton->UpdateButton(cost, gems);
        _dualSwapVideoButton->UpdateButton(cost, gems);
    } else {
        _swapButton->UpdateButton(free, cost, gems);
    }
}

} // namespace MatchMain
