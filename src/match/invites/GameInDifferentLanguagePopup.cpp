/*
 * Tells the player which language a challenge is in and passes the choice on to the match
 * controller. Init stores the room and start location and fills the text; ContinueToGame accepts
 * with them, while DiscardGame, which the close button and the back key also reach, declines.
 */
#include "match/invites/GameInDifferentLanguagePopup.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(GameInDifferentLanguagePopup)

void GameInDifferentLanguagePopup::OnCreate()
{
    if (_closeButton)
        connect(_closeButton, SIGNAL(clicked()), this, SLOT(DiscardGame()), Qt::UniqueConnection);
    connect(_continueButton, SIGNAL(clicked()), this, SLOT(ContinueToGame()), Qt::UniqueConnection);
}

void GameInDifferentLanguagePopup::Init(std::shared_ptr<MvRoom> room, StartLocation startLocation)
{
    _room = std::move(room);
    _startLocation = startLocation;
    // Without a room the language is empty, and the name is then looked up by the bare prefix.
    const QString language = _room ? _room->GetClientParameter("language") : QString();
    // Two lookups: the language's name first, then the body text with that name in it. With the
    // default prefix, a parameter of "de" looks up "language_de".
    _textString->setProperty("text",
                             Translate(_bodyTextTranslationString, Texts::Get(_languageTranslationString + language)));
}

void GameInDifferentLanguagePopup::ContinueToGame()
{
    // Room and location are copied before the popup is dismissed, so that nothing is read from its
    // members afterwards and the room stays alive for the call.
    const auto room = _room;
    const StartLocation location = _startLocation;
    PopupManager::Instance()->DismissPopup(this);
    if (room)
        if (MatchController* matches = MatchController::getInstance())
            matches->AcceptRoomInvite(room, location, StartState::Accept);
}

void GameInDifferentLanguagePopup::DiscardGame()
{
    // The room is copied for the same reason as in ContinueToGame.
    const auto room = _room;
    PopupManager::Instance()->DismissPopup(this);
    if (room)
        if (MatchController* matches = MatchController::getInstance())
            matches->DeclineRoomInvite(room);
}

void ShowGameInDifferentLanguagePopup(std::shared_ptr<MvRoom> room, StartLocation startLocation)
{
    PopupManager::Instance()->Show<GameInDifferentLanguagePopup>(
        PopupTypes::GameInDifferentLanguage,
        [&](GameInDifferentLanguagePopup& popup) { popup.Init(room, startLocation); });
}
