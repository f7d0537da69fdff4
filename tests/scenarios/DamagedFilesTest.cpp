#include "app/Game.h"
#include "drive/Driver.h"
#include "drive/Road.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/DailyRewardPopup.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/reveals/CurrencyChestPopup.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "platform/Network.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/Phases.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <sched.h>
#include <sys/mount.h>

// Every file that the game keeps in the profile, and the built-in server's, damaged in turn: emptied, cut in half
// and overwritten with random bytes. The next launch must come up playable (home, or the terms and first game of a
// player the server does not know), never hang or crash, and never leave the server's copy of the player replaced
// by a blank record. And a full disk, where every write fails: the game plays on, and the server's copy stays.

namespace {

const char* const ReportVariable = "LETTARO_DAMAGE_REPORT";

/// The player's records that the prepared profile holds, well away from a new player's.
const int PreparedLevel = 5;
const int PreparedExp = 321;
const int PreparedGames = 7;

struct StoredPlayer {
    bool found = false;
    int level = 0;
    int exp = 0;
    int games = 0;

    void Members(JsonMembers& member)
    {
        member("_currentLevel", level);
        member("_totalExp", exp);
        member("_totalGamesPlayed", games);
    }
};

/// The server's copy of the first player, read from the built-in server's database.
StoredPlayer ServerCopy(const QString& profile)
{
    StoredPlayer player;
    const QString path = profile + "/server/server.sqlite";
    if (!QFile::exists(path))
        return player;
    try {
        SQLite::Database database(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement record(database, "SELECT data FROM userStates WHERE userId = 1 AND type = "
                                           "'private_client_read_write_type' AND namespace = ''");
        if (record.executeStep()) {
            player = FromJson<StoredPlayer>(QByteArray::fromStdString(record.getColumn(0).getString()));
            player.found = true;
        }
    } catch (const std::exception&) {
        // a damaged database has no copy to read
    }
    return player;
}

/// The first player's tickets on the built-in server.
qint64 ServerTickets(const QString& profile)
{
    SQLite::Database database((profile + "/server/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement wallet(database, "SELECT amount FROM wallets WHERE userId = 1 AND currency = 1");
    return wallet.executeStep() ? wallet.getColumn(0).getInt64() : 0;
}

/// Every file below the folder, by its path from there; the hidden files of a write in progress are passed over.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories);
    while (each.hasNext())
        files.append(QDir(folder).relativeFilePath(each.next()));
    files.sort();
    return files;
}

void CopyFolder(const QString& from, const QString& to)
{
    for (const QString& file : FilesBelow(from)) {
        QDir().mkpath(QFileInfo(to + "/" + file).absolutePath());
        ASSERT_TRUE(QFile::copy(from + "/" + file, to + "/" + file)) << file.toStdString();
    }
}

enum class Damage { Emptied, Halved, Garbled };

const char* NameOf(Damage damage)
{
    return damage == Damage::Emptied ? "Emptied" : damage == Damage::Halved ? "Halved" : "Garbled";
}

void Apply(Damage damage, const QString& path, int seed)
{
    QFile file(path);
    const qint64 size = file.size();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    if (damage == Damage::Garbled) {
        Random random(seed);
        QByteArray bytes(std::max<qint64>(size, 64), '\0');
        for (char& byte : bytes)
            byte = char(random.Range(0, 256));
        file.write(bytes);
    } else {
        file.resize(damage == Damage::Emptied ? 0 : size / 2);
    }
}

/// Which files a case damages, by their path in the profile.
struct FileGroup {
    const char* name;
    std::function<bool(const QString&)> holds;
};

const QList<FileGroup> Groups = {
    {"Records", [](const QString& file) { return file.startsWith("corvane/"); }},
    {"SettingsAndIds",
     [](const QString& file) { return !file.contains('/') && !file.endsWith(".log") && !file.endsWith(".bytes"); }},
    {"CachesAndImages",
     [](const QString& file) {
         return file.endsWith(".bytes") ||
                (file.contains('/') && !file.startsWith("corvane/") && !file.startsWith("server/"));
     }},
    {"Logs", [](const QString& file) { return file.endsWith(".log"); }},
    {"Server", [](const QString& file) { return file.startsWith("server/"); }},
};

/// The files whose damage stops the game with a message: which server the profile is for, and the built-in
/// server's settings and keys, whose defaults would change who may do what.
const QStringList RefusesWhenDamaged = {"server-id", "server/settings.json", "server/secrets.json"};

/// A profile that has played: records well past a new player's on the server too, a store purchase, the shop's and
/// the match's caches, and a match left in the middle.
QString Prepared()
{
    const QString profile = TemporaryFolder() + "/prepared";
    EXPECT_EQ(RunPhase("DamagedPhase.Prepare", profile), 0);
    const StoredPlayer stored = ServerCopy(profile);
    EXPECT_TRUE(stored.found && stored.level == PreparedLevel && stored.games >= PreparedGames);
    return profile;
}

struct Case {
    const char* group;
    Damage damage;
};

} // namespace

class DamagedFiles : public testing::TestWithParam<Case> {};

TEST_P(DamagedFiles, EachOneStartsTheGameAgainWithTheServersCopyKept)
{
    const QString prepared = Prepared();
    ASSERT_FALSE(HasFailure());
    const FileGroup& group =
        *std::ranges::find_if(Groups, [](const FileGroup& each) { return QByteArray(each.name) == GetParam().group; });
    const QString report = TemporaryFolder() + "/report";
    qputenv(ReportVariable, report.toUtf8());
    int tested = 0, seed = 1;
    for (const QString& file : FilesBelow(prepared)) {
        if (!group.holds(file) || file.endsWith("-shm"))
            continue;
        ++tested;
        const QString profile = TemporaryFolder() + "/" + QString::number(tested);
        CopyFolder(prepared, profile);
        Apply(GetParam().damage, profile + "/" + file, ++seed);
        Files::AppendLine(report, Format("{0} {1}:", NameOf(GetParam().damage), file).toUtf8());
        EXPECT_EQ(RunPhase("DamagedPhase.StartsAgain", profile), 0) << file.toStdString();
        // A game that will not start names the file, and only for the files that say whose the profile is.
        const QString outcome = QString::fromUtf8(Files::Read(report).value_or("")).trimmed().section('\n', -1);
        if (outcome.contains("says:")) {
            EXPECT_TRUE(RefusesWhenDamaged.contains(file)) << file.toStdString() << outcome.toStdString();
            EXPECT_TRUE(outcome.contains(file)) << outcome.toStdString();
        }
        // The server's copy is never replaced by a blank one; a database that was itself damaged has none to keep.
        if (!file.startsWith("server/server.sqlite")) {
            const StoredPlayer stored = ServerCopy(profile);
            EXPECT_TRUE(stored.found) << file.toStdString();
            EXPECT_GE(stored.level, PreparedLevel) << file.toStdString();
            EXPECT_GE(stored.exp, PreparedExp) << file.toStdString();
            EXPECT_GE(stored.games, PreparedGames) << file.toStdString();
        }
    }
    EXPECT_GT(tested, 0);
    std::printf("%s", Files::Read(report).value_or("").constData());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, testing::ValuesIn([] {
                             std::vector<Case> cases;
                             for (const FileGroup& group : Groups)
                                 for (const Damage damage : {Damage::Emptied, Damage::Halved, Damage::Garbled})
                                     cases.push_back({group.name, damage});
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.group) + NameOf(info.param.damage);
                         });

TEST(DamagedPhase, Prepare)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DamagedFiles";
    ASSERT_TRUE(StartAtHome(qEnvironmentVariable(PhaseProfile), true, true));
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = PreparedLevel;
    data->LastLevelCashedOut = PreparedLevel;
    data->TotalExp = PreparedExp;
    data->TotalGamesPlayed = PreparedGames;
    UserStateUtil::WriteToDiskAndServer(data);
    RunSeconds(3);
    Driver driver;
    // A store purchase, and the card stacks' pictures.
    ASSERT_TRUE(driver.Tap("ShopTab"));
    RunSeconds(2);
    ASSERT_TRUE(driver.Tap("buy_starter_pack"));
    RunSeconds(3);
    DismissPopups();
    ASSERT_TRUE(driver.Tap("HomeTab"));
    RunSeconds(2);
    // A match begun, with its dictionary, and left after a round.
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    int played = 0;
    ASSERT_EQ(driver.Autoplay(1, played), "");
    RunSeconds(3);
    KillTheGame();
}

TEST(DamagedPhase, StartsAgain)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DamagedFiles";
    try {
        Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, {750, 1334});
    } catch (const Exception& refusal) {
        // The game does not start, and says why.
        Files::AppendLine(qEnvironmentVariable(ReportVariable), Format("    says: {0}", refusal.what()).toUtf8());
        return;
    }
    Road road(false);
    std::optional<RoadStop> stop;
    ASSERT_TRUE(RunUntil([&] { return (stop = road.Where()).has_value(); }, 90)) << road.Screen().toStdString();
    QString seen = Road::NameOf(*stop);
    if (UserStateUtil::AreUserStatesMergedAndValidated())
        seen += Format(" at level {0}", UserStateUtil::Data()->CurrentLevel);
    Files::AppendLine(qEnvironmentVariable(ReportVariable), ("    " + seen).toUtf8());
    // A launch that goes home is the same player's, with the records that the server keeps.
    if (*stop >= RoadStop::Chapter && *stop != RoadStop::Match && *stop != RoadStop::MatchResult)
        EXPECT_GE(UserStateUtil::Data()->CurrentLevel, PreparedLevel);
    RunSeconds(3); // what it sends reaches the server
}

// The player's records lost while the server cannot be reached: what the game starts with meanwhile must not
// replace the server's copy once it can.

TEST(DamagedFiles, RecordsLostWhileOfflineLeaveTheServersCopy)
{
    const QString prepared = Prepared();
    ASSERT_FALSE(HasFailure());
    for (const char* record : {"corvane/MvPrivateUserState", "corvane/MvPublicUserState"})
        Apply(Damage::Emptied, prepared + "/" + record, 0);
    EXPECT_EQ(RunPhase("DamagedPhase.StartsOfflineAndComesOnline", prepared), 0);
    const StoredPlayer stored = ServerCopy(prepared);
    EXPECT_TRUE(stored.found);
    EXPECT_GE(stored.level, PreparedLevel);
    EXPECT_GE(stored.exp, PreparedExp);
    EXPECT_GE(stored.games, PreparedGames);
}

TEST(DamagedPhase, StartsOfflineAndComesOnline)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DamagedFiles";
    Network::SetOffline(true);
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, {750, 1334});
    RunSeconds(30);
    Network::SetOffline(false);
    Road road(false);
    std::optional<RoadStop> stop;
    ASSERT_TRUE(RunUntil([&] { return (stop = road.Where()).has_value(); }, 120)) << road.Screen().toStdString();
    ASSERT_TRUE(RunUntil(&UserStateUtil::AreUserStatesMergedAndValidated, 60));
    EXPECT_GE(UserStateUtil::Data()->CurrentLevel, PreparedLevel);
    std::printf("online again at %s, level %d\n", qPrintable(Road::NameOf(*stop)), UserStateUtil::Data()->CurrentLevel);
    RunSeconds(10); // what it sends reaches the server
}

// A full disk: from home on, every write fails.

TEST(DiskFull, TheGamePlaysOnAndTheServerKeepsItsCopy)
{
    const QString prepared = Prepared();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(RunPhase("DiskPhase.PlaysAMatchOnAFullDisk", prepared), 0);
    const StoredPlayer stored = ServerCopy(prepared);
    EXPECT_TRUE(stored.found);
    EXPECT_GE(stored.level, PreparedLevel);
    EXPECT_GE(stored.games, PreparedGames);
    // With room again, the next launch goes home as the same player.
    qputenv(ReportVariable, (TemporaryFolder() + "/report").toUtf8());
    EXPECT_EQ(RunPhase("DamagedPhase.StartsAgain", prepared), 0);
}

TEST(DiskPhase, PlaysAMatchOnAFullDisk)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DiskFull";
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, {750, 1334});
    Road road(false);
    ASSERT_TRUE(road.GoTo(RoadStop::Done, 300)) << road.Met().toStdString() << "\n" << road.Screen().toStdString();
    FillTheDisk();
    ASSERT_FALSE(HasFailure());
    Driver& driver = road.driver();
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    int played = 0;
    EXPECT_EQ(driver.Autoplay(-1, played), "");
    std::printf("after %d rounds on a full disk: %s\n", played, driver.Look().constData());
    ASSERT_TRUE(HomeFromTheResultScreen(driver)) << driver.Look().toStdString();
    EXPECT_FALSE(Road::Blocking());
    KillTheGame();
}

// A disk already full when the game starts: it starts from the files it has and says so once, though neither its
// built-in server's address nor anything else can be written. The disk is a small file system of the phase's own,
// seen by it alone, as a player's nearly full one would be: what is written in place still fits, nothing new does.

const int SkippedPhase = 77;

TEST(DiskFull, TheGameStartsOnAFullDiskFromTheFilesItHas)
{
    const QString prepared = Prepared();
    ASSERT_FALSE(HasFailure());
    const int outcome = RunPhase("DiskPhase.StartsOnAFullDisk", prepared);
    if (outcome == SkippedPhase)
        GTEST_SKIP() << "a file system of its own needs the right to mount one";
    EXPECT_EQ(outcome, 0);
}

TEST(DiskPhase, StartsOnAFullDisk)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DiskFull";
    const QString prepared = qEnvironmentVariable(PhaseProfile);
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        std::_Exit(SkippedPhase);
    qint64 used = 0;
    for (const QString& file : FilesBelow(prepared))
        used += QFileInfo(prepared + "/" + file).size();
    const QString disk = TemporaryFolder() + "/disk";
    ASSERT_TRUE(QDir().mkpath(disk));
    const QByteArray size = "size=" + QByteArray::number(used / 1024 + 1024) + "k";
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, size.constData()), 0);
    const QString profile = disk + "/profile";
    CopyFolder(prepared, profile);
    QFile filler(disk + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    const auto address = Files::Read(profile + "/server/client.json");
    ASSERT_TRUE(address);

    const CapturedLog log;
    Game::Start(Options{.profile = profile}, {750, 1334});
    Road road(false);
    std::optional<RoadStop> stop;
    ASSERT_TRUE(RunUntil([&] { return (stop = road.Where()).has_value(); }, 90)) << road.Screen().toStdString();
    RunSeconds(10);
    std::printf("on a full disk at %s\n", qPrintable(Road::NameOf(*stop)));
    EXPECT_EQ(log.Text().count("The disk is full"), 1) << log.Text().toStdString();
    EXPECT_EQ(Files::Read(profile + "/server/client.json"), address) << "the old file is left whole";
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

// The daily gift, an achievement and a level's rewards claimed while the disk is full, its server's too: the grant
// cannot be kept, so the claim is not kept either, and once there is room each is offered again and paid, once. The
// day's chest, once opened, cannot be offered again: what it could not pay is owed and paid at the next visit home.

TEST(DiskFull, AGiftAGoalAndALevelClaimedOnAFullDiskAreNeitherLostNorPaidTwice)
{
    const QString prepared = Prepared();
    ASSERT_FALSE(HasFailure());
    const qint64 before = ServerTickets(prepared);
    const QString report = TemporaryFolder() + "/report";
    qputenv(ReportVariable, report.toUtf8());
    EXPECT_EQ(RunPhase("DiskPhase.ClaimsTheGiftOnAFullDiskAndAgainWithRoom", prepared), 0);
    const qint64 paid = Files::Read(report).value_or("0").trimmed().toLongLong();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(ServerTickets(prepared), before + paid);
}

TEST(DiskPhase, ClaimsTheGiftOnAFullDiskAndAgainWithRoom)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DiskFull";
    ASSERT_TRUE(StartAtHome(qEnvironmentVariable(PhaseProfile), true, true));
    using Economy::DailyRewardPopup;
    const auto shown = [] {
        PopupManager* popups = PopupManager::Instance();
        return popups->CurrentPopupType() == PopupTypes::DailyReward
                   ? qobject_cast<DailyRewardPopup*>(popups->CurrentPopup().popup.data())
                   : nullptr;
    };
    const auto tickets = [] { return MoneyManager::Instance()->CoinWalletData()->GetAmount(); };
    // Runs the gift check as the home screen does and claims the gift by its button; gives the tickets it holds.
    const auto claim = [&]() -> qint64 {
        Economy::RewardUtil::DailyRewardController()->AllowAndCheckDailyGiftPopup();
        Driver driver;
        if (!RunUntil([&] { return shown() != nullptr; }, 10) || !driver.Until("claimDailyReward", 5))
            return 0;
        const qint64 amount = shown()->StoredRewards().value(0).Amount;
        return driver.Tap("claimDailyReward") ? amount : 0;
    };
    // The next morning, with the disk full.
    const DateTime now = ServerTimeUtil::GetServerTime();
    Clock::Shift(now.AddDays(1).Date().AddHours(10) - now);
    RunSeconds(2);
    DismissPopups();
    const qint64 held = tickets();
    FillTheDisk();
    ASSERT_GT(claim(), 0);
    RunSeconds(5);
    EXPECT_EQ(tickets(), held) << "nothing was paid";
    DismissPopups();

    // With room again the gift is there to claim, and pays.
    FillTheDisk(false);
    const qint64 gift = claim();
    ASSERT_GT(gift, 0) << "the gift was marked claimed though it was never paid";
    RunSeconds(5);
    EXPECT_EQ(tickets(), held + gift);
    DismissPopups();
    Economy::RewardUtil::DailyRewardController()->AllowAndCheckDailyGiftPopup();
    RunSeconds(2);
    EXPECT_EQ(shown(), nullptr) << "a second gift on the same day";

    // An achievement paid in gems, claimed on the rewards tab while the disk is full and again with room.
    StatsManager* stats = StatsManager::Instance();
    const auto data = UserStateUtil::Data();
    QString achievement;
    for (const auto& [name, info] : stats->CurrentTrackedStats()->Infos())
        if (info.Type == TrackedStatType::Achievement && info.Usable && data->TrackedStats.contains(name) &&
            StatsManager::IsTrackedStatValidBasedOnClassic(name) &&
            data->GetTrackedStatData(name, "lastLevelUpgrade") < info.MaxLevel() &&
            info.Levels.at(int(data->GetTrackedStatData(name, "currentLevel"))).Reward.Currency ==
                Global::EventCurrencies::Gem &&
            achievement.isEmpty())
            achievement = name;
    ASSERT_FALSE(achievement.isEmpty());
    const TrackedStatInfo& info = *stats->GetTrackedStatInfo(achievement);
    const int level = int(data->GetTrackedStatData(achievement, "currentLevel"));
    const int reward = info.Levels.at(level).Reward.Amount;
    data->SetTrackedStatData(achievement, "currentValue", info.Levels.at(level).Threshold);
    const auto gems = [] { return MoneyManager::Instance()->DiamondWalletData()->GetAmount(); };
    const qint64 gemsHeld = gems();
    Driver driver;
    ASSERT_TRUE(driver.Tap("RewardsTab"));
    ASSERT_TRUE(driver.Until("claim_" + achievement, 5)) << achievement.toStdString();
    RunSeconds(1);
    FillTheDisk();
    ASSERT_TRUE(driver.Tap("claim_" + achievement));
    RunSeconds(3);
    EXPECT_EQ(gems(), gemsHeld) << "nothing was paid";
    EXPECT_EQ(data->GetTrackedStatData(achievement, "currentLevel"), level) << "marked claimed, never paid";
    DismissPopups();
    FillTheDisk(false);
    ASSERT_TRUE(driver.Until("claim_" + achievement, 5)) << "no claim button for it again";
    ASSERT_TRUE(driver.Tap("claim_" + achievement));
    RunSeconds(3);
    EXPECT_EQ(gems(), gemsHeld + reward);
    EXPECT_EQ(data->GetTrackedStatData(achievement, "currentLevel"), level + 1);
    DismissPopups();

    // A level reached on a full disk: its tickets cannot be paid, so the level stays owed, is not offered again at
    // once, and is paid with the next level reached once there is room.
    Economy::ProgressionManager* progression = Economy::ProgressionManager::Instance();
    const auto levelUp = [&] {
        const int level = data->CurrentLevel;
        progression->AddExp(Economy::LevelProgress::ExpToNextLevel(level) - data->CurrentExp, data);
        RewardManager::Instance()->RewardUiUpdated.Raise(RewardLocation::None, nullptr);
        return data->CurrentLevel == level + 1 &&
               RunUntil([] { return PopupManager::Instance()->HasPopupTypeActive(PopupTypes::LevelUp_Blast); }, 15);
    };
    const auto ticketsOfLevels = [](int from, int to) {
        qint64 sum = 0;
        for (int level = from; level < to; ++level)
            for (const Global::EventReward& reward : Economy::LevelProgress::Levels().at(level).Rewards)
                if (reward.Currency == Global::EventCurrencies::Ticket)
                    sum += reward.Amount;
        return sum;
    };
    ASSERT_TRUE(driver.Tap("HomeTab"));
    RunSeconds(2);
    const int paidTo = data->LastLevelCashedOut;
    ASSERT_EQ(paidTo, data->CurrentLevel);
    const qint64 ticketsHeld = tickets();
    FillTheDisk();
    ASSERT_TRUE(levelUp()) << "no level-up on a full disk: level " << data->CurrentLevel << " popup "
                           << int(PopupManager::Instance()->CurrentPopupType());
    RunSeconds(3);
    EXPECT_EQ(tickets(), ticketsHeld) << "nothing was paid";
    EXPECT_EQ(data->LastLevelCashedOut, paidTo) << "a level marked paid, never paid";
    DismissPopups();
    RunSeconds(2);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup()) << "the level-up came back at once on a full disk";
    // Home again and again while the disk stays full, as after each Play that it refused: the level waits for room,
    // and is not offered at every visit to be refused again.
    for (int visit = 0; visit < 3; ++visit) {
        Scenes::Load("Default");
        RunSeconds(4);
        EXPECT_FALSE(PopupManager::Instance()->HasPopupTypeActive(PopupTypes::LevelUp_Blast)) << "visit " << visit;
        DismissPopups();
    }
    ASSERT_TRUE(driver.Tap("HomeTab"));
    FillTheDisk(false);
    ASSERT_TRUE(levelUp()) << "no level-up with room again";
    RunSeconds(3);
    EXPECT_EQ(tickets(), ticketsHeld + ticketsOfLevels(paidTo, data->CurrentLevel)) << "both levels paid, once";
    EXPECT_EQ(data->LastLevelCashedOut, data->CurrentLevel);
    DismissPopups();

    // The day's chest filled on a full disk: home pays it out, and neither the gems its popup grants at once nor
    // the box that comes with the next visit home can be paid. They are owed, and the first visit home with room
    // pays them, once.
    const auto chestPopup = [] {
        PopupManager* popups = PopupManager::Instance();
        return popups->CurrentPopupType() == PopupTypes::CurrencyChestPopup
                   ? qobject_cast<Economy::CurrencyChestPopup*>(popups->CurrentPopup().popup.data())
                   : nullptr;
    };
    // Opens the chest by its button and closes it; gives what it held.
    const auto claimChest = [&]() -> QList<Global::EventReward> {
        if (!RunUntil([&] { return chestPopup() != nullptr; }, 10) || !driver.Until("claim", 5))
            return {};
        const QList<Global::EventReward> held = chestPopup()->StoredRewards();
        for (int tap = 0; tap < 4 && chestPopup(); ++tap) {
            (void)driver.Tap("claim");
            RunSeconds(2);
        }
        return chestPopup() ? QList<Global::EventReward>() : held;
    };
    const auto amountOf = [](const QList<Global::EventReward>& rewards, Global::EventCurrencies currency) {
        qint64 sum = 0;
        for (const Global::EventReward& reward : rewards)
            if (reward.Currency == currency)
                sum += reward.Amount;
        return sum;
    };
    Economy::PvPChestController* chests = Economy::RewardUtil::PvPChestController();
    data->PvPChestLevel = 1; // a chest with gems
    const auto chest = chests->CurrentChest();
    ASSERT_TRUE(chest);
    const qint64 chestGems = amountOf(chest->Rewards, Global::EventCurrencies::Gem);
    ASSERT_GT(chestGems, 0);
    data->PvPChestValue = chest->Threshold;
    const qint64 gemsBefore = gems();
    const qint64 ticketsBefore = tickets();
    FillTheDisk();
    chests->CheckPayout(true); // as home does on arrival
    ASSERT_FALSE(claimChest().isEmpty()) << "no chest popup to claim";
    EXPECT_EQ(gems(), gemsBefore) << "nothing was paid";
    EXPECT_EQ(Owed(Global::EventCurrencies::Gem), chestGems) << "the chest's gems were lost";
    RewardManager::Instance()->AwardMatchRewards(0.5, true); // a visit home, still on a full disk
    const QList<Global::EventReward> box = claimChest();
    ASSERT_FALSE(box.isEmpty()) << "the chest's box did not open";
    EXPECT_EQ(gems(), gemsBefore);
    EXPECT_EQ(tickets(), ticketsBefore);
    const qint64 owedGems = Owed(Global::EventCurrencies::Gem);
    const qint64 owedTickets = Owed(Global::EventCurrencies::Ticket);
    EXPECT_EQ(owedGems, chestGems + amountOf(box, Global::EventCurrencies::Gem)) << "the box's gems were lost";
    EXPECT_EQ(owedTickets, amountOf(box, Global::EventCurrencies::Ticket)) << "the box's tickets were lost";
    DismissPopups();
    FillTheDisk(false);
    RewardManager::Instance()->AwardMatchRewards(0.5, true); // the next visit home, with room
    RunSeconds(3);
    EXPECT_EQ(gems(), gemsBefore + owedGems);
    EXPECT_EQ(tickets(), ticketsBefore + owedTickets);
    EXPECT_EQ(Owed(Global::EventCurrencies::Gem) + Owed(Global::EventCurrencies::Ticket), 0) << "owed still";
    DismissPopups();
    RunSeconds(3); // what it sends reaches the server
    const qint64 paid = gift + ticketsOfLevels(paidTo, data->CurrentLevel) + owedTickets;
    ASSERT_TRUE(Files::Write(qEnvironmentVariable(ReportVariable), QByteArray::number(paid)));
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}
