/*
 * Fills the banner's two texts, plays a voice clip in the player's language and runs the "Bonus"
 * clip, whose key frame hands control back to the match controller.
 */
#include "match/screens/overlays/OpponentBonusScript.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "match/scene/Controller.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(OpponentBonusScript)

void OpponentBonusScript::ShowMessageAndPlay(int points)
{
    // For 50 points the message is "+50 " followed by the translated word in lower case, and
    // _pointsText is "+50".
    _messageText = "+" + QString::number(points) + " " + Translate("ingame_points").toLower();
    _pointsText = "+" + QString::number(points);
    emit changed();
    AudioManager::Play("CheerLettaro_" + LanguageCode());
    PlayAnim();
}

void OpponentBonusScript::PlayAnim()
{
    PlayAndDestroy("Bonus");
}

void OpponentBonusScript::BonusAnimFinished()
{
    if (auto* controller = MatchMain::Controller::getInstance())
        controller->OpponentBonusAnimCallback();
}

void OpponentBonusScript::OnKeyFrame(const QString& event)
{
    if (event == "BonusAnimFinished")
        BonusAnimFinished();
}
