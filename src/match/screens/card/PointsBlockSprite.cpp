/*
 * Shows a row's points, either on a button that plays the previewed word or as plain text once the
 * row is used. SetData has to come before ShowScore, which chooses the look from the line's state.
 * Taps and swipes share the block: presses go to the controller, swipes to the score card, and
 * PointerUp tells them apart by asking the card whether it is being dragged.
 */
#include "match/screens/card/PointsBlockSprite.h"

#include "engine/scene/QmlType.h"
#include "game/rules/MatchModel.h"
#include "game/rules/ScoreLineData.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(MatchMain::PointsBlockSprite, "MatchPointsBlock")

namespace MatchMain {

namespace {

const QString Tick = QStringLiteral("✓");
constexpr double PressDrop = 5;

bool Unlocked()
{
    return Model::getInstance().lockState == Model::LockState::unlocked;
}

} // namespace

void PointsBlockSprite::OnCreate()
{
    // The resting height is taken once, before any press, so that SetDown can always count from it
    // and repeated presses do not add up.
    _buttonTextPos = _buttonText->y();
}

// Keeps the pointer without taking ownership and draws nothing, so the line has to outlive its use
// here.
void PointsBlockSprite::SetData(ScoreLineData* scoreLine)
{
    _scoreLine = scoreLine;
}

void PointsBlockSprite::ShowScore(bool isDailyChallenge)
{
    if (!_scoreLine)
        return;
    // A daily challenge shows a tick in place of the number, on the button as well as in the score
    // text.
    const QString score = isDailyChallenge ? Tick : QString::number(_scoreLine->score());
    switch (_scoreLine->lineState()) {
    case ScoreLineData::LineState::preview:
        _buttonText->setProperty("text", score);
        _buttonContainer->setVisible(true);
        SetDown(false);
        _scoreText->setProperty("text", QString());
        break;
    case ScoreLineData::LineState::used:
        _scoreText->setProperty("text", score);
        _goldScoreText->setProperty("text", score);
        _buttonContainer->setVisible(false);
        break;
    case ScoreLineData::LineState::empty:
        _scoreText->setProperty("text", QString());
        _buttonContainer->setVisible(false);
        break;
    }
}

// The button is hidden before the clip so that it does not cover the score. The music plays for
// the local player's word only.
void PointsBlockSprite::PlayScoreAnim(bool isLocalPlayer)
{
    _buttonContainer->setVisible(false);
    PlayClip("PointsScored");
    if (isLocalPlayer)
        AudioManager::Play("SubmitWordMusic");
}

void PointsBlockSprite::PlayScoreAnimFast()
{
    _buttonContainer->setVisible(false);
    PlayClip("PointsScored_Static");
}

// The clip reports its landing by this event name, and the controller learns of it through
// BlockLanded; renaming the event in the clip would break that link.
void PointsBlockSprite::OnKeyFrame(const QString& event)
{
    if (event == "BlockLanded")
        BlockLanded();
}

void PointsBlockSprite::BlockLanded()
{
    if (auto* controller = Controller::getInstance())
        controller->PointBlockLandCallback();
}

void PointsBlockSprite::PointerDown()
{
    if (!Unlocked())
        return;
    SetDown(true);
}

// Plays the word only if input is unlocked and the line is still a preview, so releasing over an
// empty or used row does nothing.
void PointsBlockSprite::PointerUp()
{
    if (!Unlocked() || !_scoreLine || _scoreLine->lineState() != ScoreLineData::LineState::preview)
        return;
    auto* card = ScoreCardCanvasScript::getInstance();
    // The press turned into a swipe of the card: the button comes back up and no word is played.
    if (card && card->dragging()) {
        SetDown(false);
        return;
    }
    // The controller plays the click with the word.
    if (auto* controller = Controller::getInstance())
        controller->ScoreLineClick(_scoreLine);
}

void PointsBlockSprite::SwipeBegan()
{
    if (auto* card = ScoreCardCanvasScript::getInstance())
        card->BeginDrag();
}

void PointsBlockSprite::SwipeMoved(double dx)
{
    if (auto* card = ScoreCardCanvasScript::getInstance())
        card->Drag(dx);
}

void PointsBlockSprite::SwipeEnded()
{
    auto* card = ScoreCardCanvasScript::getInstance();
    // The release ends the swipe before it ends the press, so that it plays no word.
    PointerUp();
    // EndDrag waits until here because PointerUp must still find the card dragging.
    if (card)
        card->EndDrag();
}

bool PointsBlockSprite::IsButtonShown() const
{
    return _buttonContainer->isVisible();
}

QString PointsBlockSprite::ButtonTextShown() const
{
    return _buttonText->property("text").toString();
}

QString PointsBlockSprite::ScoreShown() const
{
    return _scoreText->property("text").toString();
}

// The signal is sent only on a change, but position and colour are written each time, so ShowScore
// can bring the button to rest whatever it looked like. Since y grows downwards, adding
// `PressDrop` lowers the text by 5.
void PointsBlockSprite::SetDown(bool down)
{
    if (_down != down) {
        _down = down;
        emit downChanged();
    }
    _buttonText->setY(_buttonTextPos + (down ? PressDrop : 0));
    _buttonBackground->setProperty("color", down ? _downSprite : _defaultSprite);
}

} // namespace MatchMain
