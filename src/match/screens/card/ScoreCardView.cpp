// The score-card screen: which card is in view, the swipe between them, the turn timer, the gem counter and the
// board's header. The rows and the tile flights are in ScoreCardCanvasScript.cpp.

#include "analytics/AnalyticsInterface.h"
#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/card/ScoreLineSprite.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

namespace MatchMain {

namespace {

constexpr double SlowToggle = 0.6;
constexpr double FastToggle = 0.3;
constexpr double GemCountSeconds = 0.5;

// A popup from either the popup manager or the connection manager counts, and a manager that does
// not exist counts as showing none. OnUpdate uses this to hold the turn timer while a popup is up.
bool PopupShowing()
{
    if (auto* popups = PopupManager::Instance(); popups && popups->HasPopup())
        return true;
    auto* connection = Global::ConnectionManager::getInstance();
    return connection && connection->HasPopup();
}

} // namespace

// Empties both cards' rows, then picks at most one of the two timer flags from the match config. A
// missing config is treated as no time limit, which hides the timer and leaves both flags false,
// so OnUpdate never starts the countdown.
void ScoreCardCanvasScript::OnStart()
{
    for (const auto* sprites : {&_scoreLineSprites1, &_scoreLineSprites2})
        for (const auto& row : *sprites)
            if (row)
                row->ClearLetters();
    const auto config = Global::Model::getInstance().currentMatchConfig();
    const TimeLimitTypes limit = config ? config->TimeLimitType() : TimeLimitTypes::None;
    _roundTimer = limit == TimeLimitTypes::Round;
    _gameTimer = limit == TimeLimitTypes::Game;
    if (limit == TimeLimitTypes::None) {
        ShowLayoutTimer(false);
        return;
    }
    ShowLayoutTimer(true);
    _timerText->setProperty("text", QString());
    _timerImage->setProperty("progress", 0.0);
}

void ScoreCardCanvasScript::ShowLayoutTimer(bool shown)
{
    _timerImage->setVisible(shown);
    _timerParent->setVisible(shown);
    _timerText->setVisible(shown);
}

// The clock runs only in an active match with a time limit and no popup showing; time that passes
// otherwise is not taken off, since each frame subtracts just its own delta.
void ScoreCardCanvasScript::OnUpdate()
{
    const Model& model = Model::getInstance();
    if (model.matchState != Model::MatchState::active || PopupShowing() || !(_roundTimer || _gameTimer))
        return;
    UpdateTimer(static_cast<float>(Clock::DeltaTime()));
}

// Takes the frame's time off the model's timeLeft, acts when it runs out, then redraws the ring,
// the text and the low-time flash.
void ScoreCardCanvasScript::UpdateTimer(float deltaTime)
{
    Model& model = Model::getInstance();
    // Time stands still outside the swapping stage, for example while a word is being submitted.
    if (model.roundStage != Model::RoundStage::swapping)
        return;
    model.timeLeft -= deltaTime;
    if (model.timeLeft < 0) {
        if (_gameTimer) {
            // Cleared before the call so the game ends once: with both timer flags false, OnUpdate
            // no longer gets here.
            _gameTimer = false;
            if (auto* controller = Controller::getInstance())
                controller->GameOver();
        } else if (auto* controller = Controller::getInstance()) {
            controller->SkipThisRound();
        }
    }
    // timeLeft itself may fall below zero, so the display works from a clamped copy.
    const float left = std::max(model.timeLeft, 0.0f);
    _timerImage->setProperty("progress", model.totalTime > 0 ? left / model.totalTime : 0.0);
    const int seconds = static_cast<int>(left);
    // Fractions are dropped and seconds padded to two digits: 75.9 shows as 1:15 and 5.2 as 0:05.
    _timerText->setProperty("text", QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0')));

    const Clip flash = FindClip(_timerFlashAnimClip);
    // The flash covers the last fifth of the time, so with 60 seconds in total it starts at 12.
    // _playingAnim keeps it from being restarted each frame, and when the time goes back up the
    // flash stops and the standard colour is restored.
    if (model.timeLeft <= model.totalTime / 5) {
        if (!_playingAnim && flash) {
            Clip(flash).SetSpeed(1);
            Clip(flash).Play();
            _playingAnim = true;
        }
    } else if (_playingAnim) {
        Clip(flash).Stop();
        _playingAnim = false;
        _timerImage->setProperty("color", _timerStandardColour);
    }
}

// Slides the root that holds both cards to the side not in view. _isLeft means the player's own
// card, at x 0; the opponent's is at -_cardSpacing. Callers check the side first, as this flips
// whatever is showing.
void ScoreCardCanvasScript::TogglePosition(bool isSlow, bool skipAnim)
{
    const double duration = skipAnim ? 0 : isSlow ? SlowToggle : FastToggle;
    const QEasingCurve::Type ease = isSlow ? QEasingCurve::InOutQuart : QEasingCurve::OutQuart;
    const bool toOpponent = _isLeft;
    const double target = toOpponent ? -_cardSpacing : 0;

    // The logo and title share the space of the round text, so they are handled only while that
    // text is hidden. They appear before the swipe back to the own card starts, and go only once
    // the swipe away has arrived.
    const bool branding = !_roundNumText->isVisible();
    if (branding && !toOpponent)
        ShowHideLayoutBranding(true);
    // A swipe still running is stopped first, or two tweens would both be setting x.
    Tween::KillAll(_movementRootTransform.data());
    QPointer<ScoreCardCanvasScript> self = this;
    const auto arrived = [self, branding, toOpponent] {
        if (self && branding && toOpponent)
            self->ShowHideLayoutBranding(false);
    };
    if (duration <= 0) {
        _movementRootTransform->setX(target);
        arrived();
    } else {
        Tween::MoveX(_movementRootTransform, target, duration).Ease(ease).OnComplete(arrived);
    }
    // The meter is given the side being left, with the same duration and easing so that it moves
    // in step with the cards; this has to come before _isLeft flips.
    if (_lettaroMeter)
        _lettaroMeter->TogglePosition(_isLeft, static_cast<float>(duration), ease);
    AudioManager::Play("BoardSwipe");
    _isLeft = !_isLeft;
    emit isLeftChanged();
}

// Does nothing when the wanted card is already in view, so repeated calls neither move the cards
// nor play the swipe sound.
void ScoreCardCanvasScript::SetView(bool watchMe, bool isSlow)
{
    if (_isLeft != watchMe)
        TogglePosition(isSlow, false);
}

// Jumps back to the own card with no animation, where BeginNewRound swipes back slowly.
void ScoreCardCanvasScript::ResetView()
{
    if (!_isLeft)
        TogglePosition(false, true);
}

void ScoreCardCanvasScript::BeginNewRound()
{
    UpdateRoundNumText();
    if (!_isLeft)
        TogglePosition(true, false);
    HideGameBoardTooltip();
}

// The total is the number of rows on the own card, as each round fills one row.
void ScoreCardCanvasScript::UpdateRoundNumText()
{
    Model& model = Model::getInstance();
    _roundNumText->setProperty("text",
                               Translate("round_of_text", model.currentRound, model.scoreLines1().size()).toUpper());
}

void ScoreCardCanvasScript::ShowHideLayoutBranding(bool isVisible)
{
    _layoutLogo->setVisible(isVisible);
    _layoutTitle->setVisible(isVisible);
}

void ScoreCardCanvasScript::BeginDrag()
{
    _isDragging = true;
    _dragHandled = false;
    emit draggingChanged();
}

// The first non-zero movement decides the whole drag; later movement is ignored until BeginDrag
// clears _dragHandled.
void ScoreCardCanvasScript::Drag(double dx)
{
    if (!_isDragging || _dragHandled || dx == 0)
        return;
    // Set before the checks below, so a drag begun when swiping is not allowed stays refused even
    // if the state changes under the finger.
    _dragHandled = true;
    const Model& model = Model::getInstance();
    const bool mayMove = model.roundStage == Model::RoundStage::swapping || model.amWaitingForOpponent ||
                         model.matchState == Model::MatchState::complete;
    if (!mayMove)
        return;
    const auto config = Global::Model::getInstance().currentMatchConfig();
    const bool hasOpponent = config && config->OpponentType() != OpponentType::None;
    // A drag to the left leaves the own card, and only if the match has an opponent; a drag to the
    // right brings it back. Any other direction has no card to show.
    if ((_isLeft && hasOpponent && dx < 0) || (!_isLeft && dx > 0)) {
        TogglePosition(false, false);
        if (auto* controller = Controller::getInstance())
            controller->ScoreCardDrag();
    }
}

void ScoreCardCanvasScript::EndDrag()
{
    _isDragging = false;
    emit draggingChanged();
}

// Counts the gem text up or down to the new amount over GemCountSeconds. The first call only sets
// the number, so the opening balance does not count up from nothing.
void ScoreCardCanvasScript::UpdateDiamondsText(long amount)
{
    if (_firstTimeCurrencyUpdate) {
        _firstTimeCurrencyUpdate = false;
        SetDiamondsText(amount);
        _currentGemAmount = amount;
        return;
    }
    // A change that arrives while a count runs counts on from the number shown to the newest amount, so the
    // balance shown is never left behind.
    if (!_completedCurrencyUpdate)
        _currentGemAmount = std::floor(_shownGemAmount);
    _gemCounterTweener.Kill();
    _completedCurrencyUpdate = false;
    auto* overlay = MatchOverlayCanvasScript::getInstance();
    const bool outro = overlay && overlay->OutroActive();
    const Clip burst = FindClip("GemBurst");
    // The burst and its sound are for gains only, and are left out during the outro or while an
    // earlier burst still plays.
    if (amount > _currentGemAmount && _gemParticles && !outro && !burst.IsPlaying()) {
        Clip(burst).Play();
        if (auto* audio = AudioManager::Instance())
            audio->RepeatPlayOverTime("LootBoxItemGetGem", 0.65, 0.08, 0.45, AudioSourceChannel::Secondary, 0.3, 1, 0);
    }
    _shownGemAmount = _currentGemAmount;
    // The tween's callbacks can run after this object has gone, so they hold a QPointer and check
    // it.
    QPointer<ScoreCardCanvasScript> self = this;
    _gemCounterTweener = Tween::Value(this, _currentGemAmount, static_cast<double>(amount), GemCountSeconds,
                                      [self](double value) {
                                          if (!self)
                                              return;
                                          self->_shownGemAmount = value;
                                          self->SetDiamondsText(static_cast<long>(std::floor(value)));
                                      })
                             .Ease(QEasingCurve::Linear)
                             .OnComplete([self, amount] {
                                 if (self)
                                     self->CompletedCurrencyUpdate(amount);
                             });
}

// Sets the exact final amount and marks the count as done, so the next change starts from this
// balance and not from a partly counted one.
void ScoreCardCanvasScript::CompletedCurrencyUpdate(long amount)
{
    SetDiamondsText(amount);
    _currentGemAmount = amount;
    _shownGemAmount = amount;
    _completedCurrencyUpdate = true;
}

void ScoreCardCanvasScript::SetDiamondsText(long amount)
{
    _diamondsText->setProperty("text", QString::number(amount));
}

QString ScoreCardCanvasScript::DiamondsTextShown() const
{
    return _diamondsText->property("text").toString();
}

void ScoreCardCanvasScript::HideGameBoardTooltip()
{
    _layoutTooltip->HideToolTip();
}

// Shown only when the player can act on it: on their go, not submitting, and with the model
// unlocked.
void ScoreCardCanvasScript::ShowGameBoardTooltip()
{
    const Model& model = Model::getInstance();
    if (model.IsItMyGo() && model.roundStage != Model::RoundStage::submitting &&
        model.lockState == Model::LockState::unlocked)
        _layoutTooltip->ShowToolTip();
}

// Besides opening the hint popup, this adds a condition to the current tutorial step, so the name
// string has to match the one the tutorial uses.
void ScoreCardCanvasScript::ShowDicaroPopup()
{
    AnalyticsInterface::OnLettaroTooltipShown();
    if (auto* popups = PopupManager::Instance())
        popups->ShowHintLettaroPopup();
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("LettaroGuideClicked");
    AudioManager::Play("UIClickForward");
}

void ScoreCardCanvasScript::AddGemsClicked()
{
    if (Controller* controller = Controller::getInstance())
        controller->AddGemsClick();
}

} // namespace MatchMain
