/*
 * Turns the state of the current match or timed event into key-value parameters and sends them as
 * named events to two receivers, the backend's custom-event log and the analytics service. A
 * caller fills an AnalyticsData through one of the context builders, which share the helpers of
 * the unnamed namespace, and passes it to LogEvent, which ends in Send. Send first lets the
 * subscribed hooks write tracking variables, then merges the event's parameters beneath them. The
 * builders read the global model, the current room and the leaderboard state at the moment of the
 * call, so they must run while that state still describes the match or event being reported.
 */
#include "analytics/AnalyticsInterface.h"

#include "analytics/AnalyticsRules.h"
#include "analytics/AnalyticsSources.h"
#include "backend/Corvane.h"
#include "backend/EventMethods.h"
#include "connector/wire/TrackVars.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "multiplayer/adapter/MvRoom.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"

#include <QUuid>

using namespace AnalyticsSources;
using ServiceWrappers::AnalyticsServiceWrapper;
using ServiceWrappers::ParameterWrapper;

AnalyticsInterface::AnalyticsInterface()
{
    // The event always has a handler, so raising it is never a special case.
    _onPreprocessTrackVars.Subscribe(Owner::Process(), [](const std::reference_wrapper<TrackVars>&) {});
}

Subscription AnalyticsInterface::AddPreprocessTrackVars(Owner owner, ActionRef handler)
{
    // The event carries a reference_wrapper, so the lambda unwraps it and the handler works on the
    // very TrackVars that Send later gives to the backend. What a handler adds there is sent
    // without any copying back.
    return _onPreprocessTrackVars.Subscribe(
        owner, [handler = std::move(handler)](const std::reference_wrapper<TrackVars>& vars) { handler(vars.get()); });
}

void AnalyticsInterface::LogEvent(const QString& name)
{
    Send(name, nullptr);
}

void AnalyticsInterface::LogEvent(const QString& name, const AnalyticsData& eventData)
{
    Send(name, &eventData);
}

// Builds two forms of the same event: text variables in `trackVars` for the backend, and typed
// parameters for the analytics service. The hooks run first, so what they set is already in place
// when the parameters are merged.
void AnalyticsInterface::Send(const QString& name, const AnalyticsData* eventData)
{
    try {
        // A fresh set for each event, so variables that a hook adds for one event do not leak into
        // the next.
        TrackVars trackVars;
        // Without an instance there are no hooks to run, but the event still goes out with its own
        // parameters.
        if (AnalyticsInterface* self = Instance())
            self->_onPreprocessTrackVars.Raise(std::ref(trackVars));

        // A missing backend and a backend without EventMethods both end as a null `events`, so the
        // rest of the method tests that one pointer.
        Corvane* backend = Corvane::Existing();
        EventMethods* events = backend ? backend->Get<EventMethods>() : nullptr;
        if (!eventData) {
            if (events) {
                events->LogCustomEvent(name, trackVars);
                AnalyticsServiceWrapper::LogEvent(name, QString(""), QString(""));
            }
            return;
        }

        QList<ParameterWrapper> parameters;
        parameters.reserve(eventData->size());
        // If a hook has set a key to "7" and the event carries 8 under the same key, the backend
        // gets "7" while the analytics service gets 8, because hook variables are never copied
        // into `parameters`.
        for (const auto& [key, value] : *eventData) {
            // The hook's variables come first and keep their values.
            if (!trackVars.BackingMap().contains(key))
                trackVars.Add(key, value.Text());
            // The backend copy takes the text form of every kind. For the service a double stays a
            // number, while a bool is written as the word "true" or "false".
            switch (value.GetKind()) {
            case AnalyticsValue::Kind::Bool:
                parameters.append(ParameterWrapper(key, QString(value.Bool() ? "true" : "false")));
                break;
            case AnalyticsValue::Kind::Double:
                parameters.append(ParameterWrapper(key, value.Double()));
                break;
            case AnalyticsValue::Kind::Text:
                parameters.append(ParameterWrapper(key, value.Text()));
                break;
            }
        }
        // Stops both receivers, not just the backend: without `events` the service call below is
        // skipped as well.
        if (!events)
            return;
        events->LogCustomEvent(name, trackVars);
        // Cuts from the end, so the order in which keys were added decides which ones the service
        // loses. A shorter list passes through whole. The backend was given the full set one line
        // earlier.
        AnalyticsServiceWrapper::LogEvent(name, parameters.mid(0, AnalyticsService::MaxParameters));
    } catch (const std::exception& failure) {
        // A std::exception from a hook, the backend or the wrapper ends here, so the caller
        // carries on. If the wrapper is the one that throws, the backend call has already been
        // made.
        Faults::Report(Format("The analytics event {0} was not sent: {1}", name, QString::fromUtf8(failure.what())));
    }
}

QString AnalyticsInterface::GetNewLinkID()
{
    // Id128 leaves out the braces and hyphens that toString writes by default.
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString AnalyticsInterface::GetAvailableLanguageString(DictionaryCode language)
{
    // The table fixes the order of the output, whatever the order of the flags: a value with pt
    // and en set gives "EN,PT". A language without a row here does not show up in the result, so a
    // new one needs an entry. Note that sv is reported as "SE". The list is built once, on the
    // first call.
    static const QList<std::pair<DictionaryCode, QString>> order = {
        {DictionaryCode::en, "EN"}, {DictionaryCode::de, "DE"}, {DictionaryCode::es, "ES"}, {DictionaryCode::fr, "FR"},
        {DictionaryCode::it, "IT"}, {DictionaryCode::sv, "SE"}, {DictionaryCode::no, "NO"}, {DictionaryCode::nl, "NL"},
        {DictionaryCode::da, "DA"}, {DictionaryCode::pt, "PT"}};
    QStringList codes;
    for (const auto& [flag, code] : order)
        if (HasLanguage(language, flag))
            codes.append(code);
    return codes.join(',');
}

namespace {

// Converts the named length to seconds, for example 6 * 3600 = 21600 for SixHour. Monthly is the
// one case that is not constant: it multiplies a day count worked out from the current UTC time. A
// length without a case here reports 0.
int EventLengthInSeconds(EventLength length)
{
    switch (length) {
    case EventLength::Daily:
        return 86400;
    case EventLength::SixHour:
        return 21600;
    case EventLength::Weekly:
        return 604800;
    case EventLength::Monthly:
        return 86400 * EventUtil::GetDaysInMonths(1, Clock::UtcNow());
    case EventLength::Test:
        return 900;
    case EventLength::Hourly:
        return 3600;
    case EventLength::HalfDay:
        return 43200;
    case EventLength::TwoDays:
        return 172800;
    default:
        return 0;
    }
}

/// The length of one occurrence; none for a mode without dates.
std::optional<TimeSpan> Duration(const EventConfigurationBase& config)
{
    // Both dates are needed. The result is a length, not a position in time: AddScheduledTimes
    // adds it to the start of an occurrence, and AddEventData subtracts it from an end.
    const auto start = config.StartDate();
    const auto end = config.EndDate();
    if (!start || !end)
        return std::nullopt;
    return *end - *start;
}

// Decides by a case-sensitive substring, not by looking at the dates. A name containing "PvpEvent"
// also contains "Event", so such an event gets no start or end time.
bool HasDates(const QString& eventName)
{
    return !eventName.contains("Standard") && !eventName.contains("Event");
}

/// The running (or, with `eventOver`, the last) occurrence from the configuration's schedule.
void AddScheduledTimes(AnalyticsData& data, const EventConfigurationBase& config, bool eventOver)
{
    // The schedule is asked for a start only when the configuration has a duration, since without
    // one no end could be worked out.
    const auto duration = Duration(config);
    int repeatAmount = 1;
    const std::optional<DateTime> start =
        duration ? std::optional(config.GetStartTime(eventOver, repeatAmount)) : std::nullopt;
    // A default-constructed DateTime counts as no occurrence. Both keys are added even then, from
    // an empty optional, so they appear as a pair. With a start at second 1000 and a length of
    // 3600 seconds, the end is reported as 4600.
    const bool known = start && *start != DateTime();
    data.Add("EventStartTime", SecondsSince1970(known ? start : std::nullopt))
        .Add("EventEndTime", SecondsSince1970(known ? std::optional(*start + *duration) : std::nullopt));
}

void AddEntryCosts(AnalyticsData& data, const EventConfigurationBase& config)
{
    // Numbers just the costs that are paid in a currency. For a level requirement of 5, then 10
    // gems, then 2 tickets, the result is LevelRequired 5, the gems under suffix 0 and the tickets
    // under suffix 1. Without the `continue`, the numbering would have a gap.
    int n = 0;
    for (const Global::EventEntryCost& cost : config.EventEntryCosts.value_or(QList<Global::EventEntryCost>())) {
        if (cost.Currency == Global::EventCurrencies::LevelRequirement) {
            data.Add("LevelRequired", cost.Amount);
            continue;
        }
        data.Add("EntryCostCurrency" + QString::number(n), cost.Currency)
            .Add("EntryCostAmount" + QString::number(n), cost.Amount);
        ++n;
    }
}

/// The squares of the row, or 0 for a row the board does not have.
int RowLength(const QList<BoardRow>& rows, int row)
{
    return row >= 0 && row < rows.size() ? rows[row].Length() : 0;
}

bool Played(const RoundData& round)
{
    // A round needs both a row and a word to count. Callers still report the rounds that fail this
    // test, with length 0, so that positions keep matching round indexes.
    return round.Row >= 0 && !round.Word.isEmpty();
}

void AddLeaderboardRoom(AnalyticsData& data, const EventConfigurationBase& config, bool eventOver)
{
    // With no leaderboard for this configuration, neither key is added, rather than both with
    // empty values.
    if (const auto room = GetLeaderboard(config, eventOver))
        data.Add("LeaderboardClientID", room->EventId).Add("LeaderboardServerID", room->RoomId);
}

void AddLeaderboardTail(AnalyticsData& data, const EventConfigurationBase& config, bool eventOver)
{
    // Both builders call this after adding LeaderboardPosition, so these keys come later and are
    // cut sooner at the service's parameter limit. Type and size need the derived configuration
    // and are left out when the cast fails.
    data.Add("LeaderboardTotalEntries", GetLeaderboardSize(config, eventOver))
        .Add("LeaderboardScore", GetMyScore(config, eventOver));
    if (const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(&config))
        data.Add("LeaderboardType", leaderboard->LeaderboardType)
            .Add("LeaderboardSize", leaderboard->MaxPeopleInLeaderboard);
}

template <class Rounds>
int RoundCount(const std::optional<Rounds>& rounds)
{
    // An absent list counts as 0 rounds, just like an empty one.
    return rounds ? int(rounds->size()) : 0;
}

// `round` is a zero-based index, while JourneyRound is reported from 1: index 2 of 5 rounds gives
// round 3 of 5. An index outside the list still reports its number and the total, but leaves out
// the keys that read the round's own configuration.
void AddJourneyRound(AnalyticsData& data, const JourneysEventConfiguration& journey, int round)
{
    const QList<Global::JourneysConfig> rounds = journey.RoundConfigurations.value_or(QList<Global::JourneysConfig>());
    const bool known = round >= 0 && round < rounds.size();
    if (known && journey.GamePlayType == GamePlayType::ScoreTarget)
        data.Add("ScoreTarget", rounds[round].ScoreTarget);
    if (known && journey.GamePlayType == GamePlayType::Instant)
        data.Add("MatchmakingVariance", float(rounds[round].MatchMakingVariance));
    data.Add("JourneyRound", round + 1)
        .Add("TotalJourneyRounds", int(rounds.size()))
        .Add("JourneyTheme", journey.Theme);
    if (known)
        data.Add("IsCheckpoint", rounds[round].IsCheckpoint);
}

QString GeneralText(float value)
{
    return ToText(value);
}

} // namespace

// Describes the match from the model's current match configuration, and its rounds and entry costs
// from `eventConfig`. Without either one, `data` comes back unchanged. The opponent, room and
// timer keys appear when the matching state exists, so a receiver can't count on them in each
// event.
AnalyticsData& AnalyticsInterface::AddGameData(AnalyticsData& data, const EventConfig& eventConfig, bool finishedGame,
                                               bool wonGame)
{
    Global::Model& model = Global::Model::getInstance();
    const auto match = model.currentMatchConfig();
    if (!match || !eventConfig)
        return data;
    const auto current = model.CurrentEventConfig();
    const auto report = model.currentMatchReport();
    // The tagline comes from the model's current event, not from the `eventConfig` argument, and
    // is empty when there is no current event.
    const QString tagline = current ? current->EventTagline : QString();

    data.Add("EventName", match->EventName()).Add("EventTagLine", tagline).Add("OpponentType", match->OpponentType());
    if (match->OpponentType() == OpponentType::Bot)
        data.Add("BotDifficulty", match->AIDifficulty());
    const auto room = CurrentRoom();
    // The opponent keys need a human match, a room and an opponent object in that room. RoomID
    // needs the first two, so it is reported even before an opponent has joined.
    if (match->OpponentType() == OpponentType::Human && room) {
        if (room->HasOpponent() && room->GetOpponent()) {
            const qint64 opponent = room->GetOpponent()->UserId();
            data.Add("OpponentUserID", opponent).Add("IsFriend", IsFriend(opponent));
        }
        data.Add("RoomID", room->Id());
    }
    if (room)
        data.Add("RecordedGameClassic", room->IsRecordedGame());
    data.Add("GameType", match->GameType());
    if (HasDates(match->EventName()))
        AddScheduledTimes(data, *eventConfig, false);
    if (match->EventName().contains("PvpEvent"))
        data.Add("PvpBoardName", tagline).Add("PVPBoardInt", EventUtil::GetAnalyticIntForPVPConfig(tagline));
    data.Add("AvailableLanguages", GetAvailableLanguageString(eventConfig->AvailableLanguages))
        .Add("DicarroBonus", match->DicaroBonus())
        .Add("IsTutorial", !QuietData()->CompletedGameTutorial)
        .Add("Amount of swaps", match->AmountOfSwaps());
    // Without a time limit both keys are left out, so a missing TimeLimit means unlimited rather
    // than 0.
    if (match->TimeLimitType() != TimeLimitTypes::None)
        data.Add("TimeLimitType", match->TimeLimitType()).Add("TimeLimit", match->TimeLimit());

    // After a won, finished game the completed count is taken to include the round just played, so
    // that count is the round's number. With 3 completed, a finished win reports round 3; a game
    // in progress or a loss reports round 4.
    const bool wonFinished = finishedGame && wonGame;
    const int completed = RoundsCompleted(eventConfig->EventID());
    // The chain tests the match's game type for leaderboard and ladder, but the configuration's
    // for journey and solo. If the two differ, the earlier test wins.
    if (match->GameType() == EventGameType::Leaderboard) {
        data.Add("EventLength", match->EventLength());
        AddLeaderboardRoom(data, *eventConfig, false);
        // A finished game is placed by the total score in its report, while otherwise the player's
        // current position is used. Without a report the current position serves in both cases.
        data.Add("LeaderboardPosition", finishedGame && report
                                            ? GetNewPosition(*eventConfig, report->TotalScore1, false)
                                            : GetMyPosition(*eventConfig, false));
        AddLeaderboardTail(data, *eventConfig, false);
    } else if (match->GameType() == EventGameType::Ladder) {
        const auto* showdown = dynamic_cast<const ShowdownEventConfiguration*>(eventConfig.get());
        data.Add("ShowdownRound", wonFinished ? completed : completed + 1)
            .Add("TotalShowdownRounds", showdown ? RoundCount(showdown->ShowdownConfigurations) : 0);
    } else if (eventConfig->EventGameType == EventGameType::Journey) {
        // AddJourneyRound wants a zero-based index, hence one less than in the showdown and solo
        // branches. With 3 completed, a finished win passes 2 and is shown as 3, otherwise 3 is
        // passed and shown as 4.
        if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(eventConfig.get()))
            AddJourneyRound(data, *journey, wonFinished ? completed - 1 : completed);
    } else if (eventConfig->EventGameType == EventGameType::Solo) {
        const auto* solo = dynamic_cast<const SoloEventConfiguration*>(eventConfig.get());
        data.Add("SoloRound", wonFinished ? completed : completed + 1)
            .Add("ScoreTarget", match->EventScoreTarget())
            .Add("TotalSoloRounds", solo ? RoundCount(solo->SoloConfigurations) : 0);
    }
    AddEntryCosts(data, *eventConfig);

    // One entry per round, each followed by a comma, including the last. A 4-letter word on a
    // 5-square row followed by an unplayed round gives "5,0," and "4,0,". Without a report both
    // keys are added as empty text.
    QString lengths, filled;
    for (const RoundData& round : report ? report->RoundData1 : QList<RoundData>()) {
        const bool played = Played(round);
        lengths += QString::number(played ? RowLength(match->BoardRows(), round.Row) : 0) + ",";
        filled += QString::number(played ? round.Word.size() : 0) + ",";
    }
    data.Add("WordLengths", lengths).Add("WordLengthsFilled", filled);
    data.Add("EventLengthInSeconds", EventLengthInSeconds(eventConfig->EventLength));
    if (const auto leaderboard = GetLeaderboard(*eventConfig, false))
        data.Add("LeaderboardRoomID", leaderboard->RoomId);
    data.Add("IsSwapReset", eventConfig->SwapType == SwapTypes::Round);
    if (report)
        data.Add("TimerValue", GeneralText(report->TimeRemaining))
            .Add("TimePassed", GeneralText(report->CumulativeMatchTime))
            .Add("TimePassedThisTime", GeneralText(report->MatchTime));
    return data.Add("PlayerLevel", PlayerLevel()).Add("PlayerLanguage", Texts::Language());
}

// Describes an event from its configuration, with no need for a match. A current match report, if
// there is one, adds word lengths and times. `eventOver` picks the last occurrence instead of the
// running one for the schedule and leaderboard lookups it is passed to.
AnalyticsData& AnalyticsInterface::AddEventData(AnalyticsData& data, const EventConfig& eventConfig, bool finishedGame,
                                                bool eventOver, const QString& eventID)
{
    if (!eventConfig)
        return data;
    const EventConfigurationBase& config = *eventConfig;
    const auto report = Global::Model::getInstance().currentMatchReport();

    data.Add("EventName", config.EventName)
        .Add("EventTagLine", config.EventTagline)
        .Add("OpponentType", config.OpponentType)
        .Add("GameType", config.EventGameType);
    if (HasDates(config.EventName)) {
        if (eventID.isEmpty()) {
            AddScheduledTimes(data, config, eventOver);
        } else {
            // A given ID names one occurrence, so the schedule is not consulted. The end date is
            // read from the ID and the start is found by going back one duration: an end at second
            // 90000 with a length of 86400 gives a start at 3600.
            const auto duration = Duration(config);
            const auto end = EventUtil::ParseEventDate(EventUtil::GetEndDateFromEventID(eventID));
            const bool known = duration && end;
            data.Add("EventStartTime", SecondsSince1970(known ? std::optional(*end - *duration) : std::nullopt))
                .Add("EventEndTime", SecondsSince1970(known ? end : std::nullopt));
        }
    }
    data.Add("AvailableLanguages", GetAvailableLanguageString(config.AvailableLanguages))
        .Add("DicarroBonus", config.DicaroBonusScore)
        .Add("IsTutorial", !QuietData()->CompletedGameTutorial)
        .Add("Amount of swaps", config.AmountOfSwaps);
    if (config.TimeLimitType != TimeLimitTypes::None)
        data.Add("TimeLimitType", config.TimeLimitType).Add("TimeLimit", config.TimeInSeconds);

    const int completed = RoundsCompleted(eventID.isEmpty() ? config.EventID() : eventID);
    // Gives a zero-based index inside the list. With 5 completed of 5, both states give 4:
    // finished is 5 - 1, and unfinished 5 is clamped. With 0 completed and finished, -1 becomes 0.
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp requires the
    // lower bound not to exceed the upper.
    const auto clampedRound = [&](int rounds) {
        return std::clamp(finishedGame ? completed - 1 : completed, 0, std::max(0, rounds - 1));
    };
    switch (config.EventGameType) {
    case EventGameType::Leaderboard:
        data.Add("EventLength", config.EventLength);
        AddLeaderboardRoom(data, config, eventOver);
        data.Add("LeaderboardPosition", GetMyPosition(config, eventOver));
        AddLeaderboardTail(data, config, eventOver);
        break;
    case EventGameType::Ladder: {
        const auto* showdown = dynamic_cast<const ShowdownEventConfiguration*>(&config);
        // This builder is not told who won, so `finishedGame` alone decides whether the completed
        // round or the next one is reported.
        data.Add("ShowdownRound", finishedGame ? completed : completed + 1)
            .Add("TotalShowdownRounds", showdown ? RoundCount(showdown->ShowdownConfigurations) : 0);
        break;
    }
    case EventGameType::Solo:
        if (const auto* solo = dynamic_cast<const SoloEventConfiguration*>(&config)) {
            const QList<Global::SoloConfig> rounds = solo->SoloConfigurations.value_or(QList<Global::SoloConfig>());
            const int round = clampedRound(int(rounds.size()));
            data.Add("SoloRound", round + 1);
            // Needed in spite of the clamp: for an empty list the index is 0, which is not a valid
            // element. SoloRound is then 1, TotalSoloRounds 0, and ScoreTarget is left out.
            if (round < rounds.size())
                data.Add("ScoreTarget", rounds[round].ScoreTarget);
            data.Add("TotalSoloRounds", int(rounds.size()));
        }
        break;
    case EventGameType::Journey:
        if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(&config))
            AddJourneyRound(data, *journey, clampedRound(RoundCount(journey->RoundConfigurations)));
        break;
    default:
        break;
    }
    AddEntryCosts(data, config);

    if (report) {
        QList<BoardRow> rows = config.BoardRows.value_or(QList<BoardRow>());
        // A configuration without a board is measured against five rows of 3 to 7 squares, so a
        // word on row 2 reports a WordLength of 5.
        if (rows.isEmpty())
            for (int length = 3; length <= 7; ++length)
                rows.append(BoardRow{QList<TileType>(length, TileType())});
        // Each round gets its own numbered pair of keys, such as WordLength0 and
        // WordLengthFilled0, where AddGameData packs all rounds into two lists. More rounds
        // therefore mean more parameters, which push later keys towards the service's limit.
        for (int i = 0; i < report->RoundData1.size(); ++i) {
            const RoundData& round = report->RoundData1[i];
            const bool played = Played(round);
            data.Add("WordLength" + QString::number(i), played ? RowLength(rows, round.Row) : 0)
                .Add("WordLengthFilled" + QString::number(i), played ? int(round.Word.size()) : 0);
        }
        data.Add("TimePassed", GeneralText(report->CumulativeMatchTime))
            .Add("TimePassedThisTime", GeneralText(report->MatchTime));
    }
    data.Add("EventLengthInSeconds", EventLengthInSeconds(config.EventLength));
    if (const auto leaderboard = GetLeaderboard(config, false))
        data.Add("LeaderboardRoomID", leaderboard->RoomId);
    const Global::ConnectionManager* connection = Global::ConnectionManager::getInstance();
    // The language goes under CurrentLanguage here but under PlayerLanguage in AddGameData, so
    // anything reading both kinds of event has to know both keys. Without a connection manager,
    // IsOnline is false.
    return data.Add("IsSwapReset", config.SwapType == SwapTypes::Round)
        .Add("PlayerLevel", PlayerLevel())
        .Add("CurrentLanguage", Texts::Language())
        .Add("IsOnline", connection && connection->Connected())
        .Add("TileEquipped", UserStateUtil::PublicData()->CurrentTileback);
}

AnalyticsData& AnalyticsInterface::GetEventAndAddGameData(AnalyticsData& data, bool finishedGame, bool eventFinished,
                                                          bool wonGame)
{
    // The completed-leaderboard popup comes first and is described as finished and over, whatever
    // flags the caller passed.
    if (const EventConfig popup = LeaderboardCompletePopupConfig())
        return AddEventData(data, popup, true, true, "");
    // A shown slide ends the search even when it has no configuration: `data` is then returned as
    // it is, and the current event is not used instead.
    if (SlideShown()) {
        const EventConfig slide = EventSlideConfig();
        return slide ? AddEventData(data, slide, finishedGame, eventFinished, "") : data;
    }
    Global::Model& model = Global::Model::getInstance();
    const EventConfig current = model.CurrentEventConfig();
    if (!current)
        return data;
    // A match configuration alone is not enough. Until the match screen has loaded, the event is
    // described instead, and `wonGame` is then ignored.
    if (model.currentMatchConfig() && MatchScreenLoaded())
        return AddGameData(data, current, finishedGame, wonGame);
    return AddEventData(data, current, finishedGame, eventFinished, "");
}

void AnalyticsInterface::OnPageOpened(const QString& page)
{
    LogEvent(page + "Opened", AnalyticsData().Add("PlayerLevel", PlayerLevel()));
}

void AnalyticsInterface::OnTabOpened(const QString& tab)
{
    LogEvent(tab + "TabOpened", AnalyticsData().Add("PlayerLevel", PlayerLevel()));
}

namespace AnalyticsRules {

// A match counts as ended at just two locations, compared exactly, and with a report that is
// neither incomplete nor declined. In every other case the result is a default MatchEnd. Otherwise
// the first value is true and the second tells whether the logged-in user is the winner.
MatchEnd MatchEndRule(const QString& location)
{
    if (location != "MatchComplete" && location != "MatchOutro")
        return {};
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (!report || report->CompletionType == CompletionType::incomplete ||
        report->CompletionType == CompletionType::declined)
        return {};
    return {true, report->WinnerId == LoggedInUserId()};
}

// Adds up several rewards of one currency and skips currencies without a case. All four keys are
// added even at 0: rewards of 5 gems, 10 gems and 20 XP give GemsRewarded 15, XPRewarded 20, and 0
// for dust and tickets.
void AddRewardSums(AnalyticsData& data, const QList<Global::EventReward>& rewards)
{
    qint64 dust = 0, gems = 0, tickets = 0, xp = 0;
    for (const Global::EventReward& reward : rewards) {
        switch (reward.Currency) {
        case Global::EventCurrencies::CraftingDust:
            dust += reward.Amount;
            break;
        case Global::EventCurrencies::Gem:
            gems += reward.Amount;
            break;
        case Global::EventCurrencies::Ticket:
            tickets += reward.Amount;
            break;
        case Global::EventCurrencies::XP:
            xp += reward.Amount;
            break;
        default:
            break;
        }
    }
    data.Add("DustRewarded", dust).Add("GemsRewarded", gems).Add("TicketsRewarded", tickets).Add("XPRewarded", xp);
}

} // namespace AnalyticsRules
