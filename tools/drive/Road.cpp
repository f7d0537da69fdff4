/*
 * Walks a new player through the game in a cycle of looking and acting. Where takes the screen's
 * text into _screen and turns it, the popup, the scene and the match state into one stop; Act then
 * makes the taps that stop asks for. GoTo repeats the pair until the wanted stop, or a later one,
 * shows. Says and the helpers behind Act read the _screen left by the last Where, so Where must
 * run before each Act. The choice of stop uses nothing remembered from earlier stops, so the walk
 * can begin at whatever screen is up.
 */
#include "Road.h"

#include "economy/money/MoneyManager.h"
#include "engine/core/Format.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <QRegularExpression>

namespace {

// Indexed by the value of RoadStop, so the names must stay in the order of the enum, one for each
// stop: Match is 10 and so is "Match" here. A stop added to the enum alone would shift the names
// or run past the end of the list.
const QStringList StopNames = {"Terms",     "FirstGame",   "FirstGameDone", "BotGems",   "BotGame",
                               "BotResult", "LevelUp",     "Chapter",       "LevelTree", "Play",
                               "Match",     "MatchResult", "Rewards",       "Done"};

using MatchModel = MatchMain::Model;

/// The start of a text as it shows, without its markup.
QString Shown(const QString& key)
{
    QString text = Translate(key, QString("10"));
    // Markup goes before the cut, so that tags do not use up the 20 characters that are compared.
    text.remove(QRegularExpression("<[^>]*>"));
    return text.left(20);
}

// Compares by EventID, not by pointer. A missing configuration on either side counts as not
// playing, so Where then takes the game for an ordinary match.
bool IsPlayingEvent(const std::shared_ptr<StandardEventConfiguration>& event)
{
    const auto current = Global::Model::getInstance().CurrentEventConfig();
    return current && event && current->EventID() == event->EventID();
}

qint64 Gems()
{
    return MoneyManager::Instance()->DiamondWalletData()->GetAmount();
}

} // namespace

QString Road::NameOf(RoadStop stop)
{
    return StopNames[int(stop)];
}

// The match is exact, case included: "Match" gives stop 10, "match" gives none.
std::optional<RoadStop> Road::Named(const QString& name)
{
    const qsizetype index = StopNames.indexOf(name);
    return index < 0 ? std::nullopt : std::optional(RoadStop(index));
}

bool Road::OurHandIsReady()
{
    MatchMain::Controller* controller = MatchMain::Controller::getInstance();
    // The match model is read only once a started controller exists; before that the answer is
    // simply no.
    if (!controller || !controller->IsStarted())
        return false;
    const MatchModel& model = MatchModel::getInstance();
    return model.matchState == MatchModel::MatchState::active && model.IsItMyGo() &&
           model.roundStage == MatchModel::RoundStage::swapping && model.lockState == MatchModel::LockState::unlocked;
}

bool Road::Blocking()
{
    const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    return blockers && blockers->IsBlocking();
}

std::optional<RoadStop> Road::Where()
{
    // One look serves every Says until the next Where, while Find asks the driver anew each time.
    _screen = QString::fromUtf8(_driver.Look());
    const PopupManager* popups = PopupManager::Existing();
    const PopupTypes popup = popups ? popups->CurrentPopupType() : PopupTypes::None;
    const QString scene = Scenes::ActiveName();
    if (_driver.Find("AcceptTerms"))
        return RoadStop::Terms;
    // Tested before the scene, so the level-up popup is its own stop wherever it opens and is not
    // taken for a match or a reward popup.
    if (popup == PopupTypes::LevelUp_Blast)
        return RoadStop::LevelUp;
    if (scene == "MatchMain") {
        // These texts are tested ahead of firstGame below, which would claim the same screen while
        // the tutorial event is still the current one.
        if (popup == PopupTypes::TutorialComplete || Says("tutorial_tavik_next_match"))
            return RoadStop::FirstGameDone;
        if (Says("tutorial_starter_gift_gems_new"))
            return RoadStop::BotGems;
        EventController* events = EventController::getInstance();
        const bool firstGame = IsPlayingEvent(events->TutorialEventConfiguration());
        const bool botGame = IsPlayingEvent(events->TutorialBotEventConfiguration());
        if (_driver.Find("outro_home"))
            return botGame ? RoadStop::BotResult : RoadStop::MatchResult;
        if (firstGame)
            return RoadStop::FirstGame;
        // A popup makes this a stop even when the hand is not ready, so that Act gets a chance to
        // deal with it. With neither, such as during the opponent's turn, there is nothing to do
        // but wait.
        if (popup != PopupTypes::None || OurHandIsReady())
            return botGame ? RoadStop::BotGame : RoadStop::Match;
        return std::nullopt;
    }
    if (scene != "Default")
        return std::nullopt;
    if (Says("tutorial_chapter_rewards"))
        return RoadStop::Chapter;
    if (SlidesScript::getInstance() && SlidesScript::getInstance()->CurrentSlideType() == SlideType::LevelTree)
        return RoadStop::LevelTree;
    if (Says("tutorial_post_chapter"))
        return RoadStop::Play;
    // The hint about dust ends on the shop tab, away from Play.
    const bool awayFromPlay =
        !Blocking() && !TutorialManager::IsGuidanceRunning() && !_driver.Find("play") && _driver.Find("HomeTab");
    // The guided texts and the level tree have been ruled out above, so a popup still open here
    // counts as part of the rewards.
    if (popup != PopupTypes::None || DustBeingExplained() || awayFromPlay)
        return RoadStop::Rewards;
    if (!Blocking() && !TutorialManager::IsGuidanceRunning() && _driver.Find("play")) {
        const auto data = UserStateUtil::Data();
        const auto pending = SaveDataManager::Instance()->LastMatchRewards();
        // Home, once free after the guided chapter, explains the dust first.
        const bool dustExplained = data->GetHandyHintData("ShopDust", "currentLevel") < 0;
        // With one game counted the answer is Play. With two, the chapter completed and the dust
        // not yet explained, it is none, which leaves time for the hint to start. With the dust
        // explained and no match rewards pending, it is Done.
        if (data->CompletedFirstChapterTutorial && data->TotalGamesPlayed >= GamesOfTheRoad &&
            (!pending || pending->isEmpty()) && dustExplained)
            return RoadStop::Done;
        if (data->CompletedFirstChapterTutorial && data->TotalGamesPlayed >= GamesOfTheRoad && !dustExplained)
            return std::nullopt;
        return RoadStop::Play;
    }
    return std::nullopt;
}

void Road::Act(RoadStop stop)
{
    switch (stop) {
    case RoadStop::Terms:
        _driver.Tap("AcceptTerms");
        break;
    case RoadStop::FirstGame:
        FollowTheGuide();
        break;
    case RoadStop::FirstGameDone:
    case RoadStop::BotGems:
    case RoadStop::Chapter:
        // Without this text the guide is not waiting for a tap, and the step only lets time pass.
        if (Says("Tap to continue"))
            TapTheGuide();
        break;
    case RoadStop::BotGame:
        if (_lose)
            SkipTheRound();
        else
            PlayARound();
        break;
    case RoadStop::Match:
        PlayARound();
        break;
    case RoadStop::BotResult:
    case RoadStop::MatchResult:
        _driver.Tap("outro_home");
        break;
    case RoadStop::LevelUp:
        if (_driver.Find("level_up_continue"))
            _driver.Tap("level_up_continue");
        break;
    case RoadStop::LevelTree:
        if (Says("tutorial_close_level_tree") || !TutorialManager::IsGuidanceRunning())
            _driver.Tap("level_tree_close");
        break;
    case RoadStop::Play:
        _driver.Tap("play");
        break;
    case RoadStop::Rewards:
        // The hint comes first because it can run with no popup open, and the next branch would
        // then tap the home tab instead of following it.
        if (DustBeingExplained())
            FollowTheDustHint();
        else if (!PopupManager::Existing() || PopupManager::Existing()->CurrentPopupType() == PopupTypes::None)
            _driver.Tap("HomeTab");
        else if (!_driver.Tap("claim"))
            _driver.CloseWhatCovers();
        break;
    case RoadStop::Done:
        break;
    }
    _driver.Wait(0.5);
}

bool Road::GoTo(RoadStop last, double seconds)
{
    // Counts blank looks in a row, half a second each. The limit is passed at the 121st, when idle
    // reaches 60.5; any stop found sets it back to zero.
    double idle = 0;
    for (double spent = 0; spent < seconds;) {
        const std::optional<RoadStop> stop = Where();
        if (!stop) {
            _driver.Wait(0.5);
            spent += 0.5;
            idle += 0.5;
            if (idle > 60)
                return false;
            continue;
        }
        idle = 0;
        // Compared with the last entry only: staying at a stop adds nothing, while coming back to
        // it after another lists it again.
        if (met.isEmpty() || met.last() != *stop) {
            met.append(*stop);
            if (Shoot(*stop))
                continue; // the screen may have moved on
        }
        // Tests whether a result has been noted, not whether it was a win, so a loss stored as
        // false is kept too.
        if (*stop == RoadStop::BotResult && !botGameWon)
            botGameWon = Says("outro_you_win");
        // Relies on the order of the enum: with Play as the target, Match also ends the walk. The
        // stop that ends it is noted in met but not acted on.
        if (*stop >= last)
            return true;
        Act(*stop);
        // A flat charge for each action, whatever time it really took, so the limit in seconds is
        // approximate.
        spent += 1;
        // BotGems can be acted on several times before the gift arrives, so the highest balance
        // seen there is kept.
        if (*stop == RoadStop::BotGems)
            gemsAfterTheGift = std::max(gemsAfterTheGift, Gems());
    }
    return false;
}

QString Road::Met() const
{
    QStringList names;
    for (const RoadStop stop : met)
        names.append(NameOf(stop));
    return names.join(" ");
}

bool Road::Says(const QString& keyOrText) const
{
    // An underscore marks a translation key, of which only the visible start is sought; other
    // text, such as "Tap to continue", is sought whole and as written.
    const QString text = keyOrText.contains('_') ? Shown(keyOrText) : keyOrText;
    return _screen.contains(text);
}

void Road::TapTheGuide()
{
    _driver.TapAt({375, 60});
}

/// Each stop as it first stands, to $LETTARO_SHOTS when it is set. True when it took one, which took time.
bool Road::Shoot(RoadStop stop)
{
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS");
    if (folder.isEmpty())
        return false;
    _driver.Wait(1.5); // what comes in has settled
    // GoTo has already added the stop to met, so the numbers start at 1: Terms met first gives a
    // name ending in "-1-Terms.png".
    _driver.Shot(Format("{0}/road-{1}-{2}-{3}.png", folder, Stage::Height(), met.size(), NameOf(stop)));
    return true;
}

/// The steps of the guided first game, by what the guide says.
void Road::FollowTheGuide()
{
    // Upper case, to compare with BRAVEST below. That check is reached only when none of the
    // guide's known texts is on screen.
    const QString built = MatchModel::getInstance().GetCurrentBuildWord().toUpper();
    if (Says("tutorial_start_smiles"))
        _driver.Spell("SMILES");
    else if (Says("tutorial_select_row_two"))
        _driver.TapRowPoints(3);
    else if (Says("tutorial_select_letters_new"))
        _driver.Spell("BEAR");
    else if (Says("tutorial_make_brave_new"))
        _driver.Spell("BRAVE");
    else if (Says("tutorial_make_bravest_new"))
        _driver.Spell("BRAVEST");
    else if (Says("tutorial_swap") || Says("tutorial_do_better"))
        _driver.Tap("SwapButton");
    else if (Says("Tap to continue"))
        TapTheGuide();
    else if (built == "BRAVEST" && TutorialManager::IsTutorialRunning())
        _driver.TapRowPoints(4);
    else if (!Blocking() && OurHandIsReady())
        PlayARound(); // the last rounds are the player's own
}

/// The best word of the hand; a hint that comes up on the way is followed first.
void Road::PlayARound()
{
    if (Says("hint_lettaro_meter")) {
        _driver.Tap("LettaroInfo");
        _driver.Wait(1);
    }
    int played = 0;
    // Plays one round at most. When Autoplay returns some text, whatever covers the screen is
    // closed, and the next Act can try again.
    if (!_driver.Autoplay(1, played).isEmpty())
        _driver.CloseWhatCovers();
}

bool Road::DustBeingExplained()
{
    const TutorialManager* tutorials = TutorialManager::getInstance();
    return tutorials && tutorials->CurrentHandyHintRunning() == "ShopDust";
}

/// Each step of the hint about dust is met by a tap on the shop tab: the screen's blocker takes the other two.
void Road::FollowTheDustHint()
{
    // The tab's centre is worked out in its own coordinates and mapped to the scene, as TapAt
    // takes a point and not a name.
    if (const QQuickItem* shop = _driver.Find("ShopTab"))
        _driver.TapAt(shop->mapToScene(QPointF(shop->width() / 2, shop->height() / 2)));
}

/// A round given away from the match menu, which scores nothing.
void Road::SkipTheRound()
{
    if (Says("hint_lettaro_meter")) {
        _driver.Tap("LettaroInfo");
        _driver.Wait(1);
    }
    _driver.CloseWhatCovers();
    // Checked after the covers are closed, since the hand may have changed since Where looked. If
    // it is not ready, the round is left for a later Act.
    if (!OurHandIsReady())
        return;
    // The skip button is tapped only if the menu button took its tap and the skip button then
    // appeared within the wait of 3.
    if (_driver.Tap("MenuButton") && _driver.Until("SkipButton", 3))
        _driver.Tap("SkipButton");
    _driver.Wait(1);
    _driver.CloseWhatCovers();
}
