/*
 * Shows the suggestions of JustForYouController as tiles in a list and as a carousel banner, and
 * asks whether the player wants to go on getting such challenges. The list holder redraws from the
 * controller's current items when it is enabled and at each refresh event. Tile and banner share
 * ShowSuggestion for their look, and each keeps its own copy of the item. Starting a game from
 * either needs a connection, asks the controller for fresh suggestions and then sends a challenge
 * to the opponent.
 */
#include "social/friends/JustForYouTiles.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "match/session/MatchController.h"
#include "multiplayer/RoomParticipant.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "social/avatar/Avatar.h"
#include "social/friends/FriendsListController.h"

QML_TYPE(JustForYouTileItem)
QML_TYPE(Global::JustForYouTileHolder, "JustForYouTileHolder")
QML_TYPE(JustForYouSnoozePopup, "JustForYouSnoozePopupScript")
QML_TYPE(JFYBanner)

namespace {

// Accepts null, so a layout may leave out an icon.
void SetShown(QQuickItem* item, bool shown)
{
    if (item)
        item->setVisible(shown);
}

void SetTextOf(QQuickItem* item, const QString& text)
{
    // The text is set by property name, so it works for whichever QML item declares a "text"
    // property.
    if (item)
        item->setProperty("text", text);
}

/// What the tile and the banner show of a suggestion: the icon of its reason, the opponent's value where the reason
/// has one, the reason and the background picture.
void ShowSuggestion(const JustForYouItem& item, QQuickItem* timerIcon, QQuickItem* onlineIcon, QQuickItem* statsText,
                    QQuickItem* labelText, QQuickItem* background)
{
    using J = JustForYouController;
    const QString& label = item.LabelID();
    // Both icons are set each time, shown or hidden, so an item used again does not keep the icon
    // of its last suggestion.
    SetShown(timerIcon, label == J::JFY_LABEL_PLAYS_AT_YOUR_PACE);
    SetShown(onlineIcon, label == J::JFY_LABEL_CURRENTLY_ONLINE);
    // Stays empty for reasons without a number, such as playing at the same pace; writing the
    // empty text clears an earlier value.
    QString stat;
    if (label == J::JFY_LABEL_SIMILAR_LETTARO_RATE)
        stat = QString::number(item.Stat()) + "%";
    else if (label == J::JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE || label == J::JFY_LABEL_SIMILAR_HIGHEST_GAME_SCORE ||
             label == J::JFY_LABEL_SIMILAR_CURRENT_WIN_STREAK || label == J::JFY_LABEL_SIMILAR_HIGHEST_WIN_STREAK ||
             label == J::JFY_LABEL_SIMILAR_BEST_PVP_WORD_SCORE)
        stat = QString::number(item.Stat());
    SetTextOf(statsText, stat);
    SetTextOf(labelText, Translate(label));
    // The number completes the picture's name: 2 gives a name ending in "EventBannerBG_JFY02". The
    // controller hands out 1 to 3.
    if (background)
        background->setProperty("name", JustForYouTileItem::EVENT_BANNER_BG_RES_SQUARE_DIR + "EventBannerBG_JFY0" +
                                            QString::number(item.BgNum()));
}

} // namespace

// The tile.

void JustForYouTileItem::SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser,
                                       bool isOnline, bool allowActions, bool awaitingResponseFriend,
                                       StartLocation location, std::shared_ptr<MvRoom> room)
{
    // The user and the room are moved into the base call, so they must not be used after it.
    DynamicItem::SetupTileItem(ourHolder, std::move(displayUser), isOnline, allowActions, awaitingResponseFriend,
                               location, std::move(room));
    Bind(_startButton, SLOT(StartClicked()));
}

void JustForYouTileItem::UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room)
{
    DynamicItem::UpdateTileItem(allowActions, awaitingResponseFriend, std::move(room));
    // Set after the base update, so that this sort type stands whatever the base call does.
    _sortType = SortType::jfyGame;
}

void JustForYouTileItem::SetupJFYInfo(const JustForYouItem& justForYouItem)
{
    // A copy, because the controller clears its list at each rebuild while this tile may still be
    // on screen.
    _justForYouItem = justForYouItem;
    ShowSuggestion(justForYouItem, _timerIcon, _onlineIcon, _statsText, _labelText, _bannerBackground);
}

void JustForYouTileItem::SendChallengePressed(bool)
{
    // Checked first, so that without a connection neither the refresh nor the challenge is
    // started.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (JustForYouController* suggestions = JustForYouController::GetInstance())
        suggestions->RefreshAll();
    if (MatchController* matches = MatchController::getInstance())
        matches->SendChallenge(std::make_shared<UserIdParticipant>(UserId()), _startLocation, StartState::JustForYou);
}

// The list.

namespace Global {

void JustForYouTileHolder::OnEnable()
{
    BaseTileHolder::OnEnable();
    // Draws what is already known instead of waiting for the next refresh. The controller may not
    // exist yet at this point; the list is then empty until the event comes.
    DrawFromJFYList(false);
    if (JustForYouController* suggestions = JustForYouController::Instance())
        suggestions->OnJustForYouRefresh.Subscribe(this, &JustForYouTileHolder::TriggerDraw);
}

void JustForYouTileHolder::OnDisable()
{
    BaseTileHolder::OnDisable();
    // Uses Existing, as there is nothing to unsubscribe from when no controller was made.
    if (JustForYouController* suggestions = JustForYouController::Existing())
        suggestions->OnJustForYouRefresh.Unsubscribe(this);
}

// Builds a new set of tiles from the current suggestions and swaps it in whole. The parameter is
// not used.
void JustForYouTileHolder::DrawFromJFYList(bool)
{
    LookUpGlobals();
    JustForYouController* suggestions = JustForYouController::Existing();
    const auto room = MatchController::GetCurrentRoom();
    // The opponent of the open room is left out of the list, since a game with them is already on.
    // Rooms with a client bot do not count, and 0 stands for no such opponent.
    const auto opponent = room && !room->IsClientBotRoom() && room->HasOpponent() ? room->GetOpponent() : nullptr;
    const qint64 currentOpponent = opponent ? opponent->UserId() : 0;
    TileMap tiles;
    for (const JustForYouItem& item : suggestions ? suggestions->JustForYouItems() : QList<JustForYouItem>()) {
        if (!item.Opponent() || (currentOpponent != 0 && item.Opponent()->ID == currentOpponent))
            continue;
        // Counts tiles made, not items seen, so skipped items do not use up places. With a limit
        // of 3 and the first item skipped, the second to fourth are shown.
        if (tiles.size() >= _maxJFYTileCount)
            break;
        auto* tile = qobject_cast<JustForYouTileItem*>(CreateJustForYouTile());
        if (!tile)
            continue;
        // The online status comes from the cache, and no room is passed, because a suggestion has
        // no game yet.
        tile->SetupTileItem(this, item.Opponent(), CachedOnlineStatus(item.Opponent()->ID), true, false, _startLocation,
                            nullptr);
        tile->SetupJFYInfo(item);
        // The counter rises with each tile, so two tiles of one draw cannot share a key.
        tiles.insert("JFY_" + QString::number(ID_COUNT++), tile);
    }
    // Also called with an empty set, so that old tiles do not outlive their suggestions.
    ReplaceTiles(std::move(tiles));
}

} // namespace Global

// The snooze question.

void ShowJFYSnoozePopup()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show<JustForYouSnoozePopup>(PopupTypes::JustForYouSnooze);
}

void JustForYouSnoozePopup::OnCreate()
{
    PopUp::OnCreate();
    // SIGNAL and SLOT are matched by text at run time: a renamed slot still compiles but is no
    // longer called.
    connect(_noButton, SIGNAL(clicked()), this, SLOT(NoClick()));
    connect(_yesButton, SIGNAL(clicked()), this, SLOT(YesClick()));
    connect(_snoozeButton, SIGNAL(clicked()), this, SLOT(SnoozeClick()));
}

void JustForYouSnoozePopup::Dismiss()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->DismissPopup(this);
}

void JustForYouSnoozePopup::YesClick()
{
    Dismiss();
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->JFYResetConsecutiveRejections();
    // Written after the reset, so that any change it makes to the user state is part of what is
    // saved.
    if (const auto data = UserStateUtil::Data())
        UserStateUtil::WriteDataToDisk(data);
}

// Unlike YesClick, this writes nothing itself and leaves the whole change to the controller.
void JustForYouSnoozePopup::NoClick()
{
    Dismiss();
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->JFYChallengeToggle();
}

void JustForYouSnoozePopup::SnoozeClick()
{
    Dismiss();
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->JFYChallengeSnooze();
}

// The carousel banner.

void JFYBanner::Init(const JustForYouItem& justForYouItem, bool isInCarousel)
{
    _justForYouItem = justForYouItem;
    BaseBanner::Init(isInCarousel);
    // The reason's key serves as the analytics name, so clicks can be told apart by reason. It is
    // set after the base Init, which therefore cannot replace it.
    _analyticsName = justForYouItem.LabelID();
    const auto& opponent = justForYouItem.Opponent();
    SetTextOf(_opponentNameText, opponent ? opponent->displayName : QString());
    if (_avatar && opponent)
        _avatar->TrySetProfileImageFromDisplayUser(*opponent);
    ShowSuggestion(justForYouItem, _timerIcon, _onlineIcon, _statsText, _labelText, _bannerBackground);
    // Init may run again for another suggestion. Qt keeps duplicate connections, so without this
    // one click would call the slot once for each Init.
    disconnect(_button, SIGNAL(clicked()), this, nullptr);
    disconnect(_viewProfileButton, SIGNAL(clicked()), this, nullptr);
    connect(_button, SIGNAL(clicked()), this, SLOT(StartPressed()));
    connect(_viewProfileButton, SIGNAL(clicked()), this, SLOT(ViewProfileButtonPressed()));
}

void JFYBanner::StartPressed()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (JustForYouController* suggestions = JustForYouController::GetInstance())
        suggestions->RefreshAll();
    // Read from the banner's own copy, which the refresh above does not change, so the challenge
    // goes to the opponent shown.
    const auto& opponent = _justForYouItem.Opponent();
    if (MatchController* matches = MatchController::getInstance(); matches && opponent)
        matches->SendChallenge(std::make_shared<UserIdParticipant>(opponent->ID), StartLocation::HomeScreen,
                               StartState::JustForYou, nullptr, this);
    SendClickAnalytics();
}

void JFYBanner::ViewProfileButtonPressed()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // The statistics page of the opponent, from "JustForYouBanner", cannot be opened.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowStats();
    SendClickAnalytics();
}
