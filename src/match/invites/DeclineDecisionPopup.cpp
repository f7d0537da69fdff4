/*
 * Wires the popup's buttons to declining a room invite, with or without a request to block the
 * sender. ShowDeclineDecisionPopup lets the popup manager make the popup and fills it through
 * Initialize. Blocking ends in ClickDecline, so both choices decline and dismiss in the same way.
 */
#include "match/invites/DeclineDecisionPopup.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "match/session/MatchController.h"
#include "shell/popups/PopupManager.h"

// The popup kind's template is named after the class; under its own name the class would be the template itself.
QML_TYPE(DeclineDecisionPopup, "DeclineDecisionPopupScript")

void DeclineDecisionPopup::Initialize(const QString& fullUsername, qint64 userID, std::shared_ptr<MvRoom> room)
{
    _room = std::move(room);
    _userID = userID;
    _descText->setProperty("text", Translate("decline_challenge_popup_body", fullUsername));
    // The close button is optional in the template, unlike the other two. The unique connections
    // keep a repeated Initialize from making one click count twice.
    if (_closeBtn)
        connect(_closeBtn, SIGNAL(clicked()), this, SLOT(DismissPopup()), Qt::UniqueConnection);
    connect(_declineBtn, SIGNAL(clicked()), this, SLOT(ClickDecline()), Qt::UniqueConnection);
    connect(_declineAndBlockBtn, SIGNAL(clicked()), this, SLOT(ClickDeclineAndBlock()), Qt::UniqueConnection);
}

void DeclineDecisionPopup::ClickDecline()
{
    if (_room)
        if (MatchController* matches = MatchController::getInstance())
            matches->DeclineRoomInvite(_room);
    // Dismisses even when there was no room or no match controller to decline with.
    DismissPopup();
}

void DeclineDecisionPopup::ClickDeclineAndBlock()
{
    Corvane* backend = Corvane::Existing();
    // Without a backend the block is skipped, but the invite is still declined below.
    if (UserMethods* users = backend ? backend->Get<UserMethods>() : nullptr) {
        // The popup is gone before the answer comes: the answer belongs to the process.
        const qint64 blocked = _userID;
        users->BlockUserRequest(blocked)
            .Then(Owner::Process(), [blocked] { AnalyticsInterface::OnBlockedUser(blocked); })
            .Catch(Owner::Process(), [blocked](const std::exception& error) {
                Log::Warning("[DeclineDecisionPopup] Blocking {0} failed: {1}", blocked, error.what());
            });
    }
    // Does not wait for the answer to the block, so a block that fails later leaves the invite
    // declined all the same.
    ClickDecline();
}

void DeclineDecisionPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup(this);
}

void ShowDeclineDecisionPopup(const QString& fullUsername, qint64 userID, std::shared_ptr<MvRoom> room)
{
    // The lambda refers to this function's parameters, so it has to run before Show returns.
    PopupManager::Instance()->Show<DeclineDecisionPopup>(
        PopupTypes::DeclineDecisionPopup,
        [&](DeclineDecisionPopup& popup) { popup.Initialize(fullUsername, userID, room); });
}
