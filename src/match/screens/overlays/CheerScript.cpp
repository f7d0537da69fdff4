/*
 * Plays one cheer: ShowMessageAndPlay turns the cheer type into a message, sounds and a clip name,
 * tells the bindings, and starts the clip. When the clip reaches its BonusAnimFinished key frame,
 * OnKeyFrame passes the news on to the match controller.
 */
#include "match/screens/overlays/CheerScript.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(CheerScript)

QString CheerScript::LettaroClipFor(EventGameType eventGameType) const
{
    if (eventGameType == EventGameType::Leaderboard)
        return _singlePlayerLettaroClip;
    if (eventGameType == EventGameType::Solo || eventGameType == EventGameType::Journey)
        return _soloJourneysLettaroClip;
    // Kinds not named above land here too, so a DailyChallenge game gets the PvP clip.
    return _pvpLettaroClip;
}

void CheerScript::ShowMessageAndPlay(CheerType cheerType, EventGameType eventGameType)
{
    const QString language = LanguageCode();
    QString sound;
    QString voice;
    switch (cheerType) {
    case CheerType::Nice:
        // The voice name is only a prefix; with a language code of "en" it becomes "CheerNice_en".
        sound = "Nice";
        voice = "CheerNice_";
        break;
    case CheerType::Great:
        sound = "Great";
        voice = "CheerGreat_";
        break;
    case CheerType::Amazing:
        sound = "Amazing";
        voice = "CheerAmazing_";
        break;
    case CheerType::Spectacular:
        sound = "Spectacular";
        voice = "CheerSpectacular_";
        break;
    case CheerType::Dicaro:
        break;
    default:
        Log::Error("A cheer of no known kind: " + QString::number(int(cheerType)));
        return;
    }
    _messageText = ScoreUtil::GetCheerMessage(cheerType);
    if (cheerType == CheerType::Dicaro) {
        AudioManager::Play("Dicaro");
        AudioManager::Play("CheerLettaro_" + language);
        // A bonus of 50 reads "+50". The other cheers leave this text untouched.
        _whooshText = "+" + QString::number(MatchMain::Model::getInstance().dicareeBonus());
        _clip = LettaroClipFor(eventGameType);
    } else {
        AudioManager::Play(sound);
        AudioManager::Play(voice + language);
        _clip = "Cheer";
    }
    // Emitted once the texts are set and before the clip starts, so the bindings hold the new
    // words from its first frame.
    emit changed();
    PlayAnim();
}

void CheerScript::PlayAnim()
{
    PlayAndDestroy(_clip);
}

void CheerScript::BonusAnimFinished()
{
    Log::Info("PlayerBonusAnimCallback");
    if (auto* controller = MatchMain::Controller::getInstance())
        controller->PlayerBonusAnimCallback();
}

void CheerScript::OnKeyFrame(const QString& event)
{
    if (event == "BonusAnimFinished")
        BonusAnimFinished();
}
