/*
 * Runs the result screen of event rounds that are judged against a target score, and sells another
 * try after a miss. Initialize updates the player's data and then starts a timed sequence that
 * reveals score, rewards and buttons one after another. A tap on re-entry takes a separate path:
 * the tap filter, then the payment, then the match controller. The solo and journey classes supply
 * the prices of the current round and their own follow-up work, while the affordability and
 * payment rules are shared. The completed-round count of the current event ties these parts
 * together, since it selects both the round label and the price.
 */
#include "match/results/OutroScreenScoreTarget.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "match/results/OutroScreenMultiplayer.h"
#include "match/session/MatchController.h"
#include "match/session/PaidEntries.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"

QML_TYPE(OutroScreenSolo, "SoloOutroScript")
QML_TYPE(OutroScreenJourney, "JourneyOutroScript")

using Global::EventCurrencies;
using Global::EventEntryCost;

namespace {

// Asked of the model again on each call, and possibly null. The dynamic_casts below turn null into
// null, so their single test covers both no event and an event of another kind.
EventConfig CurrentEvent()
{
    return Global::Model::getInstance().CurrentEventConfig();
}

} // namespace

OutroScreenScoreTarget::OutroScreenScoreTarget(QQuickItem* parent) : OutroScreenBase(parent) {}

void OutroScreenScoreTarget::Initialize(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // The data must not be null from here on. The stats are updated before the sequence starts
    // because the round label relies on the new count, and the rewards are handed over before the
    // first wait, so that does not depend on the player staying through the animation.
    OutroScreenBase::Initialize(data);
    // Every round played to its end counts, reached or missed.
    if (!_playerResignedOrTimedOut)
        data->EventMatchesWon += 1;
    UpdateStats(data);
    HandOverRewards(data);
    StartRoutine(OutroSequence(data));
}

// The count doubles as the zero-based index of the next round: with 2 rounds completed, index 2 is
// the third round. Without an event, data or an entry for the event the result is 0, which is the
// first round.
int OutroScreenScoreTarget::CompletedRounds() const
{
    const auto event = CurrentEvent();
    if (!event || !_data)
        return 0;
    return _data->EventCompletionAmounts.value(event->EventID(), 0);
}

Routine OutroScreenScoreTarget::OutroSequence(std::shared_ptr<MvPrivateUserStateData> data)
{
    Show(_winLoseRootObject);
    Show(_homeButton, false);
    Show(_reviewGameButton, false);
    Show(_reachedScoreTargetObject, false);
    Show(_missedScoreTargetObject, false);
    // Equality counts as reached: with a target of 300, a score of 300 passes and 299 misses. Only
    // a missed solo round sets up the re-entry button here; in every other case it is hidden.
    const int target = _matchConfig->EventScoreTarget();
    const bool missed = _playerScore < target;
    if (OwnGameType() == EventGameType::Solo && missed)
        ConfigureReEntry();
    else
        Show(_reEntryButton, false);

    const auto event = CurrentEvent();
    int round = 1;
    if (event && data->EventCompletionAmounts.contains(event->EventID())) {
        // The count already includes a round that was just reached. After two completed rounds,
        // reaching the third makes it 3 and the label says 3; missing it leaves 2, and 2 + 1 gives
        // 3 again. Without an entry the label stays at round 1.
        const int completed = data->EventCompletionAmounts.value(event->EventID());
        round = missed ? completed + 1 : completed;
    }
    const QString label = Translate("solo_current_round", round);
    for (QQuickItem* text : _roundNumberText)
        SetText(text, label);

    SetText(_playerNameText, Translate("your_score"));
    SetText(_xpEarnedText, "");
    SetText(_playerScoreText, "0");
    SetText(_scoreTargetText, "0");
    // For another game type the target text stays at the "0" set above, the title is left alone
    // and the permission count does not grow.
    if (_matchConfig->GameType() == OwnGameType()) {
        SetText(_scoreTargetTitleText, Translate("solo_score_target"));
        SetText(_scoreTargetText, QString::number(target));
        if (Global::Controller* controller = Global::Controller::getInstance())
            controller->IncrementEventPermissionAskCount();
    }

    PlayClip(missed ? _loseAnimClip : _winAnimClip);
    co_await Seconds(_wonAndScoreDelay);
    Show(_scoresRootObject);
    co_await Seconds(_scoreActiveAndScoreAnimDelay);

    if (_playerScore > 0 || _opponentScore > 0)
        PlayCounterSound();
    // The tween outlives this stretch of the coroutine, so its callback holds QPointers and tests
    // them: an item destroyed during the count is skipped.
    QPointer<QQuickItem> scoreText = _playerScoreText;
    QPointer<QQuickItem> reached = _reachedScoreTargetObject;
    const int final = _playerScore;
    // The reached mark appears while the number is still counting: with a target of 300 and a
    // score of 400 it shows as soon as the value gets to 300. With a score of 200 that never
    // happens, and the completion handler shows the missed mark instead.
    Tween::Value(this, 0, final, 0.5, [scoreText, reached, target](double value) {
        if (scoreText)
            scoreText->setProperty("text", QString::number(value, 'f', 0));
        if (reached && value >= target)
            reached->setVisible(true);
    }).OnComplete([this, final, target] {
        // With the bonus neither mark may show.
        if (!_playerHasDicaro && final < target)
            Show(_missedScoreTargetObject);
    });
    // Counted from the start of the tween, not from its end. A delay under half a second brings up
    // the rewards while the score is still counting.
    co_await Seconds(_scoreAndShowXpDelay);

    Show(_rewardsObject);
    co_await Seconds(_showXpAndXpAnimDelay);
    // Has to come before the reward display is initialized, which reads _handedOverRewards.
    HandOverRewards(data);
    if (_matchRewards)
        _matchRewards->Initialize(_handedOverRewards, false, _playerResigned, _matchConfig->OpponentType(), _matchType);
    co_await Seconds(_xpAnimAndButtonsDelay);

    ShowButtonBar();
    // The home and review buttons, hidden at the start, return only after all the waits.
    Show(_homeButton);
    Show(_reviewGameButton);
    UserStateUtil::WriteToDiskAndServer(data);
}

// Returns the ticket price and the gem price, with 0 for a currency that is not offered or not
// affordable. With no tickets and 120 gems, costs of 1 ticket or 100 gems give {0, 100}. A balance
// equal to the price is enough. If several entries in one currency are affordable, the last in the
// list is used.
std::pair<int, int> OutroScreenScoreTarget::AffordablePrices(const QList<EventEntryCost>& costs)
{
    MoneyManager* money = MoneyManager::Instance();
    // Tickets are kept in the coin wallet and gems in the diamond wallet. A wallet that is not
    // there counts as empty.
    const qint64 tickets = money->CoinWalletData() ? money->CoinWalletData()->GetAmount() : 0;
    const qint64 gems = money->DiamondWalletData() ? money->DiamondWalletData()->GetAmount() : 0;
    int ticketPrice = 0, gemPrice = 0;
    for (const EventEntryCost& cost : costs) {
        if (cost.Currency == EventCurrencies::Ticket && cost.Amount <= tickets)
            ticketPrice = cost.Amount;
        else if (cost.Currency == EventCurrencies::Gem && cost.Amount <= gems)
            gemPrice = cost.Amount;
    }
    return {ticketPrice, gemPrice};
}

// Offers one currency only, and tickets win when both are affordable. The icon of the other
// currency must be hidden, because ReEntryPrice decides by visibility which text to read.
void OutroScreenScoreTarget::ConfigureReEntry()
{
    const auto costs = ReEntryCosts();
    if (!costs) {
        Log::Info("Disable re entry");
        Show(_reEntryButton, false);
        return;
    }
    const auto [tickets, gems] = AffordablePrices(*costs);
    if (tickets > 0) {
        Show(_reEntryButton);
        Show(_reEntryTickets);
        Show(_reEntryGems, false);
        SetText(_reEntryTicketCost, QString::number(tickets));
        Log::Info("Enable re entry");
    } else if (gems > 0) {
        Show(_reEntryButton);
        Show(_reEntryTickets, false);
        Show(_reEntryGems);
        SetText(_reEntryGemsCost, QString::number(gems));
        Log::Info("Enable reentry");
    } else {
        Log::Info("Disable re-entry");
        Show(_reEntryButton, false);
    }
}

// Tests and records in one step, so call it once per tap. A refused tap does not extend the pause:
// of taps at 10.0, 10.3 and 10.6 seconds, the first and the third are accepted.
bool OutroScreenScoreTarget::TapAccepted()
{
    // A button that spends gems ignores further taps for half a second of real time.
    if (Clock::RealTime() - _lastPurchaseTap < 0.5)
        return false;
    _lastPurchaseTap = Clock::RealTime();
    return true;
}

// Returns the currency name and the amount spent, or nothing when no payment was made. The callers
// use this to report real purchases only.
std::optional<std::pair<QString, int>> OutroScreenScoreTarget::PayReEntry(const QString& source)
{
    const auto costs = ReEntryCosts();
    const auto event = CurrentEvent();
    // A second try paid already by one stopped before its first round is not paid again.
    if (!costs || !event || PaidEntries::Paid(event->EventID()))
        return std::nullopt;
    // Worked out again at the tap, since the balance may have changed after the button was drawn.
    // The order of preference must stay the same as in ConfigureReEntry, or the button would show
    // one currency and the payment take another.
    const auto [tickets, gems] = AffordablePrices(*costs);
    const int amount = tickets > 0 ? tickets : gems;
    if (amount <= 0)
        return std::nullopt;
    MoneyManager* money = MoneyManager::Instance();
    // The product stands for a single unit; the number of units is passed separately as the
    // amount.
    const auto product = money->FindProduct(tickets > 0 ? "spend_one_coin" : "spend_one_gem");
    money->PurchaseProduct(true, product, {}, {}, amount, false, source, AnalyticsInterface::GetNewLinkID(), nullptr,
                           std::nullopt);
    // Recorded under the event's id, the key that the check at the top looks up, so a further tap
    // for this entry does not pay twice.
    PaidEntries::Keep(event->EventID(),
                      {Global::EventReward(tickets > 0 ? EventCurrencies::Ticket : EventCurrencies::Gem, amount)});
    // These names are fallbacks for the report. When the product has prices, the currency of its
    // first price replaces them.
    QString currency = tickets > 0 ? "Coin" : "Diamond";
    if (product && !product->Prices().isEmpty())
        currency = EnumName(product->Prices().first()._currencyId);
    return std::pair<QString, int>{currency, amount};
}

// isVisible in Qt Quick takes the parents into account, so this is false while an enclosing item
// is hidden, even if the button itself was switched on.
bool OutroScreenScoreTarget::ReEntryShown() const
{
    return _reEntryButton && _reEntryButton->isVisible();
}

// Reads back the text on the button, so it gives the price as last drawn and not a new
// calculation. The string is empty when neither currency is visible.
QString OutroScreenScoreTarget::ReEntryPrice() const
{
    if (_reEntryTickets && _reEntryTickets->isVisible() && _reEntryTicketCost)
        return _reEntryTicketCost->property("text").toString();
    if (_reEntryGems && _reEntryGems->isVisible() && _reEntryGemsCost)
        return _reEntryGemsCost->property("text").toString();
    return {};
}

Routine OutroScreenScoreTarget::DisableButtonsTemporarily(float delay)
{
    // The flag is set before the wait and stays set afterwards. Of the buttons, only home is
    // hidden for the delay.
    _isInterstitialFailCatch = true;
    Show(_homeButton, false);
    co_await Seconds(delay);
    Show(_homeButton);
}

// The solo screen.

std::optional<QList<EventEntryCost>> OutroScreenSolo::ReEntryCosts() const
{
    const auto* solo = dynamic_cast<const SoloEventConfiguration*>(CurrentEvent().get());
    if (!solo || !solo->SoloConfigurations)
        return std::nullopt;
    // The round just missed: the count grows only when a round is reached.
    const int round = CompletedRounds();
    // The count equals the number of rounds once the event is finished: with 5 rounds and a count
    // of 5 there is no index 5, so no price is returned, the button stays hidden and nothing can
    // be charged.
    if (round < 0 || round >= solo->SoloConfigurations->size())
        return std::nullopt;
    return solo->SoloConfigurations->at(round).PurchaseReEntryCost;
}

bool OutroScreenSolo::HandleRewards(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // When the base reports false, the final box is not considered. After that the answer is true
    // whether or not a box is paid.
    if (!OutroScreenBase::HandleRewards(data, false))
        return false;
    const auto* solo = dynamic_cast<const SoloEventConfiguration*>(CurrentEvent().get());
    if (!solo || !solo->SoloConfigurations || !solo->EventRewards)
        return true;
    const QString id = solo->EventID();
    // The final box is due only once the count reaches the number of rounds: with 5 rounds, a
    // count of 4 pays nothing here.
    if (!data->EventCompletionAmounts.contains(id) ||
        data->EventCompletionAmounts.value(id) < solo->SoloConfigurations->size())
        return true;
    const QList<Global::EventReward>& rewards = *solo->EventRewards;
    // The event's single final box is paid here and nowhere else; any other final reward is the events' own.
    if (rewards.size() == 1 && rewards.first().Amount == 1 && Economy::RewardUtil::IsRewardLootboxType(rewards.first()))
        RewardManager::Instance()->AwardVariousDirect(rewards, "SoloComplete", AnalyticsInterface::GetNewLinkID(), data,
                                                      true);
    return true;
}

// The match controller is called even when PayReEntry returned nothing, as for an entry that was
// already paid. Only the purchase report depends on a payment.
void OutroScreenSolo::SoloRematchClicked()
{
    if (!TapAccepted())
        return;
    if (const auto paid = PayReEntry("SoloOutroScreen"))
        AnalyticsInterface::OnPurchaseSoloReEntry(CurrentEvent(), paid->first, paid->second);
    MatchController::Instance()->EventClicked(StartLocation::OutroScreen, StartState::Regular);
}

// The journey screen.

void OutroScreenJourney::Initialize(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // The shared part runs first, so the player's data is up to date before the notification is
    // scheduled and the events are refreshed.
    OutroScreenScoreTarget::Initialize(data);
    AttributionManager::PostEventToAttributionAndSocial("Played journey event");
    // Only the notification needs a journey configuration; the refresh below runs either way.
    if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(CurrentEvent().get()))
        ScheduleJourneyNotification(*journey);
    EventController::Instance()->RefreshEvents();
}

void OutroScreenJourney::ScheduleJourneyNotification(const JourneysEventConfiguration& journey)
{
    // Forwards to the multiplayer screen's static method, so both screens schedule the
    // notification by the same rules.
    OutroScreenMultiplayer::ScheduleJourneyNotification(journey);
}

std::optional<QList<EventEntryCost>> OutroScreenJourney::ReEntryCosts() const
{
    const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(CurrentEvent().get());
    if (!journey || !journey->RoundConfigurations)
        return std::nullopt;
    // The same indexing as on the solo screen, but into the journey's own rounds: after 3
    // completed rounds the price comes from index 3, the fourth round.
    const int round = CompletedRounds();
    if (round < 0 || round >= journey->RoundConfigurations->size())
        return std::nullopt;
    return journey->RoundConfigurations->at(round).ReEntryCost;
}

// Follows the same steps as the solo button, but reports a journey purchase and starts with
// StartState::Random where solo uses Regular.
void OutroScreenJourney::PurchaseReEntry()
{
    if (!TapAccepted())
        return;
    if (const auto paid = PayReEntry("JourneyOutroScreen"))
        AnalyticsInterface::OnPurchaseJourneyReEntry(CurrentEvent(), paid->first, paid->second);
    MatchController::Instance()->EventClicked(StartLocation::OutroScreen, StartState::Random);
}
