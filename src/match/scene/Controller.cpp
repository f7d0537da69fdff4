/*
 * Runs the match scene from its start until the game-over step takes over. Setup takes the
 * canvases and calls BeginNewMatch, which rebuilds the model from the stored report, and
 * TestInitialState then picks the first step: catching up on the opponent, a new round, the bot's
 * move, waiting or the end. From there the loop runs through BeginRound, TestReady and
 * TestDrawTiles, and RoundComplete passes the turn or starts the next round. The report holds what
 * is saved and the model what is in play, so the steps copy between them in a fixed order. Some
 * steps just return while the intro or the room is not ready, and a later call has to resume the
 * loop.
 */
#include "match/scene/Controller.h"

#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "foundation/ui/images/SpriteBlurrer.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/rules/BotUtil.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/TileUtil.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/card/PvPChestMeter.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"

#include <QQmlProperty>

#include <utility>

QML_TYPE(MatchMain::Controller, "MatchSceneController")

namespace MatchMain {

namespace {

SceneInstance<Controller> instance;

QColor ToColor(const DisplayColour& colour)
{
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

// A colour equal to a default-constructed one counts as not set, and SetupColours then leaves the
// item's own colour alone.
bool IsWhite(const DisplayColour& colour)
{
    return colour == DisplayColour();
}

} // namespace

Controller::Controller(QQuickItem* parent) : Node(parent)
{
    // Registered on construction but taken out again in OnDestroy, so getInstance stops finding
    // the scene when it is torn down rather than when the object is deleted.
    instance.Add(this);
}

Controller::~Controller() = default;

Controller* Controller::getInstance()
{
    return instance.Get();
}

// Shared accessors.

MatchConfiguration* Controller::Config()
{
    // The pointer is borrowed from the global model and can be null. Callers fetch it again for
    // each step instead of storing it, since the model may hold another match later.
    return Global::Model::getInstance().currentMatchConfig().get();
}

MatchReport* Controller::Report()
{
    return Global::Model::getInstance().currentMatchReport().get();
}

EventConfigurationBase* Controller::Mode()
{
    return Global::Model::getInstance().CurrentEventConfig().get();
}

std::shared_ptr<MvRoom> Controller::Room()
{
    return MatchController::GetCurrentRoom();
}

// A missing configuration counts as offline.
bool Controller::IsOffline() const
{
    return !Config() || Config()->IsOfflineMatch();
}

bool Controller::IsDailyChallenge() const
{
    return Config() && Config()->GameType() == EventGameType::DailyChallenge;
}

// Solo rounds count whatever their configuration says. A journey mixes kinds of rounds, so there
// the current round's own configuration decides.
bool Controller::IsScoreTargetMatch() const
{
    const EventConfigurationBase* mode = Mode();
    if (!mode)
        return false;
    if (mode->EventGameType == EventGameType::Solo)
        return true;
    if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(mode);
        journey && mode->EventGameType == EventGameType::Journey) {
        const auto rounds = journey->RoundConfigurations.value_or(QList<Global::JourneysConfig>());
        const int round = journey->GetCurrentRoundNumber();
        // The round number indexes the list from 0: with three rounds, 0 to 2 are looked up, while
        // 3 or a negative number gives false.
        return round >= 0 && round < rounds.size() && rounds[round].GamePlayType == GamePlayType::ScoreTarget;
    }
    return false;
}

bool Controller::GameTutorialCompleted() const
{
    return UserStateUtil::Data()->CompletedGameTutorial;
}

// Finds the row by the line's address, not its contents, so the pointer has to come from the
// model's own list. A pointer to a copy gives -1, as does one from the other player's card.
int Controller::RowOf(int playerNum, const ScoreLineData* line) const
{
    if (!line || !_model)
        return -1;
    // Read through a const reference, since indexing a shared list for writing would detach it and
    // change the addresses that are compared.
    const QList<ScoreLineData>& lines = playerNum == 1 ? _model->scoreLines1() : _model->scoreLines2();
    for (int i = 0; i < lines.size(); ++i)
        if (&lines[i] == line)
            return i;
    return -1;
}

bool Controller::SettingsMenuOpen() const
{
    return _topCanvasScript && _topCanvasScript->SettingsMenuOpen();
}

void Controller::RefreshButtons()
{
    if (_mainCanvasScript)
        _mainCanvasScript->UpdateButtons();
}

void Controller::ShowOpponentThinking(bool showWaitingBubble)
{
    if (_mainCanvasScript)
        _mainCanvasScript->ShowOpponentThinking(showWaitingBubble);
}

void Controller::HideOpponentThinking()
{
    if (_mainCanvasScript)
        _mainCanvasScript->StopThinking();
}

// The scene's life.

void Controller::OnEnable()
{
    // _timePassed adds up frame time and _timeCounted marks how much of it has already gone into
    // the cumulative match time. They are reset together, as a reset of one alone would make the
    // next difference wrong.
    _timePassed = 0;
    _timeCounted = 0;
}

// Gathers the model, the global controllers and the wallet and makes the subscriptions before it
// calls Setup, because Setup begins the match within the same call and its steps use them.
// OnDestroy takes the subscriptions back.
void Controller::OnStart()
{
    _model = &Model::getInstance();
    _globalModel = &Global::Model::getInstance();
    _globalController = Global::Controller::getInstance();
    _globalMatchController = MatchController::getInstance();

    if (MoneyManager* money = MoneyManager::getInstance()) {
        _diamondWallet = money->DiamondWalletData();
        if (_diamondWallet)
            _diamondWallet->OnUpdated.Subscribe(this, [this] { DiamondWalletUpdated(_diamondWallet); });
    }
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &Controller::OnServerOffsetUpdated);
    if (Global::ConnectionManager* connection = Global::ConnectionManager::getInstance())
        connection->AppReConnected.Subscribe(this, &Controller::AppReconnected);
    if (Config() && !Config()->IsOfflineMatch())
        if (MvBackend* backend = MvBackend::getInstance()) {
            // The backend is remembered so that OnDestroy can tell whether the current one is
            // still the one subscribed to here.
            _subscribedBackend = backend;
            backend->OnRefresh.Subscribe(this, &Controller::BackendRefreshed);
        }
    Setup();
}

void Controller::OnUpdate()
{
    _timePassed += float(Clock::DeltaTime());
}

void Controller::OnPause(bool /*paused*/)
{
    // The flag is ignored, so each change of the pause state saves the time. The write has to come
    // before the counters are cleared, or the seconds since the last write would be lost.
    UpdateMatchTimes();
    _timePassed = 0;
    _timeCounted = 0;
}

void Controller::OnQuit()
{
    UpdateMatchTimes();
    _timePassed = 0;
    _timeCounted = 0;
}

void Controller::OnDestroy()
{
    // A reset left before its frame came is written as the scene goes.
    if (const auto data = std::exchange(_videoCountReset, nullptr))
        UserStateUtil::WriteToDiskAndServer(data);
    ServerTimeUtil::OnServerOffsetUpdated().Unsubscribe(this);
    // The model belongs to the scene and ends with it. The pointer is cleared at once because
    // callbacks that may come late, such as RoundIntroAnimComplete and RoundComplete, test it
    // before they touch the model.
    Model::destroyInstance();
    _model = nullptr;
    if (_diamondWallet)
        _diamondWallet->OnUpdated.Unsubscribe(this);
    if (Global::ConnectionManager* connection = Global::ConnectionManager::getInstance())
        connection->AppReConnected.Unsubscribe(this);
    // A backend that has been replaced meanwhile is left alone, since the remembered pointer may
    // no longer be valid. The comparison does not dereference it.
    if (_subscribedBackend && MvBackend::getInstance() == _subscribedBackend)
        _subscribedBackend->OnRefresh.Unsubscribe(this);
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnLastPopupDismissed.Unsubscribe(this);
    instance.Remove(this);
}

// Set-up.

void Controller::Setup()
{
    _tileCanvasScript = TileCanvasScript::getInstance();
    _scoreCardCanvasScript = ScoreCardCanvasScript::getInstance();
    _mainCanvasScript = MainCanvasScript::getInstance();
    _topCanvasScript = TopCanvasScript::getInstance();
    if (_tileCanvasScript) {
        _tileCanvasScript->ConfigureTrayTiles();
        _tileCanvasScript->ConfigureRackTiles();
    }
    // Every later step reads the configuration and the report. Returning here also leaves
    // _setupDone unset, so IntroAnimComplete does not start a round.
    if (!Config() || !Report()) {
        Log::Error("[MatchMain] The match scene started without a match");
        return;
    }
    if (ServerTimeUtil::ServerTimeReady())
        ValidateNeverpayerSettings(true);
    // The setting for who goes first has an effect in multiplayer matches only.
    _opponentPlaysFirst = _globalModel->playerOrderSetting.OpponentPlaysFirst && Config()->IsMultiPlayerMatch();
    // An intro that ends before this point does not start a round itself. It has noted that it is
    // finished, and TestReady reads that note when BeginNewMatch gets as far as the first round.
    _setupDone = true;
    BeginNewMatch();
}

// Picks the backdrop and the colours by the kind of event. What a case does not set stays at its
// default, and SetupColours skips it, so the scene keeps its own look there.
Controller::Looks Controller::LooksOfMode()
{
    Looks looks;
    const EventConfigurationBase* mode = Mode();
    if (!mode)
        return looks;
    const EventDisplaySettings& settings = EventDisplaySettings::BuiltIn();
    switch (mode->EventGameType) {
    case EventGameType::Standard: {
        looks.picture = settings.StandardBackgroundSprite();
        looks.score = settings.StandardScoreBackgroundColor();
        looks.rack = settings.StandardRackBackgroundColor();
        const auto data = UserStateUtil::Data();
        // The chapter's picture as the blurrer keeps it; the standard picture until it has been blurred.
        const SpriteBlurrer* blurrer = SpriteBlurrer::Instance();
        Economy::ProgressionManager* progression = Economy::ProgressionManager::Instance();
        if (data->CompletedGameTutorial && data->CurrentLevel > 0 && blurrer && progression) {
            const int chapter = progression->GetChapterIndex(progression->GetChapterForLevel(data->CurrentLevel));
            // The key is made from the chapter's index, so index 3 asks for "ChapterBG_3". Without
            // a cached picture the blurred address stays empty and the standard picture set above
            // is used.
            if (const TexturePtr blurred = blurrer->GetCachedSprite(Format("ChapterBG_{0}", chapter)))
                looks.blurred = blurred->Url();
        }
        break;
    }
    case EventGameType::Leaderboard: {
        const auto* board = dynamic_cast<const LeaderboardEventConfiguration*>(mode);
        // A configuration that is not a leaderboard record is treated like a board of no type:
        // neither branch below applies and the looks stay at their defaults.
        const LeaderBoardTypes type = board ? board->LeaderboardType : LeaderBoardTypes::None;
        if (type == LeaderBoardTypes::AdditiveScore) {
            looks.picture = settings.TotaliserBackgroundSprite();
            looks.score = settings.TotaliserScoreBackgroundColor();
            looks.rack = settings.TotaliserRackBackgroundColor();
        } else if (type == LeaderBoardTypes::BestScore) {
            looks.picture = settings.HighscoreBackgroundSprite();
            looks.score = settings.HighscoreScoreBackgroundColor();
            looks.rack = settings.HighscoreRackBackgroundColor();
        }
        break;
    }
    case EventGameType::Ladder:
        // Ladder events share one kind, and the time limit alone tells the two sets of looks
        // apart.
        if (mode->TimeLimitType != TimeLimitTypes::None) {
            looks.picture = settings.BlitzBackgroundSprite();
            looks.score = settings.BlitzScoreBackgroundColor();
            looks.rack = settings.BlitzRackBackgroundColor();
        } else {
            looks.picture = settings.ShowdownBackgroundSprite();
            looks.score = settings.ShowdownScoreBackgroundColor();
            looks.rack = settings.ShowdownRackBackgroundColor();
        }
        break;
    case EventGameType::Solo:
        looks.picture = settings.SoloBackgroundSprite();
        looks.score = settings.SoloScoreBackgroundColor();
        looks.rack = settings.SoloRackBackgroundColor();
        break;
    case EventGameType::Journey:
        looks.picture = settings.JourneyBackgroundSprite();
        looks.score = settings.JourneyScoreBackgroundColor();
        looks.rack = settings.JourneyRackBackgroundColor();
        break;
    // No score colour is set here, so the score backgrounds keep their own.
    case EventGameType::DailyChallenge:
        looks.picture = settings.DailyChallengeBackgroundSprite();
        looks.rack = settings.DailyChallengeRackBackgroundColor();
        break;
    default:
        looks.picture = settings.StandardBackgroundSprite();
        break;
    }
    // At most one of the two backdrops is returned. SetupColours writes both properties, so the
    // empty one also clears what an image had before.
    if (!looks.blurred.isEmpty())
        looks.picture.clear();
    return looks;
}

// Uses the same choice as SetupColours, so the picture prepared ahead is the one the scene will
// ask for.
void Controller::ForeseeBackdrop()
{
    // The backdrop fills the scene, which fills the stage.
    Pictures::Foresee(LooksOfMode().picture, QSizeF(Stage::Width, Stage::Height()).toSize());
}

void Controller::componentComplete()
{
    Node::componentComplete();
    // The mode is known before the scene is made, so a scene made ahead stands in its looks and its backdrop is
    // taken while the intro plays, not in the match's first frame.
    SetupColours();
}

void Controller::SetupColours()
{
    if (!Mode())
        return;
    const Looks looks = LooksOfMode();
    if (!looks.picture.isEmpty() || !looks.blurred.isEmpty())
        for (QQuickItem* image : _backgroundSpriteImages)
            if (image) {
                QQmlProperty::write(image, "blurred", looks.blurred);
                QQmlProperty::write(image, "name", looks.picture);
            }
    if (!IsWhite(looks.score))
        for (QQuickItem* image : _scoreBackgroundImages)
            if (image)
                QQmlProperty::write(image, "color", ToColor(looks.score));
    if (_rackBackgroundImage && !IsWhite(looks.rack))
        QQmlProperty::write(_rackBackgroundImage, "color", ToColor(looks.rack));
}

// Rebuilds the model from the report, and the order matters: the score lines and multipliers must
// exist before earlier rounds are placed, and those rounds must be placed before the bot is set up
// on its card and before TestInitialState compares shown rounds with stored ones.
void Controller::BeginNewMatch()
{
    MatchConfiguration* config = Config();
    MatchReport* report = Report();
    const auto room = Room();
    _model->currentRound = 0;
    // An online multiplayer match cannot go on without its room, so it is abandoned before
    // anything is built.
    if (!room && !config->IsOfflineMatch() && config->IsMultiPlayerMatch()) {
        AbandonMatch();
        return;
    }
    _model->CreateScoreLines(config->BoardRows());
    _model->Setup(config->RoundMultipliers(), config->DicaroBonus(), report->TimeRemaining, config->TimeLimit());
    if (_scoreCardCanvasScript) {
        _scoreCardCanvasScript->BeginNewMatch();
        if (_diamondWallet)
            _scoreCardCanvasScript->UpdateDiamondsText(long(_diamondWallet->GetAmount()));
    }
    if (const auto publicData = UserStateUtil::PublicData(); publicData && !publicData->CurrentTileback.isEmpty())
        _model->playerTileBack = publicData->CurrentTileback;
    // The opponent counts as arrived only when one is in the room and the room is not played by a
    // client bot.
    if (!config->IsOfflineMatch() && room && !room->IsClientBotRoom() && room->HasOpponent()) {
        _model->hasPvPOpponentArrived = true;
        _opponentSeen = true;
        if (const auto opponent = _globalMatchController ? _globalMatchController->GetOpponent() : std::nullopt;
            opponent && !opponent->TileBack.isEmpty())
            _model->opponentTileback = opponent->TileBack;
    }

    // The pots have to go on where the letters were left, so the tiles of the round in progress
    // count along with those of the finished ones. With 3 drawn now and stored rounds of 7 and 5,
    // the total is 15. A negative stored count adds nothing.
    int drawn1 = report->TilesDrawnThisRound;
    for (const RoundData& round : report->RoundData1)
        drawn1 += std::max(0, round.DrawnTileCount);
    _isJustResumed = report->TilesDrawnThisRound > 0;
    // The opponent's total is made of stored rounds alone, including those that are not shown yet.
    int drawn2 = 0;
    for (const RoundData& round : report->RoundData2)
        drawn2 += std::max(0, round.DrawnTileCount);

    PopulatePreviousScores(*report, room);
    // A stored round that did not fit has already ended the match inside the call above. Going on
    // would start a round in it.
    if (_aborted)
        return;
    PopulatePreviousHints(*report);

    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->UpdateRoundNumText();
    if (LettaroMeterScript* meter = LettaroMeterScript::getInstance())
        meter->ShowLettaroMeter();
    // Stored rounds mean a resumed match, for which the intro counts as finished.
    if (_model->currentRound > 0) {
        if (PvPChestMeter* chest = PvPChestMeter::getInstance())
            chest->TestShowPvPChest();
        _isIntroFinished = true;
    }

    _model->GeneratePots(config->LetterSequence(), config->BotLetterSequence(), drawn1, drawn2, report->CurrentLetters);
    if (config->OpponentType() == OpponentType::Bot) {
        // The rows are taken from the report and not from the model's card, because the card holds
        // only the bot rounds presented so far.
        QList<int> playedRows;
        for (const RoundData& round : report->RoundData2)
            playedRows.append(round.Row);
        BotUtil::SetupBot(BotSetup{.swapType = config->SwapType(),
                                   .roundMultipliers = config->RoundMultipliers(),
                                   .aiDifficulty = config->AIDifficulty(),
                                   .amountOfSwaps = config->AmountOfSwaps(),
                                   .dicaroBonus = config->DicaroBonus()},
                          playedRows, _model->scoreLines2());
    }
    // The flag is false only for an online match whose room has finished.
    if (_mainCanvasScript)
        _mainCanvasScript->BeginNewMatch(config->IsOfflineMatch() || !room ||
                                         room->GetStatus() != RoundStatus::Finished);
    TestInitialState();
    _startTimestamp = ServerTimeUtil::GetServerTime().ToUnixMilliseconds() / 1000;
    CheckStartMakeWordsHintSequence();
    CheckStartSubmitWordHintSequence();
}

// Places all our own rounds but the opponent's only as far as they may be seen now. The number
// shown goes into roundsPresented2, and its gap to the stored rounds tells later steps that
// opponent moves still have to be played out.
void Controller::PopulatePreviousScores(const MatchReport& report, const std::shared_ptr<MvRoom>& room)
{
    // Counts finished rounds here. BeginRound adds one, so two stored rounds lead into round 3.
    _model->currentRound = int(report.RoundData1.size());
    if (!AddPreviousScores(1, int(report.RoundData1.size()), report.RoundData1))
        return;

    const int ours = int(report.RoundData1.size());
    int shown = int(report.RoundData2.size());
    // In a recorded game that is over or was resigned, the opponent's rounds are shown as far as
    // ours go.
    if (room && room->IsRecordedGame() && (room->GetStatus() == RoundStatus::Finished || _localMatchResign)) {
        shown = ours;
    } else if (room && !room->MatchFinishedViaResignOrTimeout()) {
        // When we go first, the answer to our latest round is held back so that it can be played
        // out. With 4 rounds of ours and 4 of theirs, 3 are shown; with 4 and 2, both of theirs
        // are; with none of ours, none.
        if (_opponentPlaysFirst)
            shown = ours;
        else
            while (shown >= ours && shown > 0)
                --shown;
    } else if (!room && _opponentPlaysFirst) {
        shown = ours;
    }
    // Our count may exceed what the opponent has stored: 5 of ours against 3 of theirs becomes 3.
    shown = std::clamp(shown, 0, int(report.RoundData2.size()));
    _model->roundsPresented2 = shown;
    Log::Info("_model.roundsPresented2: {0}", shown);
    // The result is not needed here, because a misfit sets _aborted and BeginNewMatch tests that
    // right after this method.
    AddPreviousScores(2, shown, report.RoundData2);
}

// More than a test: a round that does not fit ends the whole match here, so callers must stop at
// once when this returns false.
bool Controller::RoundIsPlaceable(int playerNum, const RoundData& round, int roundIndex)
{
    const QList<ScoreLineData>& lines = playerNum == 1 ? _model->scoreLines1() : _model->scoreLines2();
    // A row holds one word: a round on a row that an earlier round of the same player filled cannot be played.
    const QList<RoundData>& rounds = playerNum == 1 ? Report()->RoundData1 : Report()->RoundData2;
    // The range ends before the round itself, which would otherwise match its own row. The clamp
    // keeps the end inside the list for whatever index is passed.
    const auto earlier = rounds.begin() + std::clamp<qsizetype>(roundIndex, 0, rounds.size());
    const bool rowTaken = round.Row >= 0 && std::any_of(rounds.begin(), earlier, [&](const RoundData& played) {
                              return played.Row == round.Row;
                          });
    // The word's length is compared last, when the tests before it have ruled out a row beyond the
    // card. Row -1 is accepted only with an empty word, as a round that filled no row. On a card
    // of 5 rows, rows 0 to 4 fit and row 5 does not.
    const bool corrupt = (round.Row == -1 && !round.Word.isEmpty()) || round.Row < -1 || round.Row >= lines.size() ||
                         roundIndex >= lines.size() || rowTaken ||
                         (round.Row >= 0 && round.Word.size() > lines[round.Row].maxLetterCount());
    if (corrupt) {
        Log::Error("[MatchMain] A stored round of player {0} does not fit the card: row {1}, word {2}", playerNum,
                   round.Row, round.Word);
        _aborted = true;
        if (_globalMatchController)
            _globalMatchController->CorruptGameAbort();
        // The abort ends the match; the scene goes with the next frame, and the model with it.
        _model = &Model::getInstance();
        // RoundComplete and both intro callbacks return when they find this state, so none of them
        // plays on in the ended match.
        _model->matchState = Model::MatchState::complete;
        return false;
    }
    return true;
}

// Fills a card from stored rounds without animation. It stops at the first round that does not fit
// and reports false; the rounds placed before it stay on the card.
bool Controller::AddPreviousScores(int playerNum, int roundsToShow, const QList<RoundData>& rounds)
{
    QList<ScoreLineData>& lines = playerNum == 1 ? _model->scoreLines1() : _model->scoreLines2();
    const bool daily = IsDailyChallenge();
    for (int i = 0; i < rounds.size() && i < roundsToShow; ++i) {
        const RoundData& round = rounds[i];
        if (!RoundIsPlaceable(playerNum, round, i))
            return false;
        // A round without a row leaves the card as it is but still uses up its number, so the
        // rounds after it keep their own multipliers.
        if (round.Row == -1)
            continue;
        ScoreLineData& line = lines[round.Row];
        // The list counts from 0 and rounds from 1: the third stored round, at index 2, takes the
        // multiplier of round 3.
        const int multiplier = _model->GetRoundMultiplier(i + 1);
        // The score is worked out again from the word, the line's bonuses and the round's
        // multiplier. An empty word scores 0, yet its row is marked as used below and cannot be
        // filled again.
        const int score =
            round.Word.isEmpty() ? 0 : TileUtil::GetPointsValueWithBonuses(round.Word, line.bonuses(), multiplier);
        line.SetNewWord(round.Word, score, i + 1);
        line.setLineState(ScoreLineData::LineState::used);
        // An empty word needs no tiles. The daily challenge passes 0 as multiplier, which gives
        // the tiles a value of 0, while the line's score above was still worked out with the real
        // one.
        if (!round.Word.isEmpty())
            MakeScoreCardTiles(playerNum, round.Word, daily ? 0 : multiplier, false, &line);
    }
    return true;
}

void Controller::MakeScoreCardTiles(int playerNum, const QString& word, int multiplier, bool animate,
                                    ScoreLineData* line)
{
    QList<TileData*> tiles;
    for (int i = 0; i < word.size(); ++i) {
        const QString letter = word.mid(i, 1);
        const int value = multiplier > 0 ? DictionaryManager::getInstance().GetLetterValue(letter, multiplier) : 0;
        // The tile lives in _cardTiles and its address is collected for the sprites while more
        // tiles are added, so this relies on a container whose elements stay in place as it grows.
        TileData& tile = _cardTiles.emplace_back(i, letter, value, "TileBack_Classic");
        tile.setRackPos(i);
        tile.setLocation(TileData::Location::scoreCard);
        tiles.append(&tile);
    }
    if (!_tileCanvasScript || !_scoreCardCanvasScript)
        return;
    const auto sprites = _tileCanvasScript->QuickCreateTileSprites(tiles, playerNum);
    if (animate)
        _scoreCardCanvasScript->AnimateOpponentTilesToScoreCard(sprites, line);
    else
        _scoreCardCanvasScript->PlaceTilesOnScoreCard(playerNum, sprites, line);
}

void Controller::PopulatePreviousHints(const MatchReport& report)
{
    if (!report.CurrentHint)
        return;
    const HintData& hint = *report.CurrentHint;
    // A hint for a row outside the card is dropped quietly, whereas a stored round with such a row
    // ends the match.
    if (hint.Row >= 0 && hint.Row < _model->scoreLines1().size())
        _model->scoreLines1()[hint.Row].SetHint(hint.Word, hint.RevealCount);
}

// The round state machine.

void Controller::TestInitialState()
{
    MatchConfiguration* config = Config();
    MatchReport* report = Report();
    const auto room = Room();
    const int ours = int(report->RoundData1.size());
    const int theirs = int(report->RoundData2.size());
    // Opponent rounds that are stored but not yet on the card.
    const int unshown = theirs - _model->roundsPresented2;
    const bool bot = config->OpponentType() == OpponentType::Bot;

    // A bot always counts as active. A human does only in an online room where both players are.
    bool opponentActive = bot;
    if (!bot && !config->IsOfflineMatch() && room && room->GetMyPlayerStatus() == PlayerStatus::Active &&
        room->HasOpponent() && !room->IsClientBotRoom())
        opponentActive = room->GetOpponentPlayerStatus() == PlayerStatus::Active;
    // When we go first, moves the opponent made in our absence are played out before anything
    // else. With 4 rounds each and 3 shown, one is left and the counts are equal, so the catch-up
    // starts. With 4 of ours, 5 of theirs and 3 shown, two are left and it starts as well.
    if (!_opponentPlaysFirst && ours > 0 && opponentActive && (unshown > 1 || (unshown == 1 && ours == theirs))) {
        _watchingCatchUp = true;
        StartOpponentsMove();
        return;
    }

    // The bot owes a move when it has fewer rounds than we do: with 3 against 2 it plays first,
    // with 3 against 3 a new round begins.
    const auto beginOrBot = [&] {
        if (!bot || theirs >= ours) {
            BeginRound();
        } else {
            ShowOpponentThinking(false);
            PlayBotMove();
        }
    };
    // Offline, the end is found by counting rounds, since there is no room whose status could tell
    // it.
    if (config->IsOfflineMatch()) {
        if (AreAllRoundsPlayed(*config, *report))
            GameOver();
        else
            beginOrBot();
        return;
    }
    if (room && room->GetStatus() == RoundStatus::Finished) {
        GameOver();
        return;
    }
    // Only a room that still waits for an opponent, and is not a client bot's, goes on to the
    // waiting state below.
    if (!room || room->GetStatus() != RoundStatus::WaitingForOpponent || room->IsClientBotRoom()) {
        beginOrBot();
        return;
    }
    StartWaitingForOpponent();
    _model->lockState = Model::LockState::unlocked;
}

void Controller::StartWaitingForOpponent()
{
    _model->amWaitingForOpponent = true;
    ShowOpponentThinking(true);
    StopHintSequences();
    if (_topCanvasScript)
        _topCanvasScript->ShowMoreGames();
}

// The card has a row for each round, so a side is done when it has as many stored rounds as rows.
// Without an opponent only our side counts.
bool Controller::AreAllRoundsPlayed(const MatchConfiguration& config, const MatchReport& report)
{
    const Model& model = Model::getInstance();
    // The cast is there because the accessor is not const. The lists are only measured.
    const bool ours = const_cast<Model&>(model).scoreLines1().size() == report.RoundData1.size();
    if (config.OpponentType() == OpponentType::None)
        return ours;
    return ours && const_cast<Model&>(model).scoreLines2().size() == report.RoundData2.size();
}

// Starts the next round, or goes on with one that was broken off. Swaps, drawn tiles and time are
// taken from the report, so a fresh round needs ResetRound to have cleared them first.
void Controller::BeginRound()
{
    MatchReport* report = Report();
    _model->roundStage = Model::RoundStage::dealing;
    _model->swapsUsed = report->SwapsUsed;
    _model->SwapsUsedThisRound = 0;
    _model->SwapsBoughtThisRound = 0;
    _model->SwapsRewardedVideoThisRound = 0;
    _model->tilesDrawnThisRound = report->TilesDrawnThisRound;
    // Only a limit for each round is loaded again here. A limit for the whole match was given to
    // the model once, in BeginNewMatch.
    if (Config()->TimeLimitType() == TimeLimitTypes::Round)
        _model->timeLeft = report->TimeRemaining;
    _model->currentRound += 1;
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->BeginNewRound();
    RefreshButtons();
    _hintMakeWordsCountdown = 0;
    _hintSubmitWordsCountdown = 0;
    ClearPreviews();
    _model->SetMyGo();
    // Overrides the turn set just above, so that RoundIntroAnimComplete goes on to the opponent's
    // move instead of drawing our tiles.
    if (_opponentPlaysFirst)
        _model->SetTheirGo();
    TestReady();
}

void Controller::ClearPreviews()
{
    for (QList<ScoreLineData>* lines : {&_model->scoreLines1(), &_model->scoreLines2()})
        for (ScoreLineData& line : *lines)
            if (line.lineState() != ScoreLineData::LineState::used)
                line.Clear();
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->UpdateScoreLines();
}

// Clears what the finished round left in the report before BeginRound copies it into the model. In
// the other order the new round would start with the old counts.
void Controller::ResetRound()
{
    MatchReport* report = Report();
    report->TilesDrawnThisRound = 0;
    report->SwapsUsedThisRound = 0;
    report->SwapsBoughtThisRound = 0;
    report->SwapsRewardedVideoThisRound = 0;
    // With any other swap type the count carries on through the match.
    if (Config()->SwapType() == SwapTypes::Round)
        report->SwapsUsed = 0;
    if (Config()->TimeLimitType() == TimeLimitTypes::Round)
        report->TimeRemaining = _model->totalTime;
    // Saved before the round begins, so that a match resumed from here does not bring back the old
    // round's tiles and swaps.
    SaveReports();
    BeginRound();
}

void Controller::SaveReports()
{
    if (_globalMatchController)
        _globalMatchController->SaveActiveReports();
}

// The gate in front of every round. It returns without a trace while the room or the intro is not
// ready, and has to be called again once that changes.
void Controller::TestReady()
{
    MatchConfiguration* config = Config();
    const auto room = Room();
    if (!room && !config->IsOfflineMatch() && config->IsMultiPlayerMatch()) {
        AbandonMatch();
        return;
    }
    const bool human = config->OpponentType() == OpponentType::Human;
    const bool botBehind =
        config->OpponentType() == OpponentType::Bot && Report()->RoundData2.size() < Report()->RoundData1.size();
    // Against a human, or while the bot is a round behind, an online room has to announce the next
    // round as playable. Offline matches pass straight through.
    if ((human || botBehind) && !config->IsOfflineMatch() &&
        (!room || room->GetStatus() != RoundStatus::NextRoundPlayable))
        return;
    Log::Info("TestReady() _isIntroFinished: {0}", _isIntroFinished);
    // The intro holds back the first round only. With a stored round the match goes on even if the
    // intro was not reported as finished.
    if (!_isIntroFinished && Report()->RoundData1.isEmpty())
        return;
    _isIntroFinished = true;
    // Locked while the round is being introduced; TestDrawTiles opens the lock again for a fresh
    // round.
    _model->lockState = Model::LockState::locked;
    if (GameTutorialCompleted() && !IsDailyChallenge() && _topCanvasScript) {
        // The first round is announced at once, later ones 0.66 seconds after the last round
        // ended.
        const double delay = _model->currentRound <= 1 ? 0 : 0.66;
        // The canvas may be gone when the delay is over, so the callback holds a guarded pointer
        // that turns null with it.
        QPointer<TopCanvasScript> top = _topCanvasScript;
        After(delay, [top] {
            if (top)
                top->ShowRoundIntro();
        });
    } else {
        TestDrawTiles();
    }
}

void Controller::IntroAnimComplete()
{
    _isIntroFinished = true;
    // The intro may have placed its pictures before this scene was there to take the opponent's.
    if (_mainCanvasScript)
        _mainCanvasScript->SetOpponentAvatar();
    // Before the set-up or after an abort there is no round to start. The flag set above is kept,
    // and TestReady reads it later.
    if (_model && _model->matchState != Model::MatchState::complete && _setupDone && !_aborted)
        TestReady();
}

void Controller::RoundIntroAnimComplete()
{
    Log::Info("RoundIntroAnimComplete()");
    if (!_model || _model->matchState == Model::MatchState::complete)
        return;
    if (_model->IsItMyGo()) {
        TestDrawTiles();
        return;
    }
    // A stored move is played out before the bot is asked for a new one. For a human whose move
    // has not come yet neither branch runs, and the thinking display stays.
    if (_model->roundsPresented2 < Report()->RoundData2.size()) {
        HideOpponentThinking();
        StartOpponentsMove();
    } else if (Config()->OpponentType() == OpponentType::Bot) {
        HideOpponentThinking();
        PlayBotMove();
    }
}

void Controller::TestDrawTiles()
{
    // The result screen compiles in the background while the rounds are played, not in the frame that ends them,
    // and is made while the last round is played.
    MatchOverlayCanvasScript::PreloadOutro();
    // Rounds count from 1, so on a card of 5 rows this is true from round 5, the last one.
    if (_model->currentRound >= _model->scoreLines1().size())
        if (MatchOverlayCanvasScript* overlay = MatchOverlayCanvasScript::getInstance())
            overlay->MakeOutroAhead();
    if (_model->matchState == Model::MatchState::prelim)
        _model->matchState = Model::MatchState::active;
    // A round resumed with tiles already drawn does not get its lock opened here, nor does one
    // played before the game tutorial is completed.
    if (GameTutorialCompleted() && _model->tilesDrawnThisRound == 0)
        _model->lockState = Model::LockState::unlocked;
    RefreshButtons();
    DrawTiles();
}

void Controller::StartMyMove()
{
    Log::Info("Start my move");
    _model->SetMyGo();
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->SetView(true, false);
    TestDrawTiles();
}

// Decides what follows when one side's move is over: the other side's move, the end of the match
// or the next round. The turn is passed on first, so the end is tested only after both sides have
// had theirs.
void Controller::RoundComplete()
{
    if (!_model || _model->matchState == Model::MatchState::complete)
        return;
    MatchConfiguration* config = Config();
    MatchReport* report = Report();
    const auto room = Room();
    if (!IsDailyChallenge() && _tileCanvasScript)
        _tileCanvasScript->KillTileSprites();

    // We went first and the opponent is next. A stored move is played out, otherwise a bot plays
    // now, otherwise a human who is behind is waited for. If none applies, the round is over.
    if (_model->IsItMyGo() && !_opponentPlaysFirst) {
        if (_model->roundsPresented2 < report->RoundData2.size()) {
            HideOpponentThinking();
            StartOpponentsMove();
            return;
        }
        if (config->OpponentType() == OpponentType::Bot) {
            HideOpponentThinking();
            PlayBotMove();
            return;
        }
        if (!config->IsOfflineMatch() && config->OpponentType() == OpponentType::Human &&
            report->RoundData2.size() < report->RoundData1.size()) {
            StopHintSequences();
            _model->amWaitingForOpponent = true;
            ShowOpponentThinking(true);
            // The wait may be long, so the times are saved now.
            UpdateMatchTimes();
            if (_topCanvasScript)
                _topCanvasScript->ShowMoreGames();
            return;
        }
    }
    if (!_model->IsItMyGo() && _opponentPlaysFirst) {
        StartMyMove();
        return;
    }
    // Reaching the target exactly is enough, and it ends the match even with rows left on the
    // card.
    const bool scoreTargetReached =
        IsScoreTargetMatch() && _model->GetDisplayScore(1, true) >= config->EventScoreTarget();
    if (_model->currentRound >= _model->scoreLines1().size() ||
        (!config->IsOfflineMatch() && room && room->GetStatus() == RoundStatus::Finished) || scoreTargetReached) {
        // The last round is sent before the game is ended; ResetRound is not reached on this path.
        SendGameRoundData();
        GameOver();
        return;
    }
    // After a catch-up our round was already stored, so nothing is sent. ResetRound is skipped as
    // well, because it would wipe the tiles and swaps of a round already in progress.
    if (_watchingCatchUp) {
        _watchingCatchUp = false;
        BeginRound();
    } else {
        SendGameRoundData();
        ResetRound();
    }
}

void Controller::UpdateMatchTimes()
{
    MatchReport* report = Report();
    if (!report || !_model)
        return;
    report->TimeRemaining = _model->timeLeft;
    // Each second counts once towards the whole match, however often the clock is written.
    report->CumulativeMatchTime += _timePassed - _timeCounted;
    // Written at 10 seconds and again at 15, the total gains 10 and then 5; a second write in the
    // same frame adds 0.
    _timeCounted = _timePassed;
    // Covers the stretch since the counters were last cleared, while the cumulative time above
    // goes on over pauses.
    report->MatchTime = _timePassed;
    SaveReports();
}

void Controller::AppReconnected()
{
    // The notice is shown only in matches that have a time limit, be it for a round or for the
    // match.
    if (Config() && Config()->TimeLimitType() != TimeLimitTypes::None)
        if (PopupManager* popups = PopupManager::Instance())
            popups->ShowGenericPopup(Translate("connection_returned"), false);
}

} // namespace MatchMain
