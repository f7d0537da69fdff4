// The hand: dealing, tile moves, shuffle and clear, swaps, the daily challenge's hint and the idle hints.

#include "analytics/AnalyticsInterface.h"
#include "backend/commerce/WalletPersistedData.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionSettings.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "game/dictionary/DailyChallengeWordFinder.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/TileUtil.h"
#include "match/scene/Controller.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/card/PvPChestMeter.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

#include <utility>

namespace MatchMain {

namespace {

// Joins letters in list order, wherever each tile lies, for the log and the report's
// CurrentLetters. Tiles A, B and C give "ABC"; an empty hand gives an empty string.
QString LettersOf(const QList<TileData>& tiles)
{
    QString letters;
    for (const TileData& tile : tiles)
        letters += tile.letter();
    return letters;
}

} // namespace

// Last step of a deal. DrawTiles leaves the hand locked and relies on TrayTilesAnimationComplete
// to unlock it, so without a canvas to animate the tiles that handler is queued directly.
void Controller::AnimateHandOn(const QList<TileData*>& tiles)
{
    if (_tileCanvasScript)
        _tileCanvasScript->AnimateTilesOn(tiles);
    else
        After(0, [this] { TrayTilesAnimationComplete(); });
}

// Serves both the first deal of a round and the refill after a swap; roundStage tells them apart.
// The lock taken here is not released here but in TrayTilesAnimationComplete, once the tiles have
// come on.
void Controller::DrawTiles()
{
    _model->lockState = Model::LockState::locked;
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->HideGameBoardTooltip();
    Log::Info("DrawTiles() stage: {0}, tiles: {1}, swaps used: {2}", int(_model->roundStage),
              LettersOf(_model->tiles()), _model->swapsUsed);
    // Read before the stage moves on to swapping, because the code further down still has to know
    // whether the hand must be rebuilt.
    const bool freshDeal = _model->roundStage == Model::RoundStage::dealing;
    if (freshDeal) {
        _model->roundStage = Model::RoundStage::swapping;
        AudioManager::Play("TilePopIn");
    }

    // Holds pointers into the model's own tile list, so nothing may add or remove tiles between
    // filling this and the AnimateHandOn call below.
    QList<TileData*> animated;
    QList<TileData>& hand = _model->tiles();
    // The first daily challenge deal finds an empty hand and takes the other branch, which draws
    // the letters from the pot.
    if (IsDailyChallenge() && !hand.isEmpty()) {
        // Every round of the daily challenge has the same seven letters: the played ones come back to the tray.
        for (TileData& tile : hand) {
            if (tile.location() == TileData::Location::tray)
                continue;
            // Slot, letter and points are carried over, so the tile returns to the place it came
            // from. Tiles still in the tray were skipped above and do not animate again.
            tile = TileData(tile.trayPos(), tile.letter(), tile.pointsValue(), "TileBack_Classic");
            animated.append(&tile);
        }
    } else {
        if (freshDeal) {
            hand.clear();
            // Seven placeholders for slots 0 to 6. Their "x" and zero value are overwritten below
            // with the drawn letters.
            for (int i = 0; i < 7; ++i)
                hand.append(TileData(i, "x", 0, "TileBack_Classic"));
        }
        // On a swap these are copies of the tiles about to be replaced, handed to the pot with
        // each draw. With SetLetters the list stays empty and the pot gets a null pointer instead.
        QList<TileData> exclude;
        if (Config()->TileOrderType() != TileOrderTypes::SetLetters)
            for (const TileData& tile : hand)
                if (tile.location() == TileData::Location::tray)
                    exclude.append(tile);
        // Only tray tiles are replaced, so a swap leaves the word on the rack alone: with three of
        // the seven tiles on the rack, four letters are drawn.
        QList<TileData*> tray = _model->GetTrayTiles();
        QStringList drawn;
        for (int i = 0; i < tray.size(); ++i)
            drawn.append(_model->playerPot()->GetNextLetterFromPot(exclude.isEmpty() ? nullptr : &exclude));
        Log::Info("DrawTiles letterStr:{0}", drawn.join(""));
        const int multiplier = _model->GetCurrentRoundMultiplier();
        for (int i = 0; i < tray.size(); ++i) {
            // Tiles carry no points in the daily challenge; elsewhere the value is looked up with
            // the current round's multiplier.
            const int value =
                IsDailyChallenge() ? 0 : DictionaryManager::getInstance().GetLetterValue(drawn[i], multiplier);
            tray[i]->SetNewLetter(drawn[i], value);
            tray[i]->SetNewTileUnlockable(_model->playerTileBack);
        }
        animated = tray;
    }

    // The first draw after a resume only clears the flag. Its tiles are not added to the round's
    // count and the reports are not saved; later draws count as usual.
    if (_isJustResumed) {
        _isJustResumed = false;
    } else {
        MatchReport* report = Report();
        // The deal and each later swap add up: from 0, a deal of seven and then a swap of four
        // tiles gives 11.
        _model->tilesDrawnThisRound += int(animated.size());
        report->SwapsUsed = _model->swapsUsed;
        report->SwapsUsedThisRound = _model->SwapsUsedThisRound;
        report->SwapsBoughtThisRound = _model->SwapsBoughtThisRound;
        report->SwapsRewardedVideoThisRound = _model->SwapsRewardedVideoThisRound;
        report->TilesDrawnThisRound = _model->tilesDrawnThisRound;
        report->CurrentLetters = LettersOf(hand);
        SaveReports();
    }
    UpdateActiveScoreCard();
    AnimateHandOn(animated);
    RefreshButtons();
    if (TutorialManager* tutorials = TutorialManager::getInstance(); tutorials && !SettingsMenuOpen()) {
        const auto data = UserStateUtil::Data();
        if (const LettaroMeterScript* meter = LettaroMeterScript::getInstance(); meter && meter->IsMeterActive())
            tutorials->CheckShowHandyHint("LettaroMeter", data);
        tutorials->CheckShowHandyHint("MakeSwaps", data);
        // A missing configuration is treated like a game that is not solo, so the hint is still
        // checked.
        if (!Config() || Config()->GameType() != EventGameType::Solo)
            tutorials->CheckShowHandyHint("Lettaro", data);
    }
}

// Releases the lock taken by DrawTiles. It may be called late, after the model has gone, hence the
// check before anything else.
void Controller::TrayTilesAnimationComplete()
{
    if (!_model)
        return;
    _model->lockState = Model::LockState::unlocked;
    if (PvPChestMeter* chest = PvPChestMeter::getInstance())
        chest->TestShowPvPChest();
    RefreshButtons();
}

// Rescores the word being built on the card of whoever has the turn, so callers must change tile
// locations and positions first. HintSequence reads _ourWordIsValid to decide whether a finished
// word is waiting, so the opponent's turn must leave it alone. Each rescoring of our own word also
// restarts the idle count for the submit hint.
void Controller::UpdateActiveScoreCard()
{
    const bool mine = _model->IsItMyGo();
    QList<ScoreLineData>& lines = mine ? _model->scoreLines1() : _model->scoreLines2();
    const bool valid =
        TileUtil::ReCalculateScoreLines(_model->GetCurrentBuildWord(), lines, _model->GetCurrentRoundMultiplier(),
                                        _model->currentRound, IsDailyChallenge(), _model->GetPlayedWords(mine ? 1 : 2));
    if (mine) {
        _ourWordIsValid = valid;
        _hintSubmitWordsCountdown = 0;
    }
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->UpdateScoreLines();
}

// Hands the current word to the running tutorial step under both condition names. It reads the
// model, so it has to be called after the tiles have moved.
void Controller::SetRackStepConditions()
{
    if (TutorialManager* tutorials = TutorialManager::getInstance()) {
        const QString word = _model->GetCurrentBuildWord();
        tutorials->AddOrModifyCurrentStepConditions("RackContains", word);
        tutorials->AddOrModifyCurrentStepConditions("RackWord", word);
    }
}

// Tile moves.

void Controller::TrayTileClick(TileData* tile)
{
    // Taps outside an active match are dropped here, before the routine can touch the lock or move
    // the tile.
    if (!tile || _model->matchState != Model::MatchState::active)
        return;
    StartRoutine(MoveTileFromTrayToRack(tile));
}

void Controller::RackTileClick(TileData* tile)
{
    if (!tile || _model->matchState != Model::MatchState::active)
        return;
    StartRoutine(MoveTileFromRackToTray(tile));
}

// The card, buttons and tutorial conditions are updated before the wait, so they already show the
// new word while the tile is still on its way.
Routine Controller::MoveTileFromTrayToRack(TileData* tile)
{
    _model->lockState = Model::LockState::tileTapsOnly;
    AudioManager::Play("AddToRack");
    const float time = _tileCanvasScript ? _tileCanvasScript->AnimateToRack(tile) : 0.f;
    _model->ChangeTileLoc(*tile, TileData::Location::rack);
    UpdateActiveScoreCard();
    RefreshButtons();
    SetRackStepConditions();
    // The extra hundredth keeps the unlock just behind the end of the animation. Without a canvas
    // the time is 0 and only that hundredth is waited.
    co_await Seconds(time + 0.01);
    _model->lockState = Model::LockState::unlocked;
}

Routine Controller::MoveTileFromRackToTray(TileData* tile)
{
    _model->lockState = Model::LockState::tileTapsOnly;
    AudioManager::Play("RemoveFromRack");
    _model->ChangeTileLoc(*tile, TileData::Location::tray);
    const float time = _tileCanvasScript ? _tileCanvasScript->AnimateFromRack(tile, true) : 0.f;
    UpdateActiveScoreCard();
    RefreshButtons();
    SetRackStepConditions();
    co_await Seconds(time);
    _model->lockState = Model::LockState::unlocked;
}

// Pairs with DragComplete, which unlocks again; a drag that began but never completed would leave
// the hand locked. In between, entering and leaving the rack only change the tile's location, and
// rescoring is left to DragComplete.
void Controller::DragBegin()
{
    _model->lockState = Model::LockState::locked;
}

void Controller::DragEnterRack(TileData* tile)
{
    // Enter events may repeat for a tile already on the rack; the check keeps it from being moved
    // there a second time.
    if (tile && tile->location() != TileData::Location::rack)
        _model->ChangeTileLoc(*tile, TileData::Location::rack);
}

void Controller::DragExitRack(TileData* tile)
{
    // Mirror of DragEnterRack: a tile that is not on the rack has nothing to leave.
    if (tile && tile->location() == TileData::Location::rack)
        _model->ChangeTileLoc(*tile, TileData::Location::tray);
}

void Controller::DragComplete(const QList<TileData*>& newTileDataOrder)
{
    CurrentRackOrderChange(newTileDataOrder);
    _model->lockState = Model::LockState::unlocked;
}

// The index in the list becomes the rack position. Nulls and tray tiles are skipped but still use
// up their index, so A, null, B gives A position 0 and B position 2. Positions must be set before
// the canvas resets and the word is rescored.
void Controller::CurrentRackOrderChange(const QList<TileData*>& newTileDataOrder)
{
    for (int i = 0; i < newTileDataOrder.size(); ++i)
        if (TileData* tile = newTileDataOrder[i]; tile && tile->location() == TileData::Location::rack)
            tile->setRackPos(i);
    if (_tileCanvasScript)
        _tileCanvasScript->ResetTiles();
    RefreshButtons();
    UpdateActiveScoreCard();
    SetRackStepConditions();
}

void Controller::Shuffle()
{
    if (_model->matchState != Model::MatchState::active)
        return;
    AnalyticsInterface::OnShuffleButtonClick();
    StartRoutine(ShuffleTrayTiles());
}

// Only the tray tiles are shuffled. The word on the rack stays as it is, which is why, unlike the
// other tile moves, this one neither rescores nor touches the tutorial conditions.
Routine Controller::ShuffleTrayTiles()
{
    _model->lockState = Model::LockState::locked;
    if (_tileCanvasScript)
        _tileCanvasScript->ResetTiles();
    AudioManager::Play("Shuffle");
    // The model is reordered first and the canvas then animates towards the new order.
    TileUtil::ShuffleTiles(_model->GetTrayTiles());
    const float time = _tileCanvasScript ? _tileCanvasScript->ShuffleTiles() : 0.f;
    co_await Seconds(time + 0.01);
    if (_tileCanvasScript)
        _tileCanvasScript->ResetTiles();
    _model->lockState = Model::LockState::unlocked;
}

void Controller::Clear()
{
    if (_model->matchState != Model::MatchState::active)
        return;
    StartRoutine(ClearRack());
}

Routine Controller::ClearRack()
{
    _model->lockState = Model::LockState::locked;
    AudioManager::Play("Shuffle");
    float time = 0;
    // All rack tiles change location before the next loop starts, so that the tray list fetched
    // there includes them. That loop also runs over tiles that were in the tray already.
    for (TileData* tile : _model->GetRackTiles())
        tile->setLocation(TileData::Location::tray);
    for (TileData* tile : _model->GetTrayTiles())
        if (_tileCanvasScript)
            time = _tileCanvasScript->AnimateFromRack(tile, false);
    UpdateActiveScoreCard();
    RefreshButtons();
    SetRackStepConditions();
    // Waits for the duration returned for the last tile in the tray list; with no canvas it is 0.
    co_await Seconds(time);
    _model->lockState = Model::LockState::unlocked;
}

// Swaps.

void Controller::SwapClick()
{
    // Swaps belong to the player's own turn in an active match; anything else is ignored.
    if (!_model->IsItMyGo() || _model->matchState != Model::MatchState::active)
        return;
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("SwapClicked");
    // The same button deals and swaps. Before the round's deal a click only deals and no swap is
    // counted; afterwards it runs a plain swap, neither bought nor earned by a video.
    if (_model->roundStage == Model::RoundStage::dealing)
        DrawTiles();
    else
        StartRoutine(CompleteSwap(false, false));
}

void Controller::SpendGems(int cost, const QString& origin)
{
    MoneyManager* money = MoneyManager::getInstance();
    if (!money)
        return;
    // The product stands for one gem and the cost is passed along as a number, so a single product
    // serves every price.
    money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), {}, {}, cost, false, origin,
                           AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
}

void Controller::BonusSwapClick(int cost)
{
    // Unlike SwapClick this also demands an unlocked hand. CompleteSwap locks it, so a second
    // click during a running swap is turned away before any gems are spent.
    if (!_model->IsItMyGo() || _model->matchState != Model::MatchState::active ||
        _model->lockState != Model::LockState::unlocked)
        return;
    // A cost of 0 marks a swap earned by a video. A cost of 3 gives (true, false) and counts as
    // bought; 0 gives (true, true) and counts as rewarded.
    StartRoutine(CompleteSwap(true, cost == 0));
    if (cost > 0) {
        const auto data = UserStateUtil::Data();
        // Written once, on the first paid swap of day zero. DualSwapAndHintsAvailable reads the
        // flag later and, if the settings say so, withholds the videos.
        if (ServerTimeUtil::IsDayZero() && !data->MadePaidSwapOnDayZero) {
            data->MadePaidSwapOnDayZero = true;
            UserStateUtil::WriteToDiskAndServer(data);
        }
        SpendGems(cost, "BonusSwap");
    }
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->RewardUiUpdated.Raise(RewardLocation::None, nullptr);
}

// Takes the old tiles off, waits for them to go, counts the swap and lets DrawTiles refill the
// tray. The hand stays locked from here until the new tiles have arrived.
Routine Controller::CompleteSwap(bool purchasedSwap, bool rewardedVideoSwap)
{
    Log::Info("CompleteSwap()");
    if (_tileCanvasScript)
        _tileCanvasScript->AnimateTilesOff();
    AudioManager::Play("SwapTiles");
    _model->lockState = Model::LockState::locked;
    const auto data = UserStateUtil::Data();
    if (StatsManager* stats = StatsManager::Instance()) {
        stats->UpdateTrackedStat("achievement_madeswaps", 1, *data);
        stats->UpdateTrackedStat("gameplay_madeswaps", 1, *data);
    }
    // Saved before the wait, so the statistics survive even if the match is left during it.
    UserStateUtil::WriteDataToDisk(data);
    co_await Seconds(0.2);
    // The match may have ended during the wait.
    if (!_model)
        co_return;
    // The counters must be raised before DrawTiles, which copies them into the match report.
    _model->swapsUsed += 1;
    _model->SwapsUsedThisRound += 1;
    // Rewarded swaps also arrive with purchasedSwap set, so they are excluded here and a swap is
    // never counted under both headings.
    if (purchasedSwap && !rewardedVideoSwap)
        _model->SwapsBoughtThisRound += 1;
    if (rewardedVideoSwap)
        _model->SwapsRewardedVideoThisRound += 1;
    DrawTiles();
}

// The video allowance.

bool Controller::DualSwapAndHintsAvailable() const
{
    const auto data = UserStateUtil::Data();
    const SwapAndHintSettings& settings = Global::Model::getInstance().swapAndHintSettings;
    // Videos are offered only once the first chapter's tutorial is complete, and only if the
    // settings enable them at all.
    if (!data->CompletedFirstChapterTutorial || !settings.VideosEnabled)
        return false;
    const bool dayZero = ServerTimeUtil::IsDayZero();
    // With this setting on, nobody gets videos on day zero, and a player who paid for a swap that
    // day gets none afterwards either.
    if (settings.DayZeroPaidSwapDisablesVideos && (dayZero || data->MadePaidSwapOnDayZero))
        return false;
    // The general cap applies unless the player has bought gems and day zero is over; then the
    // monetization cap can replace it.
    int cap = settings.VideoCapPerDay;
    if (settings.MonetizationCapsVideosDayOnePlus && !dayZero && data->GemsPurchased > 0)
        cap = settings.MonetizationVideoSwapCapPerDay;
    // A cap of -1 means no limit. With a cap of 5, four videos watched today still allow another
    // and five do not.
    return cap == -1 || data->PvpVideosWatchedToday < cap;
}

// Starts a new daily video allowance once server time has passed the stored date, which is the
// start of the next day. Set on the 5th, it holds the 6th at 00:00; a check at 00:01 on the 6th
// sets the count to 0 and the date to the 7th. A missing date counts as passed.
void Controller::ValidateNeverpayerSettings(bool justArrivedMatchMain)
{
    const auto data = UserStateUtil::Data();
    const DateTime now = ServerTimeUtil::GetServerTime();
    const std::optional<DateTime> reset = data->SwapVideosResetDate ? data->SwapVideosResetDate->Date() : std::nullopt;
    if (!reset || now > *reset) {
        data->SwapVideosResetDate = std::make_shared<SerializableDateTime>(now.Date().AddDays(1));
        data->PvpVideosWatchedToday = 0;
        // Kept at once, written from the next frame: the frame that makes the match scene is its costliest.
        if (!std::exchange(_videoCountReset, data))
            StartRoutine(WriteVideoCountReset());
    }
    // Arriving in the match only suppresses the button refresh; the reset above happens either
    // way.
    if (!justArrivedMatchMain)
        RefreshButtons();
}

// Emptying _videoCountReset as it is read makes the write happen once and lets the next reset
// start a new routine. A reset that comes while one is pending just replaces the data to be
// written.
Routine Controller::WriteVideoCountReset()
{
    co_await NextFrame();
    if (const auto data = std::exchange(_videoCountReset, nullptr))
        UserStateUtil::WriteToDiskAndServer(data);
}

void Controller::OnServerOffsetUpdated()
{
    // A corrected offset can move server time past the reset date, so the allowance is checked
    // again.
    ValidateNeverpayerSettings(false);
}

void Controller::DiamondWalletUpdated(const std::shared_ptr<WalletPersistedData>& wallet)
{
    if (wallet && _scoreCardCanvasScript)
        _scoreCardCanvasScript->UpdateDiamondsText(long(wallet->GetAmount()));
    // The balance decides what the player can afford, so the priced buttons have to be refreshed
    // with it.
    if (_model && _model->matchState == Model::MatchState::active)
        RefreshButtons();
}

void Controller::PopupPurchaseComplete()
{
    RefreshButtons();
}

void Controller::AddGemsClick()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (PopupManager* popups = PopupManager::Instance())
        popups->ShowShopPopup(false);
}

// The daily challenge's hint.

void Controller::BonusHintClick(int cost)
{
    if (!_model->IsItMyGo() || _model->matchState != Model::MatchState::active)
        return;
    // The hint goes to the first open row of the player's card. With no open row the method ends
    // before any gems are spent.
    ScoreLineData* line = _model->GetFirstUnusedScoreLine(1);
    if (!line)
        return;
    // The first hint on a row picks a word and shows one letter; each later one shows another
    // letter of the same word. A five-letter word is therefore complete after five hints, and a
    // sixth changes nothing.
    if (line->hintRevealCount() == 0 || line->hintWord().isEmpty()) {
        const QString letters = DailyChallengeWordFinder::GetInstance().DailyChallengeLetters();
        const DictionaryManager& words = DictionaryManager::getInstance();
        // Words from the bot list come first, so one from the daily challenge list is used only
        // when no bot word fits.
        QStringList candidates = words.FindDisplayAllMatchingWords(letters, DictionaryManager::WordListType::bot);
        candidates += words.FindDisplayAllMatchingWords(letters, DictionaryManager::WordListType::dailyChallenge);
        const QStringList played = _model->GetPlayedWords(1);
        QString hint;
        // The word has to fill the row exactly and must not have been played: a row of five takes
        // only a five-letter word. The first match wins.
        for (const QString& word : candidates)
            if (word.size() == line->maxLetterCount() && !played.contains(word)) {
                hint = word;
                break;
            }
        // No word fits the row: no hint, and nothing is charged.
        if (hint.isEmpty())
            return;
        line->SetHint(hint, 1);
    } else if (line->hintRevealCount() < line->hintWord().size()) {
        line->setHintRevealCount(line->hintRevealCount() + 1);
    } else {
        // The whole word shows already: nothing more to reveal, and nothing is charged.
        return;
    }
    // Comes after the reveal count has changed, so that the saved report holds the new state.
    AddHintToMatchReport(line->hintWord(), RowOf(1, line), line->hintRevealCount());
    AnalyticsInterface::OnUseHint(line->hintRevealCount(), int(line->hintWord().size()));
    // Charged only here, after every early return, so gems are spent only when a further letter is
    // revealed.
    if (cost > 0)
        SpendGems(cost, "BonusHint");
    StartRoutine(CompleteHint(cost > 0, line));
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->RewardUiUpdated.Raise(RewardLocation::None, nullptr);
}

// Builds the revealed start of the hint word on the rack. Leading tiles that already match stay,
// the rest go back, and missing letters are fetched from the tray. With STONE, three letters
// revealed and S, A, T on the rack, S stays, T and A return, then T and O are brought up.
Routine Controller::CompleteHint(bool /*purchasedHint*/, ScoreLineData* hintScoreLine)
{
    Log::Info("CompleteHint()");
    _model->lockState = Model::LockState::locked;
    const QString hint = hintScoreLine->hintWord();
    // Bounded by the word's length, so the letter lookups below cannot run past its end.
    const int reveal = std::min(hintScoreLine->hintRevealCount(), int(hint.size()));
    QList<TileData*> rack = _model->GetRackTiles();
    // The comparison below reads the word from left to right, so the tiles must be in rack order
    // first.
    std::sort(rack.begin(), rack.end(), [](TileData* a, TileData* b) { return a->rackPos() < b->rackPos(); });
    int right = 0;
    while (right < rack.size() && right < reveal && rack[right]->letter() == hint.mid(right, 1))
        ++right;
    bool sentBack = false;
    for (int i = int(rack.size()) - 1; i >= right; --i) {
        AudioManager::Play("RemoveFromRack");
        _model->ChangeTileLoc(*rack[i], TileData::Location::tray);
        if (_tileCanvasScript)
            _tileCanvasScript->AnimateFromRack(rack[i], true);
        sentBack = true;
    }
    // The pause is only for tiles on their way back; if none were sent back, the routine goes
    // straight on.
    if (sentBack)
        co_await Seconds(0.33);
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->UpdateScoreLines();
    AudioManager::Play("AddToRack");
    // The rack already begins with all revealed letters, so nothing moves and only the last of
    // them gets the effect. The check for right > 0 guards against index -1 when nothing is
    // revealed.
    if (right >= reveal) {
        if (right > 0 && _tileCanvasScript)
            _tileCanvasScript->AnimatHintEffect(rack[right - 1]);
    } else {
        for (int i = right; i < reveal; ++i) {
            TileData* found = nullptr;
            // The tray is fetched afresh for each letter, because the tile used before has left
            // it. That way a double letter takes two different tiles.
            for (TileData* tile : _model->GetTrayTiles())
                if (tile->letter() == hint.mid(i, 1)) {
                    found = tile;
                    break;
                }
            if (!found)
                continue;
            const float time = _tileCanvasScript ? _tileCanvasScript->AnimateToRack(found) : 0.f;
            _model->ChangeTileLoc(*found, TileData::Location::rack);
            // Only the newest letter gets the effect; the ones before it were revealed by earlier
            // hints.
            if (i == reveal - 1 && _tileCanvasScript)
                _tileCanvasScript->AnimatHintEffect(found);
            // The letters go up one after another, and the model is checked again after each wait
            // because the match may have ended meanwhile.
            co_await Seconds(time + 0.01);
            if (!_model)
                co_return;
        }
    }
    if (_scoreCardCanvasScript)
        _scoreCardCanvasScript->ShowHintEffect(*hintScoreLine);
    AudioManager::Play("DailyChallengeHint");
    UpdateActiveScoreCard();
    RefreshButtons();
    _model->lockState = Model::LockState::unlocked;
}

void Controller::AddHintToMatchReport(const QString& word, int row, int revealCount)
{
    if (MatchReport* report = Report()) {
        // The report has room for one hint, so a new one replaces the last.
        report->CurrentHint = HintData{word, row, revealCount};
        SaveReports();
    }
}

// A word just played may be the hint of some row. Clearing that row's word and count makes the
// next BonusHintClick choose a new word for it. The report's hint is dropped whether or not a row
// matched.
void Controller::ClearDuplicateHints(const QString& playedWord)
{
    for (ScoreLineData& line : _model->scoreLines1())
        if (line.hintWord() == playedWord) {
            line.SetHint(QString(), 0);
            break;
        }
    if (MatchReport* report = Report()) {
        report->CurrentHint.reset();
        SaveReports();
    }
}

// The idle hints.

void Controller::CheckStartMakeWordsHintSequence()
{
    // Starts the routine only if the hint is enabled and not yet completed and the game tutorial
    // is done. The handle is kept so that StopHintSequences can end it.
    TutorialManager* tutorial = TutorialManager::getInstance();
    const auto data = UserStateUtil::Data();
    if (tutorial && !tutorial->HandyHintCompleted("MakeWords", *data) &&
        tutorial->HandyHintEnabled("MakeWords", *data) && data->CompletedGameTutorial)
        _hintMakeWords = StartRoutine(HintSequenceMakeWords());
}

void Controller::CheckStartSubmitWordHintSequence()
{
    TutorialManager* tutorial = TutorialManager::getInstance();
    const auto data = UserStateUtil::Data();
    if (tutorial && !tutorial->HandyHintCompleted("SubmitWords", *data) &&
        tutorial->HandyHintEnabled("SubmitWords", *data) && data->CompletedGameTutorial)
        _hintSubmitWords = StartRoutine(HintSequenceSubmitWords());
}

Routine Controller::HintSequenceMakeWords()
{
    return HintSequence("MakeWords");
}

Routine Controller::HintSequenceSubmitWords()
{
    return HintSequence("SubmitWords");
}

// Shows a hint after the player has been idle for as many seconds in a row as the hint's current
// tier asks. The name is taken by value because the routine outlives the call, and a reference to
// the caller's temporary would dangle after the first wait.
Routine Controller::HintSequence(QString hintName)
{
    const auto settings = Economy::RewardUtil::ProgressionSettings();
    // The hint is kept across the waits below, so it must point into the settings, not into a copy of their list.
    static const QList<HandyHintSettings> none;
    const QList<HandyHintSettings>& hints = settings ? settings->HandyHintSettingsList : none;
    const HandyHintSettings* hint = nullptr;
    // There is no break, so if a name is listed twice the last entry is used.
    for (const HandyHintSettings& candidate : hints)
        if (candidate.HintName == hintName)
            hint = &candidate;
    if (!hint)
        co_return;
    const int level = UserStateUtil::Data()->GetHandyHintData(hintName, "currentLevel");
    // The level indexes the tiers. With three tiers, levels 0 to 2 run and level 3 ends the
    // sequence for good.
    if (level < 0 || level >= hint->Tiers.size())
        co_return;
    const int target = hint->Tiers[level];
    const bool makeWords = hintName == "MakeWords";
    // Bound to the member rather than to a local copy, so that UpdateActiveScoreCard can reset the
    // submit countdown from outside.
    float& countdown = makeWords ? _hintMakeWordsCountdown : _hintSubmitWordsCountdown;
    countdown = 0;
    while (_model && _model->matchState != Model::MatchState::complete) {
        co_await Seconds(1);
        if (!_model || _model->matchState == Model::MatchState::complete)
            co_return;
        TutorialManager* tutorial = TutorialManager::getInstance();
        const SlidesScript* slides = SlidesScript::getInstance();
        const bool busy = !tutorial || TutorialManager::IsTutorialRunning() || tutorial->IsHandyHintRunning() ||
                          SettingsMenuOpen() || (slides && !slides->isEmpty());
        // For making words, idle means an empty rack; for submitting, it means a valid word is
        // waiting to be sent.
        const bool idle = makeWords ? _model->GetRackTiles().isEmpty() : _ourWordIsValid;
        // The idle seconds must be unbroken. With a target of 5, four idle passes and one busy one
        // start the count again from 0.
        countdown = busy || !idle ? 0 : countdown + 1;
        if (countdown >= target) {
            tutorial->UpdateHandyHint(hintName, target, true, true, UserStateUtil::Data());
            countdown = 0;
            // A new routine takes over so that the level and its target are read afresh after the
            // update; it starts only if the hint is still enabled and not completed.
            if (makeWords)
                CheckStartMakeWordsHintSequence();
            else
                CheckStartSubmitWordHintSequence();
            co_return;
        }
    }
}

// The countdowns are left as they are, since HintSequence sets its own to 0 when it starts.
void Controller::StopHintSequences()
{
    _hintMakeWords.Stop();
    _hintSubmitWords.Stop();
}

} // namespace MatchMain
