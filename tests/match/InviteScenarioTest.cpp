#include "app/Game.h"
#include "connector/FilePersistence.h"
#include "connector/QueueExecutor.h"
#include "connector/WebRequestHttpExecutor.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/rules/MatchModel.h"
#include "game/rules/TileUtil.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/invites/DeclineDecisionPopup.h"
#include "match/invites/GameInDifferentLanguagePopup.h"
#include "match/lists/ActiveGameTileItem.h"
#include "match/lists/ChallengeTileItem.h"
#include "match/lists/MatchesTileHolder.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/session/MatchController.h"
#include "multiplayer/BrisolResult.h"
#include "multiplayer/RoomParticipant.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/rooms/ByteArrayPayload.h"
#include "platform/Http.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/Phases.h"
#include "server/EmbeddedServer.h"
#include "server/TestClient.h"
#include "server/rooms/HostedRoom.h"
#include "shell/home/DefaultController.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

// Two players on the game's own server with classic games on: the other player's challenges reach the home list,
// are declined, declined with a block, and accepted in another language; the match then moves through its tiles.
// A challenge accepted from the list is played to its result screen against the other player's device.

namespace {

/// Waits for the result screen's home button; a rivalry badge that rose in the match is announced over the result
/// first, and is closed on its button.
bool HomeButtonPastTheRivalryBadges(Driver& driver, double seconds)
{
    for (int badge = 0; badge < 3 && !driver.Until("Home", seconds); ++badge) {
        if (PopupManager::Instance()->CurrentPopupType() != PopupTypes::RivalryBadge ||
            !driver.Tap("dismissRivalryBadge"))
            return false;
    }
    return driver.Until("Home", seconds);
}

using Backend = RoundBasedBackend<MvPlayer, MvRound, MvRoom>;

/// Another player, on a device of their own, playing through the real multiplayer client.
class Rival {
public:
    Rival(GameServer& server, const QString& name) : account(NewPlayer(server, name))
    {
        account.Ask<SessionUser>("user/updateUsername",
                                 Format(R"({{"user":{{"userNameForTag":"{0}"}}}})", name).toUtf8());
        const ConnectorSecrets secrets = server.Secrets();
        _store = std::make_unique<FilePersistence>(TemporaryFolder(), secrets.SharedKeyBytes(), secrets.StoreIvBytes());
        _cacheStore =
            std::make_unique<FilePersistence>(TemporaryFolder(), secrets.SharedKeyBytes(), secrets.StoreIvBytes());
        _executor = std::make_unique<QueueExecutor>(server.BaseUrl() + "api/", secrets, _store.get(),
                                                    std::make_shared<WebRequestHttpExecutor>(Services::Get<Http>()));
        _executor->Version = "1.0.0";
        _executor->DeviceId = account.deviceId;
        _executor->UserId = account.userId;
        _executor->Session = account.session;
        _cache = std::make_unique<BrisolCache>(*_cacheStore);
        _methods = std::make_unique<MultiplayerMethods>(*_executor, *_cache);
        _executor->QueueWaitingForLogin();
        backend = std::make_unique<Backend>(*_methods, _pushes, 30.0f);
    }

    ~Rival()
    {
        backend.reset();
        _methods.reset();
        _cache.reset();
        _executor.reset();
    }

    void Frame()
    {
        _executor->Update();
        backend->Update();
    }

    /// Sends a friend challenge in that language, and waits for the room.
    std::shared_ptr<MvRoom> Challenge(qint64 userId, const QString& language);

    TestClient account;
    std::unique_ptr<Backend> backend;

private:
    ClientPushHandler _pushes;
    std::unique_ptr<FilePersistence> _store, _cacheStore;
    std::unique_ptr<QueueExecutor> _executor;
    std::unique_ptr<BrisolCache> _cache;
    std::unique_ptr<MultiplayerMethods> _methods;
};

std::vector<Rival*> rivals;

/// Frames until the condition holds, the rivals' devices running too.
bool PumpUntil(const std::function<bool()>& condition, double seconds = 20)
{
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        if (condition())
            return true;
        RunFrames(1);
        for (Rival* rival : rivals)
            rival->Frame();
    }
    return condition();
}

std::shared_ptr<MvRoom> Rival::Challenge(qint64 userId, const QString& language)
{
    std::shared_ptr<MvRoom> room;
    const OrderedMap<QString, QString> parameters{{"minVersion", "0.0.1"},
                                                  {"seed", "4242"},
                                                  {"language", language},
                                                  {"rankingNamespace", language},
                                                  {"challengerUserId", QString::number(account.userId)},
                                                  {"challengeType", ""}};
    backend->CreateNewRoomAndInviteFriend(MvBackend::PvPDirectChallenge, MvPlayer{"tile_classic"},
                                          {std::make_shared<UserIdParticipant>(userId)}, parameters,
                                          [&](const BrisolResult<std::shared_ptr<MvRoom>>& result) {
                                              if (!result.HasError())
                                                  room = result.Result();
                                          });
    Require(PumpUntil([&] { return room != nullptr; }), "The challenge was never made");
    return room;
}

MvRound Word(const QString& word, int score)
{
    MvRound round;
    round.PlayedWord = word;
    round.Score = round.ScoreWithMatchBonuses = score;
    round.DrawnTileCount = 7;
    return round;
}

/// What the other player plays as round `index` of the room, as their device sees it; nothing while they wait.
using RoundChoice = std::function<std::optional<MvRound>(const MvRoom& room, int index)>;

/// One word a row, the same whatever the player does.
RoundChoice Words(QStringList words)
{
    return [words](const MvRoom&, int index) -> std::optional<MvRound> {
        MvRound round = Word(words[index], 3 + index);
        round.Row = index;
        return round;
    };
}

/// The player's own round of that index, word, row and score, once it has reached the server.
RoundChoice SameAsThePlayer()
{
    return [](const MvRoom& room, int index) -> std::optional<MvRound> {
        const auto played = room.HasOpponent() ? room.GetOpponentRounds() : QList<Round<MvRound>>();
        if (index >= played.size())
            return std::nullopt;
        return played[index].RoundPayload;
    };
}

/// What a word scores on a row of the opponent's card in round `index`: the card and its squares are the same on
/// both devices.
int ScoreOnTheirCard(const QString& word, int row, int index)
{
    MatchMain::Model& model = MatchMain::Model::getInstance();
    return TileUtil::GetPointsValueWithBonuses(word, model.scoreLines2()[row].bonuses(),
                                               model.GetRoundMultiplier(index + 1));
}

/// The dictionary's words that fill the row, each with what it scores there.
QList<std::pair<QString, int>> WordsThatFill(int row, int index)
{
    const int length = MatchMain::Model::getInstance().scoreLines2()[row].maxLetterCount();
    QList<std::pair<QString, int>> fits;
    for (const QString& word : DictionaryManager::getInstance().FindDisplayAllMatchingWords(
             "ABCDEFGHIJKLMNOPQRSTUVWXYZAEIOUNRST", DictionaryManager::WordListType::standard))
        if (word.size() == length)
            fits.append({word, ScoreOnTheirCard(word, row, index)});
    return fits;
}

/// The player's own rounds, but the first row takes another word that fills it, the one closest in score, and a
/// later row the word that levels the totals again. Equal totals, the all-rows bonus on both sides, and word
/// scores that differ.
RoundChoice SameTotalOtherWords(int rounds)
{
    return [rounds](const MvRoom& room, int index) -> std::optional<MvRound> {
        std::optional<MvRound> round = SameAsThePlayer()(room, index);
        if (!round)
            return round;
        const auto take = [&](const QString& word, int score) {
            round->PlayedWord = word;
            round->Score = round->ScoreWithMatchBonuses = score;
        };
        const auto fits = WordsThatFill(round->Row, index);
        if (index == 0) {
            std::optional<std::pair<QString, int>> closest;
            for (const auto& fit : fits)
                if (fit.second != round->Score &&
                    (!closest || std::abs(fit.second - round->Score) < std::abs(closest->second - round->Score)))
                    closest = fit;
            if (closest)
                take(closest->first, closest->second);
            return round;
        }
        // What her round must score for the totals to be level again.
        int level = 0;
        for (const auto& players : room.GetOpponentRounds().mid(0, index + 1))
            level += players.RoundPayload.Score;
        for (const auto& hers : room.GetMyRounds())
            level -= hers.RoundPayload.Score;
        if (level == round->Score)
            return round;
        for (const auto& [word, score] : fits)
            if (score == level) {
                take(word, score);
                return round;
            }
        if (index + 1 == rounds)
            ADD_FAILURE() << "no word fills row " << round->Row << " for " << level << " points";
        return round;
    };
}

/// The other player's side of a friend match: each of its `rounds` rounds as soon as the room allows it and the
/// choice has one, on the device's own frames. Runs until the room is finished.
Routine PlayAlong(Rival* rival, QString roomId, int rounds, RoundChoice choose)
{
    auto waiting = std::make_shared<bool>(false);
    for (int frame = 0;; ++frame) {
        co_await NextFrame();
        rival->Frame();
        const auto room = rival->backend->GetRoom(roomId);
        if (room && room->GetStatus() == RoundStatus::Finished)
            co_return;
        if (frame % 60 == 0)
            rival->backend->Refresh(); // no pushes reach this device
        if (!room || *waiting || room->GetStatus() != RoundStatus::NextRoundPlayable)
            continue;
        const int index = int(room->GetMyRounds().size());
        if (index >= rounds)
            continue;
        const std::optional<MvRound> round = choose(*room, index);
        if (!round)
            continue;
        *waiting = true;
        const auto answered = [waiting](const BrisolResult<std::shared_ptr<MvRoom>>&) { *waiting = false; };
        if (index + 1 == rounds)
            room->PlayRoundAndSubmitFinalGameQuality(*round, 40, answered);
        else
            room->PlayRound(*round, answered);
    }
}

bool StartGameAndGoHome()
{
    PastTheTutorialGames(false, true); // no hint in the way of the taps
    Game::Start(Options{.profile = TemporaryFolder()}, {375, 667});
    AcceptTermsWhenShown();
    const bool home = RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60);
    RunSeconds(1.5);
    // The home scene's own popups of a player past the tutorials (the daily gift, for one) are not these tests'.
    for (int i = 0; i < 10 && PopupManager::Instance()->HasPopup(); ++i) {
        PopupManager::Instance()->DismissAllPopups();
        RunSeconds(1);
    }
    return home;
}

/// Classic games on, as a server that offers them would have it, and the home scene laid out for them again.
void ClassicGamesOn()
{
    Global::Model& model = Global::Model::getInstance();
    model.blastSettings.IsBlast = false;
    model.classicGamesAvailability.HasClassicGames = true;
    Scenes::Load("Default");
    RunSeconds(1.5);
}

/// A match that starts goes to its intro, where there is one: the checks of the lists go on at home.
void ReturnHome()
{
    RunSeconds(0.5);
    if (Scenes::ActiveName() != "Default") {
        Scenes::Load("Default");
        RunSeconds(1.5);
    }
}

/// The create-game slide, opened again when a match start took the player away from it.
void ReturnToCreateGame()
{
    ReturnHome();
    // The home scene's own popups (the daily gift, for one) go first.
    for (int i = 0; i < 10 && PopupManager::Instance()->HasPopup(); ++i) {
        PopupManager::Instance()->DismissAllPopups();
        RunSeconds(1);
    }
    if (SlidesScript::getInstance()->CurrentSlideType() != SlideType::CreateGame) {
        Default::Controller::getInstance()->ShowCreateGame();
        RunSeconds(1);
    }
}

MatchesTileHolder* MatchList()
{
    return Scenes::Active() ? FindBelow<MatchesTileHolder>(Scenes::Active()) : nullptr;
}

/// The live tile of the room on the match list, if it is a T.
template <class T>
T* TileOf(const QString& roomId)
{
    MatchesTileHolder* list = MatchList();
    const QPointer<DynamicItem> tile = list ? list->SpawnedTiles().value(roomId) : nullptr;
    return tile && !IsDestroyed(tile) ? qobject_cast<T*>(tile.data()) : nullptr;
}

/// Asks the backend for the rooms again and waits until the tile of the room is a T.
template <class T>
T* RefreshUntilTile(const QString& roomId)
{
    MatchController::getInstance()->RefreshBackend();
    PumpUntil([&] { return TileOf<T>(roomId) != nullptr; });
    return TileOf<T>(roomId);
}

void Shot(const Driver& driver, const QString& name)
{
    if (const QString shots = qEnvironmentVariable("LETTARO_SHOTS"); !shots.isEmpty())
        driver.Shot(shots + "/" + name + ".png");
}

QString TextOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

QQuickItem* Part(QObject* tile, const char* name)
{
    return tile->property(name).value<QQuickItem*>();
}

bool Shown(QQuickItem* item)
{
    return item && item->isVisible();
}

} // namespace

/// The rival challenges the player in English and plays the five rounds along by `choose`; the player accepts from the
/// challenge's tile. Returns the match's report once its scene runs, or null.
std::shared_ptr<MatchReport> AcceptAChallengePlayedAlong(Driver& driver, Rival& rival, RoundChoice choose)
{
    const QString id = rival.Challenge(LocalProfileManager::GetLocalDisplayUser()->ID, "en")->Id();
    if (!RefreshUntilTile<ChallengeTileItem>(id))
        return nullptr;
    rivals.clear(); // from here her device runs on its own
    Routines::Start(Owner::Process(), PlayAlong(&rival, id, 5, std::move(choose)));
    if (!driver.Tap("acceptChallenge"))
        return nullptr;
    const bool running = RunUntil(
        [] {
            return Scenes::ActiveName() == "MatchMain" &&
                   MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
        },
        60);
    return running ? Global::Model::getInstance().currentMatchReport() : nullptr;
}

TEST(Invites, AChallengeIsDeclinedBlockedAcceptedInAnotherLanguageAndItsMatchMovesThroughItsTiles)
{
    ASSERT_TRUE(StartGameAndGoHome());
    ClassicGamesOn();
    GameServer& server = Services::Get<EmbeddedServer>().Server();
    const qint64 me = LocalProfileManager::GetLocalDisplayUser()->ID;
    ASSERT_GT(me, 0);
    Rival maya(server, "Maya");
    Rival ben(server, "Ben");
    rivals = {&maya, &ben};
    Driver driver;
    ASSERT_TRUE(driver.Find("No matches yet. Tap Play to start your first one!"));

    // Maya's challenge shows as a challenge tile with no wins on either side yet.
    const auto first = maya.Challenge(me, "en");
    auto* challenge = RefreshUntilTile<ChallengeTileItem>(first->Id());
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->DisplayName(), "Maya");
    EXPECT_EQ(challenge->TileSortType(), SortableItem::SortType::challenge);
    EXPECT_EQ(TextOf(Part(challenge, "versusNumberYou")), "0");
    EXPECT_EQ(TextOf(Part(challenge, "versusNumberThem")), "0");
    RunSeconds(0.5);
    EXPECT_FALSE(driver.Find("No matches yet. Tap Play to start your first one!"));
    Shot(driver, "lists-challenge");

    // Reject asks first; the back key closes the question and declines nothing.
    ASSERT_TRUE(driver.Tap("rejectChallenge"));
    RunSeconds(0.6);
    auto* decline = qobject_cast<DeclineDecisionPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_TRUE(decline);
    EXPECT_EQ(decline->UserID(), maya.account.userId);
    Shot(driver, "popup-decline");
    driver.Back();
    RunSeconds(0.6);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    ASSERT_TRUE(RefreshUntilTile<ChallengeTileItem>(first->Id()));

    // Declined and blocked: the tile goes, and Maya can no longer challenge the player.
    ASSERT_TRUE(driver.Tap("rejectChallenge"));
    RunSeconds(0.6);
    ASSERT_TRUE(driver.Tap("declineAndBlock"));
    ASSERT_TRUE(PumpUntil([&] { return !MatchList()->SpawnedTiles().contains(first->Id()); }));
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    // The block was answered: its analytics event names Maya.
    EXPECT_TRUE(PumpUntil([&] {
        const QString log = QString::fromUtf8(Files::Read(Profile::Path("analytics.log")).value_or(QByteArray()));
        for (const QString& line : log.split('\n'))
            if (line.contains("BlockedUser") && line.contains(QString::number(maya.account.userId)))
                return true;
        return false;
    }));
    std::optional<QString> refused;
    maya.backend->CreateNewRoomAndInviteFriend(MvBackend::PvPDirectChallenge, MvPlayer{},
                                               {std::make_shared<UserIdParticipant>(me)}, std::nullopt,
                                               [&](const BrisolResult<std::shared_ptr<MvRoom>>& result) {
                                                   refused = result.HasError() ? result.Error() : QString();
                                               });
    ASSERT_TRUE(PumpUntil([&] { return refused.has_value(); }));
    EXPECT_FALSE(refused->isEmpty()) << "the blocked player's challenge was let through";

    // Ben challenges in Swedish: play asks first, and playing anyway accepts the challenge.
    // The device has played him before: his tile shows the wins of each side.
    UserVersusInfo record;
    record.UserID = ben.account.userId;
    record.HasPlayedClassic = true;
    record.YourWins = 3;
    record.TheirWins = 1;
    const auto swedish = ben.Challenge(me, "sv");
    auto* rematchable = RefreshUntilTile<ChallengeTileItem>(swedish->Id());
    ASSERT_TRUE(rematchable);
    SaveDataManager::Instance()->VersusInfo()->insert(rematchable->FullUsername(), record);
    MatchList()->DrawFromMatchList();
    EXPECT_EQ(TextOf(Part(rematchable, "versusNumberYou")), "3");
    EXPECT_EQ(TextOf(Part(rematchable, "versusNumberThem")), "1");
    ASSERT_TRUE(driver.Tap("acceptChallenge"));
    RunSeconds(0.6);
    auto* language = qobject_cast<GameInDifferentLanguagePopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_TRUE(language);
    EXPECT_TRUE(driver.Find("This challenge is played in Swedish. Your other matches stay in your own language."));
    Shot(driver, "popup-language");
    ASSERT_TRUE(driver.Tap("playAnyway"));
    ReturnHome();
    auto* game = RefreshUntilTile<ActiveGameTileItem>(swedish->Id());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->TileSortType(), SortableItem::SortType::yourMove);
    EXPECT_EQ(game->DisplayName(), "Ben");
    EXPECT_TRUE(Shown(Part(game, "yourMoveButton")));
    EXPECT_FALSE(Shown(Part(game, "timeRemainingObject"))) << "three days are left";
    Shot(driver, "lists-your-move");

    // The countdown of the player's round: none with a day left, hours below that, at least a minute at the end.
    const auto shiftTo = [&](TimeSpan left) {
        Clock::Shift(game->SortingDateTime().ToUniversalTime() - ServerTimeUtil::GetServerTime() - left);
        game->UpdateTimeRemaining();
        return Shown(Part(game, "timeRemainingObject")) ? TextOf(Part(game, "timeRemainingText")) : QString();
    };
    EXPECT_EQ(shiftTo(TimeSpan(1, 0, 0, 0)), "");
    EXPECT_EQ(shiftTo(TimeSpan(0, 5, 59, 0)), "5 h left");
    EXPECT_EQ(shiftTo(TimeSpan(0, 0, 0, 30)), "1 min left");
    RunSeconds(0.2);
    EXPECT_GT(Part(game, "timeRemainingObject")->scale(), 1) << "the flash draws the eye to it";
    Shot(driver, "lists-countdown");

    // The player's round: now it is Ben's move.
    const auto mine = MvBackend::getInstance()->GetRoom(swedish->Id());
    ASSERT_TRUE(mine);
    bool played = false;
    mine->PlayRound(Word("ORD", 5), [&](const BrisolResult<std::shared_ptr<MvRoom>>&) { played = true; });
    ASSERT_TRUE(PumpUntil([&] { return played; }));
    game = RefreshUntilTile<ActiveGameTileItem>(swedish->Id());
    ASSERT_TRUE(PumpUntil([&] { return game && game->TileSortType() == SortableItem::SortType::theirMove; }));
    EXPECT_TRUE(Shown(Part(game, "theirMoveButton")));
    EXPECT_FALSE(Shown(Part(game, "yourMoveButton")));
    Shot(driver, "lists-their-move");

    // Ben resigns: the tile offers the result, and the home page the rematch with him.
    ben.backend->Refresh();
    ASSERT_TRUE(PumpUntil([&] {
        const auto seen = ben.backend->GetRoom(swedish->Id());
        return seen && seen->HasOpponent() && seen->GetOpponentRounds().size() == 1;
    }));
    bool resigned = false;
    ben.backend->GetRoom(swedish->Id())->Resign([&](const BrisolResult<std::shared_ptr<MvRoom>>&) { resigned = true; });
    ASSERT_TRUE(PumpUntil([&] { return resigned; }));
    const auto records = SaveDataManager::Instance()->VersusInfo();
    records->find(LocalProfileManager::GetDisplayUserFromRoomParticipant(*mine->GetOpponent())->FullUsername())
        ->ShowRematchTile = true;
    SaveDataManager::Instance()->SaveUserVersusInfos(records);
    game = RefreshUntilTile<ActiveGameTileItem>(swedish->Id());
    ASSERT_TRUE(PumpUntil([&] { return game && game->TileSortType() == SortableItem::SortType::viewResult; }));
    EXPECT_TRUE(Shown(Part(game, "resultButton")));
    EXPECT_FALSE(Shown(Part(game, "gameScoresRoot")));
    auto* rematches = FindBelow<RematchSuggestionTileHolder>(Scenes::Active());
    ASSERT_TRUE(rematches);
    ASSERT_TRUE(PumpUntil([&] { return rematches->SpawnedTiles().contains(QString::number(ben.account.userId)); }));
    EXPECT_EQ(rematches->SpawnedTiles().value(QString::number(ben.account.userId))->DisplayName(), "Ben")
        << "the rematch tile names the player, not the account";
    Shot(driver, "lists-result");
    if (QQuickItem* page = FindNamed(Scenes::Active(), "homeLists"))
        page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
    RunSeconds(0.3);
    ASSERT_TRUE(driver.Find("rematch"));
    Shot(driver, "lists-rematch");

    // Once its rewards are taken the finished match leaves the list.
    MvBackend::getInstance()->GetRoom(swedish->Id())->SetMyEndState({{"HasCollectedRewards", "1"}});
    EXPECT_TRUE(PumpUntil([&] {
        MatchController::getInstance()->RefreshBackend();
        RunSeconds(0.2);
        return !MatchList()->SpawnedTiles().contains(swedish->Id());
    }));

    // With classic games on, play opens the create-game slide: an instant match online, a bot match offline, and
    // no random live match offline.
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(PumpUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::CreateGame; }));
    RunSeconds(1);
    Shot(driver, "slide-create-game");
    Global::Model& model = Global::Model::getInstance();
    ASSERT_TRUE(driver.Tap("instantMatch"));
    ASSERT_TRUE(model.currentMatchReport());
    EXPECT_EQ(model.currentMatchReport()->AnalyticsGameStartLocation, StartLocation::CreateGameSlide);
    EXPECT_NE(model.currentMatchReport()->MatchType, MatchType::standAloneOffline);
    ReturnToCreateGame();
    driver.Run("offline on");
    const auto online = model.currentMatchReport();
    ASSERT_TRUE(driver.Tap("randomMatch"));
    RunSeconds(0.6);
    EXPECT_EQ(model.currentMatchReport(), online);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(0.6);
    ASSERT_TRUE(driver.Tap("instantMatch"));
    ASSERT_TRUE(model.currentMatchReport());
    EXPECT_EQ(model.currentMatchReport()->MatchType, MatchType::standAloneOffline);
    EXPECT_EQ(model.currentMatchReport()->AnalyticsGameStartState, StartState::Regular);
    rivals.clear();
}

TEST(Invites, ARandomMatchWaitsForAnUnknownOpponentAndGetsANewTileWhenOneArrives)
{
    ASSERT_TRUE(StartGameAndGoHome());
    ClassicGamesOn();
    GameServer& server = Services::Get<EmbeddedServer>().Server();
    Rival sam(server, "Sam");
    rivals = {&sam};
    Driver driver;

    // A challenge in another language, turned down from its question: declined, and nobody blocked.
    const auto swedish = sam.Challenge(LocalProfileManager::GetLocalDisplayUser()->ID, "sv");
    ASSERT_TRUE(RefreshUntilTile<ChallengeTileItem>(swedish->Id()));
    ASSERT_TRUE(driver.Tap("acceptChallenge"));
    RunSeconds(0.6);
    ASSERT_TRUE(driver.Tap("declineGame"));
    ASSERT_TRUE(PumpUntil([&] { return !MatchList()->SpawnedTiles().contains(swedish->Id()); }));
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    EXPECT_FALSE(Global::Model::getInstance().currentMatchReport());
    EXPECT_FALSE(
        QString::fromUtf8(Files::Read(Profile::Path("analytics.log")).value_or(QByteArray())).contains("BlockedUser"));

    // A random live match from the create-game slide: the opponent is not known yet.
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(PumpUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::CreateGame; }));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("randomMatch"));
    Global::Model& model = Global::Model::getInstance();
    ASSERT_TRUE(PumpUntil([&] { return model.currentMatchReport() && !model.currentMatchReport()->RoomId.isEmpty(); }));
    const QString id = model.currentMatchReport()->RoomId;
    ReturnHome();
    SlidesScript::getInstance()->CloseAllSlides();
    RunSeconds(1);
    auto* waiting = RefreshUntilTile<ActiveGameTileItem>(id);
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->IsPvPWithUnknownOpponent());
    EXPECT_EQ(waiting->DisplayName(), "Mystery opponent");

    // The first round played, it waits for an opponent, and says so.
    bool played = false;
    MvBackend::getInstance()->GetRoom(id)->PlayRound(
        Word("FIRST", 5), [&](const BrisolResult<std::shared_ptr<MvRoom>>&) { played = true; });
    ASSERT_TRUE(PumpUntil([&] { return played; }));
    MatchController::getInstance()->RefreshBackend();
    EXPECT_TRUE(PumpUntil([&] { return waiting->TileSortType() == SortableItem::SortType::theirMove; }));
    EXPECT_TRUE(Shown(Part(waiting, "noOpponentYetObject")));
    RunSeconds(0.3);
    Shot(driver, "lists-finding-opponent");

    // Sam is placed in the room: the tile is made again, with his name.
    const QPointer<ActiveGameTileItem> before = waiting;
    std::shared_ptr<MvRoom> joined;
    OrderedMap<QString, QString> parameters{{"seed", "99"}, {"language", "en"}};
    sam.backend->StartSimpleTwoPlayerMatchmaking(MvBackend::NormalRandomGame, "en", MvPlayer{"tile_classic"},
                                                 &parameters, [&](const BrisolResult<std::shared_ptr<MvRoom>>& result) {
                                                     if (!result.HasError())
                                                         joined = result.Result();
                                                 });
    ASSERT_TRUE(PumpUntil([&] { return joined != nullptr; }));
    ASSERT_EQ(joined->GetRoomId(), id);
    MatchController::getInstance()->RefreshBackend();
    ASSERT_TRUE(PumpUntil([&] {
        const auto* tile = TileOf<ActiveGameTileItem>(id);
        return tile && !tile->IsPvPWithUnknownOpponent();
    }));
    auto* named = TileOf<ActiveGameTileItem>(id);
    EXPECT_NE(named, before.data());
    EXPECT_EQ(named->DisplayName(), "Sam");
    EXPECT_EQ(named->TileSortType(), SortableItem::SortType::theirMove);
    EXPECT_FALSE(Shown(Part(named, "noOpponentYetObject")));
    rivals.clear();
}

TEST(Invites, AFriendMatchIsPlayedRoundByRoundAgainstTheOtherDeviceToItsResultAndARematchWithTheirName)
{
    ASSERT_TRUE(StartGameAndGoHome());
    ClassicGamesOn();
    GameServer& server = Services::Get<EmbeddedServer>().Server();
    Rival maya(server, "Maya");
    rivals = {&maya};
    Driver driver;
    UserStateUtil::Data()->CompletedFirstChapterTutorial = true; // the result screen offers a look at the board

    const auto report = AcceptAChallengePlayedAlong(driver, maya, Words({"CAT", "DOGS", "HOUSE", "GARDEN", "PLANETS"}));
    ASSERT_TRUE(report);
    const QString id = report->RoomId;
    EXPECT_EQ(report->Opponent, OpponentType::Human);

    // Every round waits for hers; the result screen comes once both cards are full.
    const auto played = driver.Run("autoplay");
    ASSERT_TRUE(driver.IsSound()) << played.toStdString();
    EXPECT_EQ(report->RoundData1.size(), 5);
    QStringList theirs;
    for (const RoundData& round : report->RoundData2)
        theirs.append(round.Word);
    EXPECT_EQ(theirs, QStringList({"CAT", "DOGS", "HOUSE", "GARDEN", "PLANETS"}));
    // The challenge's seed deals the same hands every time, and the best words fill every row: the meter is full
    // and the bonus is added once.
    int rows = 0;
    for (const RoundData& round : report->RoundData1)
        rows += round.Score;
    EXPECT_TRUE(report->HasDicaro1);
    EXPECT_EQ(report->TotalScore1, rows + MatchMain::Model::getInstance().dicareeBonus());
    ASSERT_TRUE(LettaroMeterScript::getInstance());
    EXPECT_DOUBLE_EQ(LettaroMeterScript::getInstance()->meter()->fillAmount(), 1.0);
    ASSERT_TRUE(RunUntil(
        [] {
            return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
        },
        10));
    EXPECT_TRUE(RunUntil([&] { return maya.backend->GetRoom(id)->GetStatus() == RoundStatus::Finished; }, 20));
    ASSERT_TRUE(HomeButtonPastTheRivalryBadges(driver, 15));
    RunSeconds(2);
    Shot(driver, "friend-match-result");
    // The board can be looked at, and the results button brings the screen back; it hides while the screen shows.
    EXPECT_FALSE(driver.Find("ResultsButton"));
    ASSERT_TRUE(driver.Tap("outro_review"));
    RunSeconds(0.5);
    Shot(driver, "friend-match-board");
    ASSERT_TRUE(driver.Tap("ResultsButton"));
    RunSeconds(0.5);
    EXPECT_FALSE(driver.Find("ResultsButton"));
    EXPECT_TRUE(driver.Find("outro_home"));

    // The head-to-head record is kept under her name and tag, and the home page offers the rematch by her name.
    QString kept;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& [name, record] : *SaveDataManager::Instance()->VersusInfo())
                if (record.UserID == maya.account.userId && record.ShowRematchTile)
                    kept = name;
            return !kept.isEmpty();
        },
        10));
    EXPECT_TRUE(kept.startsWith("Maya#")) << kept.toStdString();
    ASSERT_TRUE(HomeFromTheResultScreen(driver));
    auto* rematches = FindBelow<RematchSuggestionTileHolder>(Scenes::Active());
    ASSERT_TRUE(rematches);
    const QString key = QString::number(maya.account.userId);
    ASSERT_TRUE(RunUntil([&] { return rematches->SpawnedTiles().contains(key); }, 10));
    EXPECT_EQ(rematches->SpawnedTiles().value(key)->DisplayName(), "Maya");
}

TEST(Invites, AFriendMatchWithTheSameWordInEveryRowOnBothSidesIsAFullTieAndALoss)
{
    ASSERT_TRUE(StartGameAndGoHome());
    ClassicGamesOn();
    GameServer& server = Services::Get<EmbeddedServer>().Server();
    Rival maya(server, "Maya");
    rivals = {&maya};
    Driver driver;

    // Both players are dealt the challenge's letters on its board, and she plays each round as the player did.
    const auto report = AcceptAChallengePlayedAlong(driver, maya, SameAsThePlayer());
    ASSERT_TRUE(report);
    const auto played = driver.Run("autoplay");
    ASSERT_TRUE(driver.IsSound()) << played.toStdString();

    // Equal totals, and equal word scores all the way down: the tie-break finds no winner, and a full tie is lost.
    ASSERT_EQ(report->RoundData1.size(), 5);
    ASSERT_EQ(report->RoundData2.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(report->RoundData2[i].Word, report->RoundData1[i].Word);
        EXPECT_EQ(report->RoundData2[i].Row, report->RoundData1[i].Row);
        EXPECT_EQ(report->RoundData2[i].Score, report->RoundData1[i].Score);
    }
    EXPECT_GT(report->TotalScore1, 0);
    EXPECT_EQ(report->TotalScore1, report->TotalScore2);
    EXPECT_EQ(report->CompletionType, CompletionType::tiebreakerVictory);
    EXPECT_EQ(report->WinnerId, maya.account.userId);

    ASSERT_TRUE(HomeButtonPastTheRivalryBadges(driver, 30));
    RunSeconds(2);
    Shot(driver, "friend-match-full-tie");
    // The screen tells it as it is: no winner named, no side with the tie-break's badge, and why it is a loss.
    EXPECT_TRUE(driver.Find("Nobody wins"));
    EXPECT_FALSE(driver.Find("Maya wins"));
    EXPECT_FALSE(driver.Find("You win!"));
    EXPECT_FALSE(driver.Find("Tie-break"));
    EXPECT_TRUE(driver.Find("Equal totals and the same word scores: a full tie counts as a loss for both players."));
    EXPECT_TRUE(driver.IsSound());
}

TEST(Invites, AFriendMatchOfEqualTotalsGoesToTheBetterWordScores)
{
    ASSERT_TRUE(StartGameAndGoHome());
    ClassicGamesOn();
    GameServer& server = Services::Get<EmbeddedServer>().Server();
    Rival maya(server, "Maya");
    rivals = {&maya};
    Driver driver;

    const auto report = AcceptAChallengePlayedAlong(driver, maya, SameTotalOtherWords(5));
    ASSERT_TRUE(report);
    const auto played = driver.Run("autoplay");
    ASSERT_TRUE(driver.IsSound()) << played.toStdString();

    // Equal totals; the word scores, best first, decide at the first place where they differ.
    ASSERT_EQ(report->RoundData2.size(), 5);
    EXPECT_TRUE(report->HasDicaro1);
    EXPECT_TRUE(report->HasDicaro2);
    EXPECT_EQ(report->TotalScore1, report->TotalScore2);
    QList<int> ours, theirs;
    for (int i = 0; i < 5; ++i) {
        ours.append(report->RoundData1[i].Score);
        theirs.append(report->RoundData2[i].Score);
    }
    std::sort(ours.begin(), ours.end(), std::greater<>());
    std::sort(theirs.begin(), theirs.end(), std::greater<>());
    ASSERT_NE(ours, theirs);
    const auto differ = std::mismatch(ours.begin(), ours.end(), theirs.begin());
    const bool won = *differ.first > *differ.second;
    EXPECT_EQ(report->CompletionType, CompletionType::tiebreakerVictory);
    EXPECT_EQ(report->WinnerId, won ? LocalProfileManager::GetLocalDisplayUser()->ID : maya.account.userId);
    ASSERT_TRUE(HomeButtonPastTheRivalryBadges(driver, 30));
    RunSeconds(2);
    Shot(driver, "friend-match-tie-break");
    // The winner's side carries the tie-break's badge, and the screen says what decided it.
    EXPECT_TRUE(driver.Find(won ? "You win!" : "Maya wins"));
    EXPECT_FALSE(driver.Find(won ? "Maya wins" : "You win!"));
    EXPECT_TRUE(driver.Find("Tie-break"));
    EXPECT_TRUE(driver.Find("Equal totals! The higher word scores decided the tie-break."));
    EXPECT_TRUE(driver.IsSound());
}

TEST(Invites, AChallengeWhoseFirstRoundCannotBeOnTheCardIsAbortedCleanly)
{
    ASSERT_TRUE(StartGameAndGoHome());
    ClassicGamesOn();
    GameServer& server = Services::Get<EmbeddedServer>().Server();
    Rival sam(server, "Sam");
    rivals = {&sam};
    Driver driver;

    // A round on a row that the card does not have, as a server that did not check rounds kept it: the device plays
    // its round, and the room then holds it on row 9.
    const auto challenge = sam.Challenge(LocalProfileManager::GetLocalDisplayUser()->ID, "en");
    const QString id = challenge->Id();
    MvRound impossible = Word("CAT", 9);
    bool played = false;
    challenge->PlayRound(impossible, [&](const BrisolResult<std::shared_ptr<MvRoom>>&) { played = true; });
    ASSERT_TRUE(PumpUntil([&] { return played; }));
    impossible.Row = 9;
    std::vector<std::function<void()>> told;
    server.Data().Transact([&](SQLite::Database& db) {
        JsonValue nothing;
        Call call{server, db, *nothing};
        call.now = Clock::UnixMilliseconds();
        auto room = HostedRoom::Load(call, id);
        const auto round = room->log.takeLast();
        room->AddInvocation(round->Command(), round->InvokerUserId(), round->UtcTimeInMilliSeconds(),
                            round->GenericPayload(), std::make_shared<ByteArrayPayload>(ToJson(impossible)));
        room->Save(call);
        told = std::move(call.afterCommit);
    });
    for (const auto& tell : told)
        tell();
    ASSERT_TRUE(RefreshUntilTile<ChallengeTileItem>(id));
    ASSERT_TRUE(PumpUntil([&] {
        const auto room = MvBackend::getInstance()->GetRoom(id);
        return room && room->GetOpponentRounds().size() == 1;
    }));

    ASSERT_TRUE(driver.Tap("acceptChallenge"));
    ASSERT_TRUE(PumpUntil([] { return Scenes::ActiveName() == "MatchMain"; }, 30));
    // Her round is placed on her card once the player's first is played.
    int rounds = 0;
    EXPECT_EQ(driver.Autoplay(1, rounds), "");
    // The match ends on the home screen, its report gone and the room left resigned; nothing faults on the way.
    ASSERT_TRUE(PumpUntil([] { return Scenes::ActiveName() == "Default"; }, 30));
    EXPECT_FALSE(Global::Model::getInstance().activeMatchReports()->contains(id));
    EXPECT_TRUE(PumpUntil([&] {
        const auto room = MvBackend::getInstance()->GetRoom(id);
        return !room || room->GetStatus() == RoundStatus::Finished;
    }));
    EXPECT_TRUE(driver.IsSound());
    rivals.clear();
}
