/*
 * Settles a match against an opponent, online or offline, and plays its result. Initialize does
 * the bookkeeping in one pass (averages, room state, opponent, statistics, rewards) and starts
 * OutroSequence, a coroutine that runs the display steps one after another. The head-to-head
 * record takes a second path: UpdateRivalries sends a request, RivalStatsReceived computes and
 * saves the new counts, and HandleRivalry waits for them inside the sequence. _validRivalry and
 * _receivedAndUpdatedRivalryStats connect the two paths. _potentialFriend and _isFriend, read from
 * the room, serve both the favourite button and the saved record.
 */
#include "match/results/OutroScreenMultiplayer.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/QmlType.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "multiplayer/RoomParticipant.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsListController.h"
#include "social/friends/JustForYouController.h"
#include "social/friends/RivalryBadgePopup.h"

#include <algorithm>
#include <functional>

QML_TYPE(OutroScreenMultiplayer, "MultiplayerOutroScript")

using CorvaneApi::StatisticEntry;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

EventConfig CurrentEvent()
{
    return Global::Model::getInstance().CurrentEventConfig();
}

// Combines through StatisticEntry's own operator+, so what a value does to the statistic is
// decided there and not at the call.
void Add(StatisticEntry& entry, int value)
{
    entry = entry + StatisticEntry::Create(value);
}

// A statistic that was never set reads as 0, so the arithmetic on rival counts needs no null
// checks.
int ValueOf(const StatisticEntry& entry)
{
    return entry.Null ? 0 : entry.Value;
}

/// Equal totals and the same word scores at every place once sorted: nothing for the tie-break to decide.
bool IsFullTie(const MatchReport& report)
{
    // Sorting makes the order of play irrelevant: 30, 20, 10 matches 10, 30, 20. Equal totals
    // alone are not enough: 30, 30, 0 against 20, 20, 20 is 60 each but no full tie.
    const auto sorted = [](const QList<RoundData>& rounds) {
        QList<int> scores;
        for (const RoundData& round : rounds)
            scores.append(round.Score);
        std::sort(scores.begin(), scores.end(), std::greater<>());
        return scores;
    };
    return report.TotalScore1 == report.TotalScore2 && sorted(report.RoundData1) == sorted(report.RoundData2);
}

} // namespace

OutroScreenMultiplayer::OutroScreenMultiplayer(QQuickItem* parent) : OutroScreenBase(parent) {}

void OutroScreenMultiplayer::Initialize(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    OutroScreenBase::Initialize(data);
    const bool multiplayer = _matchConfig->IsMultiPlayerMatch();
    // _room stays null for other matches, and the code below and UpdateRivalries take that as
    // having no room to work with.
    if (multiplayer)
        _room = MatchController::GetCurrentRoom();

    const CompletionType completion = _matchReport->CompletionType;
    // Only matches decided by score or tie-break count here; a resignation or a timeout would
    // distort the average with an unfinished score.
    if (completion == CompletionType::pointsVictory || completion == CompletionType::tiebreakerVictory) {
        if (multiplayer) {
            data->TotalClassicGamesPlayed += 1;
            // The base wrote the record before this count was raised, so it is written again to
            // keep the new count if the app stops now.
            UserStateUtil::WriteDataToDisk(data);
        }
        const auto event = CurrentEvent();
        const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(event.get());
        // The sign carries the outcome: a won 310 is passed as 310, a lost one as -310. A journey
        // can opt out through UpdateAverageScore; any other event, or none, takes part.
        if (!journey || journey->UpdateAverageScore)
            MatchController::AddScoreToAverages(event.get(), _playerWin ? _playerScore : -_playerScore);
    }

    if (_matchConfig->IsOfflineMatch()) {
        Show(_addFavouriteButton, false);
        UpdateStats(data);
        UpdateRivalries();
    } else if (_room) {
        _isRecording = _room->IsRecordedGame();
        auto endState = _room->GetMyEndState();
        // The existing end state is read, extended and set back whole, so its other entries
        // survive.
        endState.insert("HasCollectedRewards", "1");
        _room->SetMyEndState(endState);
        // The opponent has to be read before UpdateRivalries, because the handling of its reply
        // uses _isFriend for the tracked statistics and the saved entry.
        if (!_room->IsClientBotRoom() && _room->HasOpponent()) {
            ReadOpponentFromRoom();
            SaveDataManager::Instance()->CheckValidateUserVersusEntry(_potentialFriend.get());
        }
        UpdateStats(data);
        UpdateRivalries();
        // The count was raised above for a match that was played out, so the suggestions are
        // refreshed through the third such game.
        if (data->TotalClassicGamesPlayed <= 3)
            if (JustForYouController* suggestions = JustForYouController::GetInstance())
                suggestions->RefreshAll();
    } else {
        UpdateStats(data);
        UpdateRivalries();
    }

    // Rewards that show no line (round rewards of showdowns, tickets alone) are still the player's; a resignation's
    // are not.
    if (DisplayRewards() || !_playerResigned)
        HandleRewards(data, false);
    SetupOpponentAvatar();
    StartRoutine(OutroSequence(data));
    // Comes after the opponent, statistics, rewards and avatar have been dealt with, since an
    // instant journey leaves its room here.
    if (_matchConfig->GameType() == EventGameType::Journey)
        HandleJourneys();
    // From here on OnEnable may read the room and the configuration; before this point it only
    // subscribes.
    _initialized = true;
}

void OutroScreenMultiplayer::ReadOpponentFromRoom()
{
    // A bot room or one without an opponent leaves the earlier opponent and friend fields as they
    // are.
    if (!_room || _room->IsClientBotRoom() || !_room->HasOpponent())
        return;
    _opponent = _room->GetOpponent();
    if (!_opponent)
        return;
    _potentialFriend = LocalProfileManager::GetDisplayUserFromRoomParticipant(*_opponent);
    // Reset before the search, so a second call from OnEnable does not keep an outdated answer.
    // Without a friends controller the opponent counts as no friend.
    _isFriend = false;
    if (auto* friends = Global::FriendsListController::Existing())
        for (const CorePlayerData& friendData : friends->FriendList().Friends())
            if (friendData._userId == _opponent->UserId()) {
                _isFriend = true;
                // For a friend, the friend list's data replaces what was built from the room
                // participant.
                _potentialFriend = LocalProfileManager::GetDisplayUserFromCorePlayerData(friendData);
                break;
            }
}

// Supplies the name and picture for display, and works without a room too. _potentialFriend is a
// separate value, set only when a room has a real opponent, and is the one used for favourites and
// statistics.
std::shared_ptr<DisplayUser> OutroScreenMultiplayer::Opponent() const
{
    // After a won journey round the completed-round count has moved on: the flag reads the round just played.
    auto opponent = LocalProfileManager::Instance()->GetDisplayUserForCurrentMatch(_playerWin);
    // Nobody to name (no room and no bot of the seed): the anonymous player, never a blank.
    if (!opponent || opponent->displayName.isEmpty())
        opponent = LocalProfileManager::Instance()->GetDisplayUserForAnonymous();
    return opponent;
}

void OutroScreenMultiplayer::SetupOpponentAvatar()
{
    const auto opponent = Opponent();
    if (!opponent)
        return;
    // Either avatar may be absent from the QML scene, so each is checked on its own.
    for (Avatar* avatar : {_opponentAvatar.data(), _opponentAvatarBlast.data()})
        if (avatar)
            avatar->ResetAvatarAndSetProfileFromDisplayUser(*opponent);
}

// The sequence.

Routine OutroScreenMultiplayer::OutroSequence(std::shared_ptr<MvPrivateUserStateData> data)
{
    // The name is taken once and passed to the later steps, so the texts and badge popups of one
    // sequence agree even if the current match changes meanwhile.
    const auto opponent = Opponent();
    const QString opponentSafeName = opponent ? opponent->displayName : QString();
    // Must run before the steps below. It also hides the reward holders that DisplayRewards turned
    // on during Initialize, and ConfigureVictoryState then shows a tie hint that a later reset
    // would hide again.
    DisableObjects();
    SetupTextObjects(opponentSafeName);
    ConfigureAddFriendButton(opponentSafeName);
    ConfigureVictoryState();
    Show(_scoresRootBlast);
    co_await Seconds(1);

    HandleScoreCounting();
    // Outlasts the 0.5 second count, so HandleDicaro finds the final values in _currentPlayerScore
    // and _currentOpponentScore.
    co_await Seconds(0.75);
    co_await HandleDicaro();
    co_await ShowResultText();
    // May hold the sequence for several seconds, or until the badge popups are closed; the rewards
    // and buttons come only after it.
    co_await HandleRivalry(opponentSafeName);

    // Called again for its side effect: it fills and shows the reward holders hidden at the start.
    // When it shows none, the experience text and the half-second pause are skipped as well.
    if (DisplayRewards()) {
        HandleRewards(data, true);
        co_await Seconds(0.5);
    }
    ConfigureButtons(data);
    UserStateUtil::WriteToDiskAndServer(data);
}

void OutroScreenMultiplayer::DisableObjects()
{
    Show(_winLoseRootObject);
    Show(_rematchButton, false);
    Show(_homeButton, false);
    Show(_reviewGameButton, false);
    Show(_chatButton, false);
    Show(_controlButtonsRootObject, false);
    Show(_rewardHolder, false);
    Show(_gemRewardHolder, false);
    Show(_xpRewardHolder, false);
    Show(_rivalriesRootObject, false);
    Show(_playerWinBannerBlast, false);
    Show(_opponentWinBannerBlast, false);
    Show(_playerDicaroObjectBlast, false);
    Show(_opponentDicaroObjectBlast, false);
    Show(_playerWinTooltipObjectBlast, false);
    Show(_opponentWinTooltipObjectBlast, false);
}

void OutroScreenMultiplayer::SetupTextObjects(const QString& name)
{
    SetText(_xpEarnedText, "");
    SetText(_playerScoreBlast, "0");
    SetText(_opponentScoreBlast, "0");
    if (const auto me = LocalProfileManager::GetLocalDisplayUser())
        SetText(_playerNameBlast, me->displayName);
    SetText(_opponentWonTopText, Translate("outro_opponent_win_part_1", name));
    SetText(_opponentWonBottomText, Translate("outro_opponent_win_part_2", name));
    SetText(_opponentNameBlast, name);
    const QString bonus = "+" + QString::number(_matchConfig->DicaroBonus());
    SetText(_dicaroBonusPlayerTextBlast, bonus);
    SetText(_dicaroBonusOpponentTextBlast, bonus);
}

void OutroScreenMultiplayer::ConfigureAddFriendButton(const QString& name)
{
    // Only the caption is prepared here, for an online human opponent. Whether the button shows is
    // decided later by ShouldShowAddFavorite.
    if (_matchConfig->IsOfflineMatch() || _matchConfig->OpponentType() != OpponentType::Human)
        return;
    SetText(_addFavouriteOpponentNameText, Translate("add_favourite_user", name));
}

void OutroScreenMultiplayer::ConfigureVictoryState()
{
    Show(_additionalMatchStatusText, false);
    QString key;
    // The first match wins, so an opponent's resignation or timeout takes precedence over the
    // player's. An empty key means the match was played out, which the tie check below relies on.
    if (_opponentResigned)
        key = "opponent_resigned";
    else if (_opponentTimedOut)
        key = "opponent_timeout";
    else if (_playerResigned)
        key = "you_resigned_text";
    else if (_playerTimedOut)
        key = "you_timed_out";
    SetText(_additionalMatchStatusText, key.isEmpty() ? QString() : Translate(key));
    // Equal scores after a played-out match are either a full tie or were settled by tie-break.
    // 200 each from 80, 70, 50 against 90, 60, 50 is not a full tie, so the hint of the winning
    // side is shown.
    if (key.isEmpty() && _playerScore == _opponentScore) {
        // A full tie is lost on both devices: neither side is marked as the winner, and the banner names none.
        _fullTie = IsFullTie(*_matchReport);
        emit FullTieChanged();
        if (_fullTie)
            SetText(_opponentWonTopText, Translate("outro_full_tie"));
        else
            Show(_playerWin ? _playerWinTooltipObjectBlast : _opponentWinTooltipObjectBlast);
    }
    PlayClip(_introClipBlast);
}

void OutroScreenMultiplayer::HandleScoreCounting()
{
    _currentPlayerScore = 0;
    _currentOpponentScore = 0;
    const int bonus = _matchConfig->DicaroBonus();
    // The totals already include the bonus, so the first count stops short of it: 350 with a bonus
    // of 50 runs to 300 and leaves the rest to HandleDicaro.
    const double player = _playerScore - (_playerHasDicaro ? bonus : 0);
    const double opponent = _opponentScore - (_opponentHasDicaro ? bonus : 0);
    // The callbacks hold QPointers, which turn null when a text item is destroyed during the
    // count; the running value is still updated then.
    QPointer<QQuickItem> playerText = _playerScoreBlast, opponentText = _opponentScoreBlast;
    Tween::Value(this, 0, player, 0.5, [this, playerText](double value) {
        _currentPlayerScore = value;
        // Format 'f' with 0 decimals rounds the moving value, so 149.6 is written as 150.
        if (playerText)
            playerText->setProperty("text", QString::number(value, 'f', 0));
    });
    Tween::Value(this, 0, opponent, 0.5, [this, opponentText](double value) {
        _currentOpponentScore = value;
        if (opponentText)
            opponentText->setProperty("text", QString::number(value, 'f', 0));
    });
    if (_playerScore > 0 || _opponentScore > 0)
        PlayCounterSound();
}

Routine OutroScreenMultiplayer::HandleDicaro()
{
    // Without a bonus on either side the sequence goes on at once; otherwise this step takes 0.1 +
    // 1.05 + 0.75 = 1.9 seconds, the same for one side or both.
    if (!_playerHasDicaro && !_opponentHasDicaro)
        co_return;
    if (_playerHasDicaro)
        Show(_playerDicaroObjectBlast);
    if (_opponentHasDicaro)
        Show(_opponentDicaroObjectBlast);
    co_await Seconds(0.1);
    AudioManager::Play("OutroLettaroGet", AudioSourceChannel::Primary);
    co_await Seconds(1.05);
    // Continues from the value on display up to the full total, for example from 300 to 350.
    if (_playerHasDicaro)
        StartRoutine(CountScore(_playerScoreBlast, _currentPlayerScore, _playerScore, 0.5));
    if (_opponentHasDicaro)
        StartRoutine(CountScore(_opponentScoreBlast, _currentOpponentScore, _opponentScore, 0.5));
    PlayCounterSound();
    co_await Seconds(0.75);
    Show(_playerDicaroObjectBlast, false);
    Show(_opponentDicaroObjectBlast, false);
}

Routine OutroScreenMultiplayer::ShowResultText()
{
    const Clip clip = PlayClip(_playerWin ? _victoryAnimClipBlast : _defeatAnimClipBlast);
    Show(_playerWin ? _playerWinBannerBlast : _opponentWinBannerBlast);
    // Holds the sequence for the length of the clip, so a longer victory or defeat clip delays the
    // later steps, buttons included.
    co_await Seconds(clip.Length());
}

// Does two things: it shows the holders for the gem and experience rewards of the current event,
// and it returns whether there was such a line. It hands nothing over, so calling it twice does no
// harm to the rewards; a caller that wants the holders hidden has to hide them itself.
bool OutroScreenMultiplayer::DisplayRewards()
{
    // A resignation shows no rewards once the first chapter of the tutorial is done. Before that
    // it goes on and can show the defeat rewards.
    if (_playerResigned && _data && _data->CompletedFirstChapterTutorial)
        return false;
    QList<EventReward> rewards;
    bool displayFlag = false;
    const auto event = MatchController::GetCurrentEvent();
    if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(event.get())) {
        const int n = journey->GetCurrentRoundNumber();
        const auto& rounds = journey->RoundConfigurations;
        if (rounds) {
            // After a win the round number has already moved on, so the round just played is n -
            // 1: with n at 3 the rewards come from index 2. After a defeat the number has not
            // moved and index n is read. The range checks leave the list empty for an index
            // outside the journey's rounds.
            if (_playerWin && n - 1 >= 0 && n - 1 < rounds->size()) {
                rewards = rounds->at(n - 1).Rewards;
                displayFlag = rounds->at(n - 1).DisplayReward;
            } else if (!_playerWin && n >= 0 && n < rounds->size()) {
                rewards = rounds->at(n).DefeatRewards;
            }
        }
    } else if (event && event->EventGameType == EventGameType::Standard) {
        if (const auto* standard = dynamic_cast<const StandardEventConfiguration*>(event.get())) {
            const auto& list = _playerWin ? standard->EventRewards : standard->EventDefeatRewards;
            if (list)
                rewards = *list;
        }
    }
    bool shown = false;
    for (const EventReward& reward : rewards) {
        // A round whose DisplayReward is set shows no gem line here, though its experience line
        // still appears. Other currencies have no line, and with several entries of one currency
        // the last amount stays on display.
        if (reward.Currency == EventCurrencies::Gem && !displayFlag) {
            Show(_gemRewardHolder);
            SetText(_gemRewardText, QString::number(reward.Amount));
            shown = true;
        } else if (reward.Currency == EventCurrencies::XP) {
            Show(_xpRewardHolder);
            SetText(_xpRewardText, QString::number(reward.Amount));
            shown = true;
        }
    }
    if (shown)
        Show(_rewardHolder);
    return shown;
}

void OutroScreenMultiplayer::ConfigureButtons(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    PrepareHome();
    Show(_controlButtonsRootObject);
    if (!_buttonAnimClipBlast.isEmpty())
        PlayClip(_buttonAnimClipBlast);
    // A rematch is offered only for an online match of a standard event, and only after the first
    // chapter of the tutorial.
    Show(_rematchButton, _matchConfig->IsMultiPlayerMatch() && data->CompletedFirstChapterTutorial &&
                             _matchConfig->GameType() == EventGameType::Standard);
    Show(_addFavouriteButton, ShouldShowAddFavorite());
    Show(_chatButton, ChatController::Instance() && ChatController::Instance()->ChatInitialized());
    Show(_homeButton);
    Show(_reviewGameButton, data->CompletedFirstChapterTutorial);
    // The tie hint that ConfigureVictoryState left visible tells which tooltip to open. A full tie
    // shows neither hint, so its tooltip is opened directly below.
    ShowTooltipOf(_playerWinTooltipObjectBlast, _playerWinTooltipBlast);
    ShowTooltipOf(_opponentWinTooltipObjectBlast, _opponentWinTooltipBlast);
    if (_fullTie)
        Show(_opponentWinTooltipBlast);
}

void OutroScreenMultiplayer::ShowTooltipOf(QQuickItem* hintObject, QQuickItem* tooltip)
{
    // isVisible reports the effective state in Qt Quick, so a hint under a hidden parent does not
    // open its tooltip.
    if (hintObject && hintObject->isVisible())
        Show(tooltip);
}

bool OutroScreenMultiplayer::ShouldShowAddFavorite() const
{
    Log::Info("ShouldShowAddFavorite(). _opponentPublicWriteData: {0}", _opponentPublicWriteData ? "known" : "none");
    Log::Info("_opponentPublicWriteData.IsPlayable: {0}",
              _opponentPublicWriteData ? (_opponentPublicWriteData->IsPlayable ? "true" : "false") : "none");
    // Recordings of the player's own games are not caught by this test; the comparison of IDs
    // below covers the case where the opponent is the player.
    if (_isFriend || _matchConfig->OpponentType() != OpponentType::Human || !_matchConfig->IsMultiPlayerMatch() ||
        _matchConfig->IsOfflineMatch())
        return false;
    if (_potentialFriend && _potentialFriend->ID == MatchController::OwnUserId())
        return false;
    if (!Global::Model::getInstance().HasClassicGames())
        return false;
    // Unknown public data counts as playable, so the button does not depend on OnEnable having
    // read the opponent's state.
    return !_opponentPublicWriteData || _opponentPublicWriteData->IsPlayable;
}

void OutroScreenMultiplayer::OnEnable()
{
    if (auto* friends = Global::FriendsListController::Instance())
        friends->favouriteAdded.Subscribe(this, &OutroScreenMultiplayer::OnFavouriteAdded);
    // Enabling can come before Initialize, when there is no configuration or room to read yet. The
    // subscription above is made either way.
    if (!_initialized)
        return;
    ReadOpponentFromRoom();
    if (_opponent && !_opponent->PublicWriteState.isEmpty())
        _opponentPublicWriteData = std::make_shared<MvPublicUserStateData>(
            FromJson<MvPublicUserStateData>(_opponent->PublicWriteState.toUtf8()));
    // Before the button bar is up, ConfigureButtons will decide about the button itself;
    // afterwards the freshly read data has to be applied here.
    if (_controlButtonsRootObject && _controlButtonsRootObject->isVisible())
        Show(_addFavouriteButton, ShouldShowAddFavorite());
}

void OutroScreenMultiplayer::OnDisable()
{
    if (auto* friends = Global::FriendsListController::Existing())
        friends->favouriteAdded.Unsubscribe(this);
}

void OutroScreenMultiplayer::OnFavouriteAdded(const QString& username)
{
    // The event can concern any user, so additions other than this opponent are ignored.
    if (!_potentialFriend || _potentialFriend->username != username)
        return;
    _isFriend = true;
    // With _isFriend now true, ShouldShowAddFavorite returns false and the button disappears.
    Show(_addFavouriteButton, ShouldShowAddFavorite());
}

// The buttons.

void OutroScreenMultiplayer::Button_RematchClick()
{
    // Once DisableButtonsTemporarily has set the flag, the connection check and its popup are
    // skipped.
    if (!_isInterstitialFailCatch && !Global::ConnectionManager::HasConnectionElsePopup())
        return;
    AnalyticsInterface::OnFindNewRandomMatch();
    MatchController::Instance()->StartRandomRecordingMatch(StartLocation::OutroScreen, StartState::Random);
}

void OutroScreenMultiplayer::Button_ChatClick()
{
    if (ChatController* chat = ChatController::Instance())
        chat->OpenChat();
}

void OutroScreenMultiplayer::Button_AddFavouriteClick()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    AudioManager::Play("AddFriend", AudioSourceChannel::Primary);
    if (auto* friends = Global::FriendsListController::Instance(); friends && _potentialFriend)
        friends->SendFavouriteRequestUsingDisplayUser(*_potentialFriend, "OutroScreenAdd", {});
}

void OutroScreenMultiplayer::OpponentStatsClicked()
{
    if (!_potentialFriend)
        return;
    if (MatchMain::Controller* controller = MatchMain::Controller::getInstance())
        controller->OpponentStatsClicked(_potentialFriend);
}

Routine OutroScreenMultiplayer::DisableButtonsTemporarily(float delay)
{
    _isInterstitialFailCatch = true;
    // Remembered before hiding, so a rematch button that was not on offer does not appear when the
    // delay ends.
    const bool rematchShown = _rematchButton && _rematchButton->isVisible();
    Show(_homeButton, false);
    Show(_rematchButton, false);
    co_await Seconds(delay);
    Show(_homeButton);
    Show(_rematchButton, rematchShown);
}

// Journeys.

void OutroScreenMultiplayer::HandleJourneys()
{
    const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(CurrentEvent().get());
    if (!journey)
        return;
    if (journey->GamePlayType == GamePlayType::Instant)
        if (const auto room = MatchController::GetCurrentRoom()) {
            Log::Info("Leaving room");
            // A failure to leave is only logged, so the notification and the attribution event
            // below still happen.
            try {
                room->LeaveRoom();
            } catch (const std::exception& error) {
                Log::Warning("[OutroScreen]: the journey's room was not left: {0}", QString::fromUtf8(error.what()));
            }
        }
    ScheduleJourneyNotification(*journey);
    AttributionManager::PostEventToAttributionAndSocial("Played journey event");
}

void OutroScreenMultiplayer::ScheduleJourneyNotification(const JourneysEventConfiguration& journey)
{
    LocalNotificationController* notifications = LocalNotificationController::Instance();
    // The earlier reminder is dropped before any of the returns below, so a completed journey, or
    // one that is about to end, keeps no outdated one.
    notifications->CancelNotificationsOfType(LocalNotificationType::JourneyEnding);
    if (journey.IsComplete())
        return;
    // The reminder is set for half an hour before the end: a journey ending at 18:00 gives 17:30,
    // and a match finished at 17:40 schedules nothing.
    const DateTime fireTime = journey.GetEndDate(false).AddMinutes(-30);
    Log::Info("Try schedule journey ending notification: {0}", fireTime.ToString());
    const DateTime now = ServerTimeUtil::GetServerTime();
    const int priority = NotificationUtil::NotificationPriority().value(LocalNotificationType::JourneyEnding);
    if (fireTime <= now ||
        !notifications->CanScheduleNotification(fireTime, priority, LocalNotificationType::JourneyEnding))
        return;
    const QString theme = Translate("journey_theme_" + EnumName(journey.Theme).toLower());
    QString title, body;
    // Picks one of two texts at random. They take the theme in different places, the first in its
    // body and the second in its title.
    if (Random::Shared().Range(0, 2) == 0) {
        title = Translate("journey_reengagement_notification_title");
        body = Translate("journey_reengagement_notification_body", theme);
    } else {
        title = Translate("journey_ending_soon_title", theme);
        body = Translate("journey_ending_soon_body");
    }
    notifications->ScheduleNotification(title, body, fireTime - now, LocalNotificationChannel::Events, priority, true,
                                        LocalNotificationType::JourneyEnding);
}

// The head-to-head record.

void OutroScreenMultiplayer::UpdateRivalries()
{
    // The record counts only games against a human in a live room, not recorded ones. Leaving here
    // keeps _validRivalry false, so HandleRivalry does not wait for a reply.
    if (!_room || !_matchConfig->StatUpdateConditions() || _isRecording ||
        _matchConfig->OpponentType() != OpponentType::Human)
        return;
    const auto opponent = LocalProfileManager::Instance()->GetDisplayUserForCurrentMatch(false);
    if (!opponent)
        return;
    // The reply may arrive after the screen is gone; the QPointer is null then and the reply is
    // dropped.
    QPointer<OutroScreenMultiplayer> self = this;
    StatsManager::Instance()->GetRivalStatsBundle(MatchController::OwnUserId(), opponent->ID,
                                                  CorvaneApi::StatisticAggregationPeriod::Weekly,
                                                  [self](const RivalStatsBundle& bundle) {
                                                      if (self)
                                                          self->RivalStatsReceived(bundle);
                                                  });
    _validRivalry = true;
}

void OutroScreenMultiplayer::RivalStatsReceived(const RivalStatsBundle& bundle)
{
    // With any of the four lists empty nothing is counted or saved, and HandleRivalry runs into
    // its time limit and shows no record.
    if (bundle.YourRivalStats.isEmpty() || bundle.YourRivalStatsOverTime.isEmpty() ||
        bundle.TheirRivalStats.isEmpty() || bundle.TheirRivalStatsOverTime.isEmpty())
        return;
    const RivalStats& mine = bundle.YourRivalStats.first();
    const RivalStats& theirs = bundle.TheirRivalStats.first();
    const auto opponent = LocalProfileManager::Instance()->GetDisplayUserForCurrentMatch(false);
    if (!opponent)
        return;
    const QString username = opponent->FullUsername();
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto versus = saveData->VersusInfo();
    StatsManager* stats = StatsManager::Instance();
    const RivalryBadges& badges = stats->GetRivalryBadges();

    // Running copies of the counts before this match. They are raised along with the transaction's
    // entries, so the badges after the match can be worked out without asking the server again.
    int wins = ValueOf(mine.Wins), bonuses = ValueOf(mine.LettaroAchieved), total = ValueOf(mine.TotalScore);
    _winaroBadgeBefore = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Winaro, wins);
    _lettaroBadgeBefore = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Lettaro, bonuses);
    _scoraroBadgeBefore = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Scoraro, total);
    if (_isFriend) {
        stats->UpdateTrackedStat("social_playfriends", 1, *_data);
        stats->UpdateTrackedStat("achievement_playfriendmatches", 1, *_data);
    }
    auto transaction = stats->TransactionToUpdateStats<MatchEndRivalStatTransaction>(opponent->ID);
    MatchEndRivalStatTransaction& entries = transaction.GetStatTransaction();
    _playerWins = ValueOf(mine.Wins);

    const int theirMigrated = ValueOf(theirs.MigratedStatsBlast);
    if (versus->contains(username)) {
        const int local = versus->value(username).TheirWins;
        // The locally kept count is preferred, and a difference of one from the server is
        // accepted. Once the opponent's statistics are migrated, a gap of two or more switches to
        // the server: local 5 against 6 stays 5, local 5 against 8 becomes 8.
        _opponentWins = theirMigrated > 0 && std::abs(local - ValueOf(theirs.Wins)) >= 2 ? ValueOf(theirs.Wins) : local;
    } else {
        // The empty entry makes the lookups below find this opponent with zero wins.
        versus->insert(username, UserVersusInfo());
        _opponentWins = ValueOf(theirs.Wins);
    }

    int migrated = 0;
    // Runs while the player's marker for this opponent is still 0 and sets it in the same
    // transaction. The wins kept on the device are then added to the server's: 4 local wins and a
    // victory now send 4 + 1 = 5.
    if (ValueOf(mine.MigratedStatsBlast) <= 0) {
        entries.MigratedStats = entries.MigratedStats + StatisticEntry::Create(1);
        migrated = versus->value(username).YourWins;
        _playerWins += migrated;
        Log::Info("<color=cyan>Migrating wins VS " + username + " - " + QString::number(migrated) + "</color>");
    }

    const auto win = [&] {
        Add(entries.Wins, migrated + 1);
        Add(entries.CurrentWinstreak, 1);
        // Passes on the streak including this win: a current streak of 3 gives 4.
        Add(entries.HighestWinstreak, ValueOf(mine.CurrentWinstreak) + 1);
        _playerWins += 1;
        wins += 1;
        if (_isFriend)
            stats->UpdateTrackedStat("social_winfriends", 1, *_data);
    };
    const auto loss = [&] {
        // Migrated wins are sent on a defeat too; otherwise the marker would be set without them.
        // Without a migration this adds 0.
        Add(entries.Wins, migrated);
        Add(entries.CurrentWinstreak, 0);
        _opponentWins += 1;
    };
    // After a resignation or timeout only the win or loss is recorded; the unfinished scores and
    // bonuses stay out of the rivalry statistics.
    if (_playerResignedOrTimedOut) {
        loss();
    } else if (_opponentResignedOrTimedOut) {
        win();
    } else {
        Add(entries.AverageScore, _playerScore);
        Add(entries.TotalScore, _playerScore);
        Add(entries.HighestScore, _playerScore);
        total += _playerScore;
        if (_matchReport->HasDicaro1) {
            Add(entries.LettaroAchieved, 1);
            bonuses += 1;
        }
        if (_playerWin)
            win();
        else
            loss();
    }
    // The commit runs on its own and nothing here waits for it. The handler captures nothing from
    // the screen, so it can still report a failure after the screen is gone.
    transaction.Commit().Catch(Owner::Process(), [](const std::exception& error) {
        Log::Warning("[OutroScreen]: the rivalry statistics were not sent: {0}", QString::fromUtf8(error.what()));
    });

    _winaroBadgeAfter = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Winaro, wins);
    _lettaroBadgeAfter = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Lettaro, bonuses);
    _scoraroBadgeAfter = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Scoraro, total);

    UserVersusInfo& entry = (*versus)[username];
    entry.ShowRematchTile = true;
    entry.LastPlayedDate = std::make_shared<SerializableDateTime>(Clock::Now());
    entry.UserID = opponent->ID;
    entry.AvatarURL = opponent->imageURL;
    entry.IsFriend = _isFriend;
    entry.YourWins = _playerWins;
    if (!_isRecording)
        entry.HasPlayedClassic = true;
    // An opponent without migrated statistics is counted on this device: the stored number goes up
    // by one on a defeat and replaces the value computed above. Otherwise _opponentWins already
    // includes this match and is stored as it is, since adding again would count the defeat twice.
    if (theirMigrated <= 0) {
        if (!_playerWin)
            entry.TheirWins += 1;
        _opponentWins = entry.TheirWins;
    } else {
        entry.TheirWins = _opponentWins;
    }
    saveData->SaveUserVersusInfos(versus);
    // Set last, because HandleRivalry reads the win counts and badges as soon as it sees the flag.
    _receivedAndUpdatedRivalryStats = true;
}

// The name is taken by value, because the coroutine still needs it after its waits.
Routine OutroScreenMultiplayer::HandleRivalry(QString opponentSafeName)
{
    if (!_validRivalry) {
        co_await Seconds(0.25);
        co_return;
    }
    double left = 5;
    // Waits frame by frame for at most five seconds. A later reply still updates and saves the
    // record, but the display has moved on without it.
    while (!_receivedAndUpdatedRivalryStats && left > 0) {
        co_await NextFrame();
        left -= Clock::DeltaTime();
    }
    if (!_receivedAndUpdatedRivalryStats)
        co_return;
    Show(_rivalriesRootObject);
    // Both counts already include this match, so it is taken off the winner first and put back
    // after 0.8 seconds: a victory that makes it 7 to 4 shows 6 to 4 and then 7 to 4.
    int player = _playerWins - (_playerWin ? 1 : 0);
    int opponent = _opponentWins - (_playerWin ? 0 : 1);
    PlayClip(_playerWin ? _rivalriesPlayerWinClip : _rivalriesOpponentWinClip);
    SetText(_playerWinStatText, QString::number(player));
    SetText(_opponentWinStatText, QString::number(opponent));
    co_await Seconds(0.8);
    if (_playerWin)
        player += 1;
    else
        opponent += 1;
    SetText(_playerWinStatText, QString::number(player));
    SetText(_opponentWinStatText, QString::number(opponent));
    co_await Seconds(1);

    const std::pair<const RivalryBadgeInfo*, const RivalryBadgeInfo*> kinds[] = {
        {&_winaroBadgeBefore, &_winaroBadgeAfter},
        {&_lettaroBadgeBefore, &_lettaroBadgeAfter},
        {&_scoraroBadgeBefore, &_scoraroBadgeAfter}};
    for (const auto& [before, after] : kinds) {
        // Only a badge whose level rose gets a popup; an unchanged level is passed over.
        if (after->CurrentLevel <= before->CurrentLevel)
            continue;
        RivalryBadgePopup::Show(*after, opponentSafeName);
        Log::Info("Rivalry badge {0} reached level {1} against {2}", after->BadgeName, after->CurrentLevel,
                  opponentSafeName);
        // Waits until no popup is open, so several new badges appear one after another instead of
        // on top of each other.
        co_await While([] { return PopupManager::Instance()->HasPopup(); });
    }
}
