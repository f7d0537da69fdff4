/*
 * Runs a round's intro from its creation until the controller may go on. OnCreate hides the
 * optional parts, OnStart looks up the branding, and ShowIntro fills the texts and starts the
 * clip. Key frames of that clip then reveal the multipliers and report completion. A tap takes the
 * same completion path early.
 */
#include "match/screens/overlays/RoundIntroScript.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "shell/model/Model.h"

QML_TYPE(RoundIntroScript)

QString RoundIntroScript::RoundTitle(int roundNum, int roundCount)
{
    // The board's rows are its rounds: a three-row board's third round is its last.
    if (roundCount <= 0)
        roundCount = 5;
    // With five rows, rounds 1 to 4 get the numbered title and round 5 the final one. A round past
    // the count is titled as final too.
    if (roundNum < roundCount)
        return Translate("round_of_text", roundNum, roundCount).toUpper();
    return Translate("final_round_text").toUpper();
}

void RoundIntroScript::OnCreate()
{
    _tileValuesShown = false;
    _valueIncreasedShown = false;
    _tileAnimHolder->setVisible(false);
    _valueIncreasedText->setVisible(false);
    emit changed();
}

void RoundIntroScript::OnStart()
{
    // Without this mode the branding fields keep their defaults and nothing is tinted.
    if (!Global::Model::getInstance().IsBlast())
        return;
    const PvpBoardDisplayObject* display = nullptr;
    // A current room decides the board; the event configuration is asked only when there is no
    // room.
    if (const auto room = MatchController::GetCurrentRoom()) {
        const QString names = room->GetClientParameter("roomTemplateNames");
        display = &PvpBoardDisplaySettings::Get().GetBoardDisplayObjectFromRoom(
            names.isEmpty() ? std::nullopt : std::optional<QString>(names));
    } else if (const auto mode = Global::Model::getInstance().CurrentEventConfig()) {
        const BoardModeFacts facts{mode->EventTagline, EventUtil::GetEventType(*mode) == MVEventType::Totaliser};
        const EventController* events = EventController::Existing();
        display = events ? &events->PvpBoardDisplaySettings().GetBoardDisplayObjectFromEventConfig(facts)
                         : &PvpBoardDisplaySettings::Get().GetBoardDisplayObjectFromEventConfig(facts);
    }
    if (!display)
        return;
    _brandingIcon = display->BoardIcon();
    const QString key = display->NameTranslationString();
    // A key that has no translation is shown as it stands, and the next line also falls back to
    // the key when the translation is empty.
    const QString name = key.isEmpty() || !Texts::Has(key) ? key : Translate(key);
    _brandingName = name.isEmpty() ? key : name;
    _bannerColor = QColor(display->IntroBannerColor());
    _bannerBG = display->BannerBg();
    for (QQuickItem* image : _colourUpdateObjects)
        if (image)
            image->setProperty("color", _bannerColor);
    emit changed();
}

void RoundIntroScript::ShowIntro(int roundNum)
{
    _roundNum = roundNum;
    MatchMain::Model& model = MatchMain::Model::getInstance();
    // Cleared first, so that a second call does not append to the first one's list. Multipliers 1
    // and 2 become "x1" and "x2".
    _tileRoundMultipliers.clear();
    for (int multiplier : model.RoundMultipliers())
        _tileRoundMultipliers.append("x" + QString::number(multiplier));
    _valueIncreasedShown = roundNum != 1;
    _valueIncreasedText->setVisible(_valueIncreasedShown);
    _roundText = RoundTitle(roundNum, int(model.scoreLines1().size()));
    emit changed();
    PlayAndDestroy(roundNum == 1 ? _roundOneAnimClip : _roundTwoPlusAnimClip);
}

void RoundIntroScript::AnimSecondSequenceReady()
{
    _tileValuesShown = true;
    _tileAnimHolder->setVisible(true);
    emit changed();
    // Round 2 looks for "TileValues2". If there is no such clip the tiles still show, because they
    // were made visible above.
    if (Clip clip = FindClip("TileValues" + QString::number(_roundNum)))
        clip.Play();
}

void RoundIntroScript::AnimationComplete()
{
    // The key frame and a tap both end here, and the flag lets only the first of them reach the
    // controller.
    if (_hasCompleted)
        return;
    _hasCompleted = true;
    if (auto* controller = MatchMain::Controller::getInstance())
        controller->RoundIntroAnimComplete();
}

void RoundIntroScript::OnTap()
{
    // Completion is reported before the overlay goes, because a tap can cut the clip off ahead of
    // its key frame.
    AnimationComplete();
    Destroy(this);
}

void RoundIntroScript::OnKeyFrame(const QString& event)
{
    if (event == "AnimSecondSequenceReady")
        AnimSecondSequenceReady();
    else if (event == "AnimationComplete")
        AnimationComplete();
}
