/*
 * Shows an event's slide: its texts, its countdown, the price of an entry with the buttons that
 * pay it, and the leaderboard with its reward panels. Init binds the event and must find one
 * before the countdown or the entry logic has anything to work on; the leaderboard is filled
 * separately by InitLeaderboard. A press runs from OnClick through PurchaseEventEntry to
 * StartEvent, which hands over to the match controller, with _hasClickedAndStarted and the two
 * wait flags holding back a second start. The board is filled by a routine over many frames from
 * rows and panels that the template has already built, so nothing is created here. Disabling the
 * slide stops its routines, and enabling it again restarts the countdown.
 */
#include "events/screens/EventSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/ads/AdManager.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "match/session/MatchController.h"
#include "match/session/PaidEntries.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/home/DefaultModel.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <cmath>

QML_TYPE(EventSlide)

using Global::EventCurrencies;

namespace {

// The balance is read through Existing, so asking for it does not depend on a money manager being
// there: without one it counts as zero and every real price is out of reach.
qint64 Tickets()
{
    MoneyManager* money = MoneyManager::Existing();
    return money ? money->CoinWalletData()->GetAmount() : 0;
}

qint64 Gems()
{
    MoneyManager* money = MoneyManager::Existing();
    return money ? money->DiamondWalletData()->GetAmount() : 0;
}

} // namespace

QString EventSlide::GetTimeRemainingText(const TimeSpan& timeSpan)
{
    return EventUtil::GetTimeRemainingText(timeSpan);
}

// The wait is taken from one component of the time left, not from its total, so the label is
// rewritten less often the further off the end is. With 1 day, 3 hours and 25 minutes left the
// wait is 1500 seconds; with 2 hours, 5 minutes and 20 seconds it is 20 seconds.
double EventSlide::NextWait(const TimeSpan& left)
{
    if (left.Days() >= 1)
        return left.Minutes() * 60.0;
    if (left.Hours() >= 1)
        return left.Seconds();
    // Under an hour the wait is the fraction of the current second, which brings the next pass to
    // a whole second: 42.3 seconds left gives a wait of 0.3.
    if (left.Milliseconds() >= 1)
        return left.Milliseconds() / 1000.0;
    // Reached on an exact second, such as 42.000 left, where the fraction is zero and a full
    // second must pass instead.
    return 1;
}

// Collects the template's rows and panels once, in the order they are found. That order matters
// later, as the fill methods address them by index.
void EventSlide::OnCreate()
{
    // The podium list stops at three because rows 0 to 2 are the podium in the fill methods.
    for (LeaderboardPodiumItem* row : FindAllBelow<LeaderboardPodiumItem>(_rowsHolder))
        if (_preSpawnedLeaderboardPodiumItems.size() < 3)
            _preSpawnedLeaderboardPodiumItems.append(row);
    // A podium row is also a LeaderboardItem, so it is filtered out here; otherwise index 0 of
    // this list would not be the fourth place.
    for (LeaderboardItem* row : FindAllBelow<LeaderboardItem>(_rowsHolder))
        if (!qobject_cast<LeaderboardPodiumItem*>(row))
            _preSpawnedLeaderboardItems.append(row);
    for (LeaderboardRewardPanel* panel : FindAllBelow<LeaderboardRewardPanel>(_rowsHolder))
        _preSpawnedRewardPanelItems.append(panel);
    for (LeaderboardPodiumItem* row : FindAllBelow<LeaderboardPodiumItem>(_noLeaderboardHolder))
        _noLeaderboardPodiumItems.append(row);
    for (LeaderboardRewardPanel* panel : FindAllBelow<LeaderboardRewardPanel>(_noLeaderboardHolder))
        _noLeaderboardRewardPanelItems.append(panel);
}

// Binds the slide to an event, chooses the entry offer and starts the countdown. A null config
// falls back to the current event, and an empty ID to the config's own.
void EventSlide::Init(const QString& location, bool complete, EventConfig eventConfig, const QString& eventID)
{
    _location = location;
    _contentHolder->setVisible(false);
    _complete = complete;
    _globalMatchController = MatchController::getInstance();
    _eventConfig = eventConfig ? eventConfig : Global::Model::getInstance().CurrentEventConfig();
    // Returning here leaves _initialised false, so OnEnable will not start a countdown that would
    // read a null config.
    if (!_eventConfig) {
        Log::Error("The event slide has no event to show");
        return;
    }
    _eventID = eventID.isEmpty() ? _eventConfig->EventID() : eventID;
    Texts::OnLanguageChanged().Subscribe(this, [this] { WriteTexts(); });
    WriteTexts();
    if (_newBanner)
        _newBanner->setVisible(!UserStateUtil::Data()->EventCompletionAmounts.contains(_eventID));
    if (_complete) {
        if (_timeRemainingAnim && _timeRemainingAnim->parentItem())
            _timeRemainingAnim->parentItem()->setVisible(false);
    } else {
        SetTimeTillStartOrRemainingText(*_eventConfig);
    }
    // The tutorial's offer is used while the ticket hint is recorded with a current level of zero
    // or more. No record, or a negative level, means the normal offer.
    const auto data = UserStateUtil::Data();
    const bool hintDone = !data->HandyHints.contains("LeaderboardTickets") ||
                          data->GetHandyHintData("LeaderboardTickets", "currentLevel") < 0;
    if (hintDone) {
        Economy::AdManager* ads = Economy::AdManager::Existing();
        SetupEntryCost(ads && ads->CanWatchRewardedAd(RewardedAdType::Leaderboard));
    } else {
        SetupEntryCostTutorial();
    }
    if (_complete) {
        Show(_startButtonTickets, false);
        Show(_startButtonGems, false);
        Show(_startButtonRewardedVideo, false);
    } else {
        // The unique connection keeps a repeated Init from doubling the slots. With two calls for
        // one press, the first could show the ending warning and the second would go straight on
        // to pay.
        connect(_startButtonTickets, SIGNAL(clicked()), this, SLOT(PurchaseEntryTickets()), Qt::UniqueConnection);
        connect(_startButtonGems, SIGNAL(clicked()), this, SLOT(PurchaseEntryGems()), Qt::UniqueConnection);
        connect(_startButtonRewardedVideo, SIGNAL(clicked()), this, SLOT(PurchaseEntryRV()), Qt::UniqueConnection);
        _countdown = StartRoutine(UpdateTime());
    }
    // Reporting and the hint update come after the offer was chosen, so this visit's offer rests
    // on the hint's state from before it.
    AnalyticsInterface::OnEventSlideOpen(_eventConfig, location);
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->UpdateHandyHint("LeaderboardTickets", 1, false, true, UserStateUtil::Data());
    _initialised = true;
}

// Runs from Init and again on each language change, so it must cope with having no event. A name
// or description without a non-empty translation is shown as it stands in the config, and such a
// name is not put in upper case.
void EventSlide::WriteTexts()
{
    if (!_eventConfig)
        return;
    if (_titleText) {
        const bool has = Texts::Has(_eventConfig->EventName) && !Texts::Get(_eventConfig->EventName).isEmpty();
        _titleText->setProperty("text", has ? Translate(_eventConfig->EventName).toUpper() : _eventConfig->EventName);
    }
    if (_descriptionText) {
        const bool has =
            Texts::Has(_eventConfig->EventDescription) && !Texts::Get(_eventConfig->EventDescription).isEmpty();
        _descriptionText->setProperty("text",
                                      has ? Translate(_eventConfig->EventDescription) : _eventConfig->EventDescription);
    }
}

// Writes the first label during Init, before the countdown's first pass. An event already over
// also refreshes the events and leaves the slide.
void EventSlide::SetTimeTillStartOrRemainingText(const EventConfigurationBase& eventConfig)
{
    // An event that reports no time left counts as zero, not as past, so the slide stays open and
    // shows zero.
    const TimeSpan left = eventConfig.GetTimeLeft().value_or(TimeSpan());
    if (left.TotalMilliseconds() < 0) {
        if (EventController* events = EventController::Existing())
            events->RefreshEvents();
        if (SlidesScript* slides = SlidesScript::getInstance())
            slides->GoBack();
    }
    SetTimeTilStart(left);
}

// Writes the label and picks the clip by the same value. Exactly ten minutes already flashes,
// since the calm clip needs more than ten.
void EventSlide::SetTimeTilStart(const TimeSpan& timeSpan)
{
    // Past the end the label stops at zero rather than counting on below it.
    const TimeSpan shown = timeSpan.TotalMilliseconds() < 0 ? TimeSpan() : timeSpan;
    _timeRemainingText->setProperty("text", Translate("event_ends_in") + " " + GetTimeRemainingText(shown));
    if (_timeRemainingAnim)
        _timeRemainingAnim->PlayClip(shown.TotalMinutes() > 10 ? _timeCountdownLoopClip : _timeCountdownFlashClip);
}

// Rewrites the label until the event ends, then closes the slide. The end is compared with server
// time, so the device's clock does not move it.
Routine EventSlide::UpdateTime()
{
    // The end date is read once per run of the routine, so a later change to it shows after the
    // countdown is started anew.
    const DateTime endTime = _eventConfig->GetEndDate(false);
    co_await Seconds(1);
    for (;;) {
        const TimeSpan left = endTime - ServerTimeUtil::GetServerTime();
        SetTimeTilStart(left);
        if (left.TotalMilliseconds() < 0) {
            // Set before leaving, so that OnEnable does not start another countdown for an ended
            // event.
            _complete = true;
            if (SlidesScript* slides = SlidesScript::getInstance())
                slides->GoBack();
            if (EventController* events = EventController::Existing())
                events->RefreshEvents();
            co_return;
        }
        co_await Seconds(NextWait(left));
    }
}

// Chooses which price and buttons to show, in this order: a free entry, no price at all, the first
// cost in the list that settles the matter, and last an unaffordable ticket price. It can run
// repeatedly, so each path sets the visibility of what an earlier run may have changed.
void EventSlide::SetupEntryCost(bool canWatchRewardedAd)
{
    _allowFreeEntry = false;
    const auto data = UserStateUtil::Data();
    const int finished = data->EventCompletionAmounts.value(_eventID, 0);
    const QList<Global::EventEntryCost> costs = _eventConfig->EventEntryCosts.value_or(QList<Global::EventEntryCost>());
    const auto hideAllCosts = [this] {
        Show(_headerCoinsContainer, false);
        Show(_headerGemsContainer, false);
        Show(_entryFeeCoinsObject, false);
        Show(_startButtonGems, false);
        Show(_startButtonRewardedVideo, false);
    };
    Show(_startButtonTickets, !_complete);
    // With one free entry granted, a player who has finished none enters free; after one finished,
    // 1 < 1 fails and the prices apply. The ticket button serves for the free entry too, and
    // _allowFreeEntry tells its press handler which was meant.
    if (_eventConfig->AllowFreeEntry && finished < _eventConfig->AmountOfFreeEntries) {
        hideAllCosts();
        _allowFreeEntry = true;
        _startButtonTickets->setProperty("free", true);
        return;
    }
    _startButtonTickets->setProperty("free", false);
    // Without costs the ticket button stays as the plain start button; PurchaseEventEntry starts
    // such an event without taking anything.
    if (costs.isEmpty()) {
        hideAllCosts();
        return;
    }
    const auto showTickets = [this](int amount) {
        _entryFeeCoinsText->setProperty("text", QString::number(amount));
        Show(_entryFeeCoinsObject, true);
        Show(_headerCoinsContainer, true);
        Show(_headerGemsContainer, false);
        Show(_startButtonGems, false);
        Show(_startButtonRewardedVideo, false);
    };
    // The order of the costs is the order of preference. Take one ticket, then five gems: with a
    // ticket in hand the ticket price is shown; with none the loop goes on to the gems.
    for (const Global::EventEntryCost& cost : costs) {
        if (cost.Currency == EventCurrencies::Ticket) {
            if (Tickets() >= cost.Amount) {
                showTickets(cost.Amount);
                return;
            }
        } else if (cost.Currency == EventCurrencies::Gem) {
            // A gem cost ends the search even when the player cannot pay it: the button is shown
            // disabled, next to the video as the other way in. With three gems against a price of
            // five, only the video can be pressed, and that only if one can be watched.
            _entryFeeGemsText->setProperty("text", QString::number(cost.Amount));
            Show(_entryFeeCoinsObject, false);
            Show(_startButtonGems, !_complete);
            _startButtonGems->setEnabled(Gems() >= cost.Amount);
            Show(_startButtonRewardedVideo, !_complete);
            _startButtonRewardedVideo->setEnabled(canWatchRewardedAd);
            Show(_startButtonTickets, false);
            Show(_headerCoinsContainer, false);
            Show(_headerGemsContainer, true);
            return;
        }
    }
    // Reached when no gem cost is listed and no ticket price can be met. The first ticket price is
    // shown anyway, so the player sees what the entry takes.
    for (const Global::EventEntryCost& cost : costs)
        if (cost.Currency == EventCurrencies::Ticket) {
            showTickets(cost.Amount);
            return;
        }
}

// Shows the first ticket price whatever the player's balance, and hides the gem and video ways in.
void EventSlide::SetupEntryCostTutorial()
{
    const QList<Global::EventEntryCost> costs = _eventConfig->EventEntryCosts.value_or(QList<Global::EventEntryCost>());
    const auto ticket = std::find_if(costs.begin(), costs.end(),
                                     [](const auto& cost) { return cost.Currency == EventCurrencies::Ticket; });
    // The tutorial's offer shows a ticket price; an event without one gets the normal offer.
    if (ticket == costs.end()) {
        SetupEntryCost(false);
        return;
    }
    _allowFreeEntry = false;
    _startButtonTickets->setProperty("free", false);
    Show(_headerCoinsContainer, true);
    Show(_headerGemsContainer, false);
    Show(_entryFeeCoinsObject, true);
    Show(_startButtonGems, false);
    Show(_startButtonRewardedVideo, false);
    _entryFeeCoinsText->setProperty("text", QString::number(ticket->Amount));
}

// Works the offer out again from the present balances and finished entries. Before Init has found
// an event there is nothing to price.
void EventSlide::RefreshEntry()
{
    if (!_eventConfig)
        return;
    if (UserStateUtil::Data()->CompletedGameTutorial)
        SetupEntryCost(false);
    else
        SetupEntryCostTutorial();
}

void EventSlide::PurchaseEntryTickets()
{
    OnClick(_allowFreeEntry ? EntryType::Free : EntryType::Tickets);
}

void EventSlide::PurchaseEntryGems()
{
    OnClick(EntryType::Gems);
}

void EventSlide::PurchaseEntryRV()
{
    OnClick(EntryType::RV);
}

// The common gate of the three buttons: it needs an event, a connection and no start under way.
// The connection test shows its own popup when it fails.
void EventSlide::OnClick(EntryType entryType)
{
    if (!_eventConfig || !Global::ConnectionManager::HasConnectionElsePopup() || _hasClickedAndStarted)
        return;
    // Within the last ten minutes the first press only warns and takes nothing; the flag lets the
    // next press through. With nine minutes left it therefore takes two presses to enter.
    if (!_hasSeenTimeoutWarning &&
        (_eventConfig->GetEndDate(false) - ServerTimeUtil::GetServerTime()).TotalMinutes() <= 10) {
        _hasSeenTimeoutWarning = true;
        PopupManager::Instance()->ShowGenericPopup(Translate("event_finish_warning_body"), false, false);
        return;
    }
    _hasClickedAndStarted = true;
    PurchaseEventEntry(entryType);
}

// Takes the entry's price and starts the match. Each way that starts nothing must clear
// _hasClickedAndStarted again, or OnClick would ignore all further presses.
void EventSlide::PurchaseEventEntry(EntryType entryType)
{
    if (entryType == EntryType::RV) {
        // The ad manager tells nobody of a video closed early, so the screen takes presses again at once; the
        // video's payment starts the match.
        _hasClickedAndStarted = false;
        _waitForCoin = _waitForGem = false;
        // The slide may be destroyed while the video plays, so the callback holds a guarded
        // pointer and does nothing once it is gone.
        QPointer<EventSlide> self(this);
        Economy::AdManager::Instance()->PlayRewardedVideo("LeaderboardEntry", "LeaderboardEntry", 1,
                                                          RewardedAdType::Leaderboard, [self] {
                                                              if (self)
                                                                  self->StartEvent(true, false);
                                                          });
        return;
    }
    const QList<Global::EventEntryCost> costs = _eventConfig->EventEntryCosts.value_or(QList<Global::EventEntryCost>());
    // An entry recorded as paid is not charged a second time; the match starts at once.
    if (costs.isEmpty() || PaidEntries::Paid(_eventConfig->EventID())) {
        _waitForCoin = _waitForGem = false;
        StartEvent(false, false);
        return;
    }
    // Only the cost in the pressed button's currency is picked up, so at most one of the two
    // amounts is set. A free entry matches neither, leaves both at zero and starts at the end of
    // this method.
    int coinCost = 0;
    int gemCost = 0;
    for (const Global::EventEntryCost& cost : costs) {
        if (entryType == EntryType::Tickets && cost.Currency == EventCurrencies::Ticket) {
            coinCost = cost.Amount;
            _waitForCoin = true;
        } else if (entryType == EntryType::Gems && cost.Currency == EventCurrencies::Gem) {
            gemCost = cost.Amount;
            _waitForGem = true;
        }
    }
    MoneyManager* money = MoneyManager::Instance();
    // The callbacks keep their own hold on the config instead of the slide, so they stay valid if
    // the slide goes first.
    const EventConfig config = _eventConfig;
    if (coinCost >= 1 && Tickets() >= coinCost) {
        money->PurchaseProduct(
            true, money->FindProduct("spend_one_coin"),
            [config, coinCost](const QString&, QQuickItem*) {
                AnalyticsInterface::OnPurchaseLeaderboardEntry(config, "Coin", coinCost);
            },
            {}, coinCost, false, "EventSlide", AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
        // The payment is recorded under the event's ID before the match is started, which is what
        // the Paid test above looks for on a later try.
        PaidEntries::Keep(config->EventID(), {Global::EventReward(EventCurrencies::Ticket, coinCost)});
        StartEvent(true, false);
    } else if (gemCost >= 1 && Gems() >= gemCost) {
        money->PurchaseProduct(
            true, money->FindProduct("spend_one_gem"),
            [config, gemCost](const QString&, QQuickItem*) {
                AnalyticsInterface::OnPurchaseLeaderboardEntry(config, "Gem", gemCost);
            },
            {}, gemCost, false, "EventSlide", AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
        PaidEntries::Keep(config->EventID(), {Global::EventReward(EventCurrencies::Gem, gemCost)});
        StartEvent(false, true);
    } else if (Gems() < gemCost) {
        // Too few gems: the press is undone and the shop is opened. A ticket entry cannot land
        // here, since its gem cost is zero.
        _hasClickedAndStarted = false;
        _waitForCoin = _waitForGem = false;
        PopupManager::Instance()->ShowShopPopup(false);
    } else if (coinCost >= 1) {
        // Too few tickets: nothing is taken and nothing starts, so the screen takes presses again.
        _hasClickedAndStarted = false;
        _waitForCoin = _waitForGem = false;
    }
    if (coinCost == 0 && gemCost == 0)
        StartEvent(false, false);
}

// The last step of every way in. The arguments say which payment has arrived and clear its wait
// flag; while either flag is still set nothing starts.
void EventSlide::StartEvent(bool fromCoin, bool fromGem)
{
    if (fromCoin)
        _waitForCoin = false;
    if (fromGem)
        _waitForGem = false;
    if (_waitForCoin || _waitForGem)
        return;
    _hasClickedAndStarted = true;
    // The match controller is told which screen the player came from, judged by the view that is
    // current now.
    const StartLocation location = Default::Model::getInstance().currentView() == Default::Model::View::events
                                       ? StartLocation::EventScreen
                                       : StartLocation::HomeScreen;
    if (MatchController* matches = _globalMatchController ? _globalMatchController.data() : MatchController::Existing())
        matches->EventClicked(location, StartState::Regular);
}

// The reference points into the event's config, so it must not be kept longer than the config; the
// fill methods take a copy.
const QList<Global::LeaderboardConfig>& EventSlide::Brackets() const
{
    // Static, so that a reference to it outlives the call when the event has no brackets or is of
    // another kind.
    static const QList<Global::LeaderboardConfig> none;
    const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(_eventConfig.get());
    return leaderboard && leaderboard->LeaderboardConfigs ? *leaderboard->LeaderboardConfigs : none;
}

int EventSlide::MaxPeople() const
{
    const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(_eventConfig.get());
    return leaderboard ? leaderboard->MaxPeopleInLeaderboard : 0;
}

// Gives the zero-based rows that a reward panel goes above; a row's place in this list is also the
// index of its panel. Brackets 1, 2 to 5 and 6 to 10 give rows 3 and 5: panels before the fourth
// and the sixth place.
QList<int> EventSlide::PanelRows() const
{
    // A bracket that starts on the podium and runs past it (2nd to 5th) pays the places below the podium too: they
    // get a panel of their own before the fourth row, as no podium row shows them.
    QList<int> rows;
    for (const Global::LeaderboardConfig& bracket : Brackets())
        if (bracket.PayoutBestPosition > 3)
            rows.append(bracket.PayoutBestPosition - 1);
        else if (bracket.PayoutWorstPosition > 3 && !rows.contains(3))
            rows.append(3);
    // Sorted so that panels are used from the top down whatever the order of the brackets in the
    // config.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Finds the bracket to show above a row, or nothing when no bracket covers its place.
std::optional<Global::LeaderboardConfig> EventSlide::PanelBracket(int row) const
{
    const Global::LeaderboardConfig* bracket = EventUtil::GetLeaderboardConfigForPosition(row + 1, Brackets());
    if (!bracket)
        return std::nullopt;
    // Works on a copy, as the config's bracket must keep its range. For row 3 and a bracket of 2
    // to 5, the best place becomes 4, so the panel speaks of 4 to 5 and leaves the podium out.
    Global::LeaderboardConfig shown = *bracket;
    shown.PayoutBestPosition = std::max(shown.PayoutBestPosition, row + 1);
    return shown;
}

// Qt's stackBefore works between siblings, so items with different parents are left where they
// are, as is an item asked to go before itself.
void EventSlide::PlaceBefore(QQuickItem* item, QQuickItem* before)
{
    if (item && before && item != before && item->parentItem() == before->parentItem())
        item->stackBefore(before);
}

// Fills the board for leaderboard events and does nothing for other kinds. The room decides
// between the real board and the layout without players.
void EventSlide::InitLeaderboard()
{
    Log::Info("Init leaderboard");
    if (!_eventConfig || _eventConfig->EventGameType != EventGameType::Leaderboard)
        return;
    LeaderboardManager* leaderboards = LeaderboardManager::Instance();
    leaderboards->GetAllLeaderboards({});
    Log::Info("Try get room from id: {0}", _eventID);
    if (leaderboards->GetRoomFromID(_eventID)) {
        Log::Info("got room from id");
        DisplayLeaderboard();
    } else {
        DisplayNoLeaderboard();
    }
    // A completed event gets no refreshes. The flag records the subscription, so that OnDestroy
    // undoes just what was done here.
    if (!_complete)
        if (MvBackend* backend = MvBackend::getInstance()) {
            backend->OnRefresh.Subscribe(this, &EventSlide::Refresh);
            _boundRefresh = true;
        }
}

// The first fill of the board, which may scroll to the player's own row.
void EventSlide::DisplayLeaderboard()
{
    if (!IsActive())
        return;
    const auto room = LeaderboardManager::Instance()->GetRoomFromID(_eventID);
    if (!room) {
        Log::Info("Room is null");
        return;
    }
    Log::Info("Got room to display players");
    const QList<LeaderboardParticipant> players = OrderedByScore(*room);
    const qint64 self = LeaderboardSelfId();
    const auto own = std::find_if(players.begin(), players.end(), [self](const auto& player) {
        return player.RoomParticipant && player.RoomParticipant->UserId() == self;
    });
    // The first three places need no scrolling: index 2 stays, index 3 scrolls. A player who is
    // not in the list also gives true, but then the fill finds no own row and does not scroll.
    const bool scroll = own == players.end() || std::distance(players.begin(), own) > 2;
    StartRoutine(PopulateLeaderboard(players, scroll));
}

// Fills the board again with new scores. It never scrolls, so an update does not pull the list
// away from where the player has moved it.
void EventSlide::Refresh()
{
    if (!IsActive() || !_eventConfig || _eventConfig->EventGameType != EventGameType::Leaderboard)
        return;
    const auto room = LeaderboardManager::Instance()->GetRoomFromID(_eventID);
    if (!room)
        return;
    StartRoutine(PopulateLeaderboard(OrderedByScore(*room), false));
}

// Fills one row per frame. The players are passed by value because the routine outlives its
// caller's list, and the rows are held by guarded pointers because items may go between frames.
Routine EventSlide::PopulateLeaderboard(QList<LeaderboardParticipant> players, bool updateScrollPos)
{
    // The spinner is for the first fill; later ones rewrite the rows in place.
    if (!_leaderboardPopulated)
        Show(_loadingSpinner, true);
    Show(_noLeaderboardObject, false);
    const QList<Global::LeaderboardConfig> brackets = Brackets();
    Log::Info("LeaderboardSlide ShowScores slotInfoList.Count: " + QString::number(players.size()));
    const QList<int> panelRows = PanelRows();
    const qint64 self = LeaderboardSelfId();
    const int maxPeople = MaxPeople();
    QPointer<QQuickItem> own;
    for (int i = 0; i < maxPeople; ++i) {
        co_await NextFrame();
        QPointer<LeaderboardItem> row;
        if (i < 3)
            row = _preSpawnedLeaderboardPodiumItems.value(i);
        else
            row = _preSpawnedLeaderboardItems.value(i - 3);
        // The panel is handled before the test for a missing row, so it is still shown and
        // configured when the template has no row for this place.
        const qsizetype k = panelRows.indexOf(i);
        if (k >= 0 && k < _preSpawnedRewardPanelItems.size() && _preSpawnedRewardPanelItems[k]) {
            PlaceBefore(_preSpawnedRewardPanelItems[k], row);
            _preSpawnedRewardPanelItems[k]->setVisible(true);
            const auto bracket = PanelBracket(i);
            _preSpawnedRewardPanelItems[k]->Configure(bracket ? &*bracket : nullptr);
        }
        if (!row)
            continue;
        const bool hasPlayer = i < players.size();
        const bool isMe = hasPlayer && players[i].RoomParticipant && players[i].RoomParticipant->UserId() == self;
        if (i < 3) {
            // The cast is sound because places below 3 come from the podium list alone.
            auto* podium = static_cast<LeaderboardPodiumItem*>(row.data());
            const auto rewards = EventUtil::GetLeaderboardRewardForPosition(i + 1, brackets);
            if (hasPlayer) {
                podium->ShowScore(i + 1, QString::number(players[i].State.Score), isMe,
                                  LocalProfileManager::GetDisplayUserFromEventRoomParticipant(players[i]), true);
                podium->Configure(i, rewards, true);
            } else {
                // A podium place without a player still shows its reward.
                podium->Configure(i, rewards, false);
            }
        } else if (hasPlayer) {
            row->ShowScore(i + 1, QString::number(players[i].State.Score), isMe,
                           LocalProfileManager::GetDisplayUserFromEventRoomParticipant(players[i]), true);
        } else {
            // Places beyond the players keep their number alone: with 12 players and room for 20,
            // rows 13 to 20 go this way.
            row->UpdatePosition(i + 1, false);
        }
        if (isMe)
            own = row.data();
    }
    // The podium rows count towards the room's size: 20 people less 3 podium rows leaves 17 plain
    // rows, and any beyond that are hidden and dropped from the list. A second run then finds
    // nothing more to drop.
    const int keep = std::max(0, maxPeople - int(_preSpawnedLeaderboardPodiumItems.size()));
    while (_preSpawnedLeaderboardItems.size() > keep) {
        // The rows come from the template's repeater, which owns them: an extra one is hidden, not destroyed.
        QPointer<LeaderboardItem> extra = _preSpawnedLeaderboardItems.takeLast();
        if (extra)
            extra->setVisible(false);
    }
    // Panels of brackets that start past the last row stay hidden.
    co_await NextFrame();
    // The scroll routine waits a frame of its own, so it moves the list after the content has been
    // made visible below.
    if (updateScrollPos && own)
        StartRoutine(UpdateScrollPos(own));
    Show(_loadingSpinner, false);
    Show(_noLeaderboardObject, false);
    Show(_contentHolder, true);
    _leaderboardPopulated = true;
}

// The layout for an event the player has no room in: the podium rewards and the bracket panels,
// without scores. It uses the second set of rows and panels, and runs in one go, without waiting
// for frames.
void EventSlide::DisplayNoLeaderboard()
{
    const QList<Global::LeaderboardConfig> brackets = Brackets();
    const QList<int> panelRows = PanelRows();
    for (int p = 0; p < MaxPeople(); ++p) {
        const qsizetype k = panelRows.indexOf(p);
        if (k >= 0 && k < _noLeaderboardRewardPanelItems.size() && _noLeaderboardRewardPanelItems[k]) {
            _noLeaderboardRewardPanelItems[k]->setVisible(true);
            const auto bracket = PanelBracket(p);
            _noLeaderboardRewardPanelItems[k]->Configure(bracket ? &*bracket : nullptr);
        }
        if (p <= 2 && p < _noLeaderboardPodiumItems.size() && _noLeaderboardPodiumItems[p])
            _noLeaderboardPodiumItems[p]->Configure(p, EventUtil::GetLeaderboardRewardForPosition(p + 1, brackets),
                                                    false);
    }
    const int keep = std::max(0, MaxPeople() - int(_preSpawnedLeaderboardPodiumItems.size()));
    while (_preSpawnedLeaderboardItems.size() > keep) {
        // The rows come from the template's repeater, which owns them: an extra one is hidden, not destroyed.
        QPointer<LeaderboardItem> extra = _preSpawnedLeaderboardItems.takeLast();
        if (extra)
            extra->setVisible(false);
    }
    Show(_noLeaderboardObject, true);
    Show(_loadingSpinner, false);
}

Routine EventSlide::UpdateScrollPos(QPointer<QQuickItem> objToScrollTo)
{
    co_await NextFrame();
    Leaderboard::ScrollTo(_leaderboardScrollRect, objToScrollTo);
}

// Restarts the countdown that OnDisable stopped. The running test keeps a countdown begun by Init
// from getting a twin, and an ended or completed event gets none.
void EventSlide::OnEnable()
{
    if (_initialised && !_complete && _eventConfig && !_countdown.IsRunning())
        _countdown = StartRoutine(UpdateTime());
}

// Stops the countdown and also any fill or scroll still in progress.
void EventSlide::OnDisable()
{
    StopAllRoutines();
}

// The backend is looked up again here, since it may be gone before the slide is.
void EventSlide::OnDestroy()
{
    if (_boundRefresh)
        if (MvBackend* backend = MvBackend::getInstance())
            backend->OnRefresh.Unsubscribe(this);
}
