/*
 * Draws one match tile from the state of its room: the button that fits the status, the sort type,
 * the running totals and the countdown. SetupTileItem binds the buttons, and UpdateTileItem
 * redraws the tile after the base class has done its part. All the buttons lead to
 * RejoinMatchPressed, the result button by way of a tutorial step.
 */
#include "match/lists/ActiveGameTileItem.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "shell/model/Model.h"
#include "shell/tutorial/TutorialManager.h"

#include <algorithm>

QML_TYPE(ActiveGameTileItem)

void ActiveGameTileItem::SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser,
                                       bool isOnline, bool allowActions, bool awaitingResponseFriend,
                                       StartLocation location, std::shared_ptr<MvRoom> room)
{
    DynamicItem::SetupTileItem(ourHolder, std::move(displayUser), isOnline, allowActions, awaitingResponseFriend,
                               location, std::move(room));
    Bind(_yourMoveButton, SLOT(RejoinMatchPressed()));
    Bind(_theirMoveButton, SLOT(RejoinMatchPressed()));
    Bind(_resultButton, SLOT(ViewMatchResultsPressed()));
}

void ActiveGameTileItem::UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room)
{
    // The room is moved into the base call, so everything below reads _room and not the parameter.
    DynamicItem::UpdateTileItem(allowActions, awaitingResponseFriend, std::move(room));
    // Comes before the check of allowActions, so the countdown is brought up to date even on a
    // tile without actions.
    UpdateTimeRemaining();
    Show(_noOpponentYetObject, false);
    // Without actions the buttons, the totals and the sort type stay as the last update left them.
    if (!allowActions)
        return;
    // All three are hidden first, so that the switch leaves just one showing, and none when there
    // is no room.
    Show(Group(_yourMoveButton), false);
    Show(Group(_theirMoveButton), false);
    Show(Group(_resultButton), false);
    SetVersusStats();
    if (!_room)
        return;
    switch (_room->GetStatus()) {
    case RoundStatus::WaitingForOpponent:
        Show(Group(_theirMoveButton), true);
        _sortType = SortType::theirMove;
        if (!_room->HasOpponent())
            Show(_noOpponentYetObject, true);
        break;
    case RoundStatus::Finished:
        Show(Group(_resultButton), true);
        _sortType = SortType::viewResult;
        // Must come after SetVersusStats, which has just filled in the totals; a finished match
        // does not show them.
        Show(_gameScoresRoot, false);
        break;
    default:
        // The player's round, or a challenge the friend declined: the player goes back in to see it.
        Show(Group(_yourMoveButton), true);
        _sortType = SortType::yourMove;
        break;
    }
}

void ActiveGameTileItem::SetVersusStats()
{
    DynamicItem::SetVersusStats();
    const auto reports = Global::Model::getInstance().activeMatchReports();
    const std::shared_ptr<MatchReport>* report = _room && reports ? reports->find(_room->Id()) : nullptr;
    // Either the entry or the report it holds can be missing, so both are tested before the totals
    // are read.
    if (!report || !*report) {
        Show(_gameScoresRoot, false);
        return;
    }
    SetText(_versusNumberYou, QString::number((*report)->TotalScore1));
    SetText(_versusNumberThem, QString::number((*report)->TotalScore2));
}

void ActiveGameTileItem::UpdateTimeRemaining()
{
    const bool playersRound = _room && _room->GetStatus() == RoundStatus::NextRoundPlayable;
    // Measured against the server's time in UTC, so a wrong device clock or time zone does not
    // shift the countdown.
    const TimeSpan remaining = _sortingDateTime.ToUniversalTime() - ServerTimeUtil::GetServerTime();
    // Days counts whole days: 25 hours left gives 1 and hides the countdown, 23 hours gives 0 and
    // shows it.
    if (!playersRound || remaining.Days() != 0) {
        Show(_timeRemainingObject, false);
        return;
    }
    // The fraction is cut off: 1 hour 59 minutes shows as 1 hour, and 45 minutes gives 0 and goes
    // to the minutes branch.
    const int hours = int(remaining.TotalHours());
    if (hours <= 0) {
        // Never below 1, so 30 seconds left, or a time just passed, still reads as one minute.
        SetText(_timeRemainingText,
                Translate("match_time_remaining_minutes", std::max(1, int(remaining.TotalMinutes()))));
        if (_timeRemainingAnim)
            _timeRemainingAnim->PlayClip(_timerFlashAnim);
    } else {
        SetText(_timeRemainingText, Translate("match_time_remaining_hours", hours));
    }
    Show(_timeRemainingObject, true);
}

void ActiveGameTileItem::RejoinMatchPressed()
{
    if (!_room)
        return;
    if (MatchController* matches = MatchController::getInstance())
        matches->RejoinRoom(_room, _startLocation, StartState::Continue);
}

void ActiveGameTileItem::ViewMatchResultsPressed()
{
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("ViewResultClicked");
    // A result is seen by going back into the same room, just as for a running match.
    RejoinMatchPressed();
}
