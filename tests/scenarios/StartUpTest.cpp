#include "app/Game.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "economy/recurring/DailyRewardPopup.h"
#include "engine/core/Texts.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "helpcenter/BrennCenter.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/controller/Controller.h"
#include "shell/guide/NpcGuideManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "platform/Network.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "server/ServerSettings.h"
#include "shell/connection/OfflineErrorPopup.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/settings/SettingsSlide.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioLibrarySO.h"
#include "social/upload/ImageUploader.h"

// The real game against its built-in server. Tests of several runs give each run a process of its own, as a player's
// restart is.

namespace {

bool IsHome()
{
    return Scenes::ActiveName() == "Default";
}

/// Runs until start-up has gone home and the home scene stands.
bool ReachHome()
{
    if (!RunUntil(&IsHome, 60))
        return false;
    RunSeconds(1.5); // the home scene's first block
    return true;
}

/// Changes the built-in server's settings, which it reads when the game starts it.
void EditServerSettings(const QString& profile, const std::function<void(ServerSettings&)>& edit)
{
    ServerSettings settings = ServerSettings::Load(profile + "/server");
    edit(settings);
    ASSERT_TRUE(Files::Write(profile + "/server/settings.json", ToJson(settings)));
}

/// Calls `opened` at the first event of the first Qt Quick window, before it can draw.
class WindowOpening : public QObject {
public:
    explicit WindowOpening(std::function<void()> opened) : _opened(std::move(opened))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (_opened && qobject_cast<QQuickWindow*>(watched))
            std::exchange(_opened, nullptr)();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> _opened;
};

/// A player past the tutorial games, unless `newPlayer`.
UserMethods& StartGame(const QString& profile = qEnvironmentVariable(PhaseProfile), bool newPlayer = false)
{
    if (!newPlayer)
        PastTheTutorialGames();
    Game::Start(Options{.profile = profile}, QSize(375, 667));
    AcceptTermsWhenShown();
    return *Corvane::Existing()->Get<UserMethods>();
}

} // namespace

TEST(StartUp, ANewPlayerIsGivenAGuestNameAndPictureAndGoesIntoTheFirstTutorialGame)
{
    CapturedLog log;
    int pictures = 0;
    ImageUploader::OnPlayerChangedProfilePicture().Subscribe(Owner::Process(), [&] { ++pictures; });
    UserMethods& user = StartGame(Profile::Folder(), true);
    ASSERT_TRUE(RunUntil(
        [] { return Global::Controller::getInstance() && Global::Controller::getInstance()->StartUpDone(); }, 60))
        << log.Text().toStdString();
    auto* controller = Global::Controller::getInstance();
    EXPECT_TRUE(controller->Initialized());
    EXPECT_TRUE(controller->ReceivedSettings());
    EXPECT_TRUE(user.CorePlayerData().HasUsername()) << user.CorePlayerData().GetUsername();
    EXPECT_TRUE(Global::Model::getInstance().IsBlast());
    EXPECT_FALSE(Global::Model::getInstance().HasClassicGames());
    EXPECT_FALSE(UserStateUtil::PublicData()->IsPlayable);
    EXPECT_TRUE(UserStateUtil::Data()->SelectedLanguageFirstTime);
    EXPECT_NE(UserStateUtil::Data()->FirstLaunchDate, DateTime::MinValue());
    EXPECT_TRUE(log.Contains("INIT WAITING DONE"));
    // Not home, but the first tutorial game.
    EXPECT_TRUE(TutorialManager::getInstance()->TutorialRunning());
    const auto event = Global::Model::getInstance().CurrentEventConfig();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->EventID(), EventController::getInstance()->TutorialEventConfiguration()->EventID());
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MatchMain"; }, 30)) << Scenes::ActiveName();
    EXPECT_NE(Scenes::ActiveName(), "Default");
    EXPECT_TRUE(RunUntil([&] { return pictures >= 1; }, 10)); // a premade avatar, shown at once and again once saved
}

TEST(StartUp, AReturningPlayerGoesStraightHomeWithTheSettingsAndADeviceWithoutItsFilesGetsItsProgressBack)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("StartUpPhase.FirstVisit", profile), 0);
    ASSERT_EQ(RunPhase("StartUpPhase.Return", profile), 0);
    // The client's stores go; the device id and the server stay.
    ASSERT_TRUE(QDir(profile + "/corvane").removeRecursively());
    QDir(profile + "/cache").removeRecursively();
    ASSERT_EQ(RunPhase("StartUpPhase.Recovered", profile), 0);
}

TEST(StartUpPhase, FirstVisit)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of StartUp";
    StartGame();
    ASSERT_TRUE(ReachHome());
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->TotalGamesPlayed = 3;
    data->TotalExp = 120;
    UserStateUtil::WriteToDiskAndServer(data);

    Driver driver;
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("settings")) << driver.Look().toStdString();
    ASSERT_TRUE(driver.Until("soundToggle", 5)) << driver.Look().toStdString();
    RunSeconds(1);
    EXPECT_TRUE(driver.Tap("soundToggle"));
    RunSeconds(0.5);
    EXPECT_TRUE(Global::Model::getInstance().localPreferences()->MuteSound);
    EXPECT_TRUE(UserStateUtil::Data()->Preferences->MuteSound);
    // Only sound is offered: classic games, and with them the challenges and the chat, are off.
    EXPECT_EQ(driver.Find("challengesToggle"), nullptr);
    EXPECT_EQ(driver.Find("chatToggle"), nullptr);
    const QString shot = qEnvironmentVariable("LETTARO_SETTINGS_SHOT");
    if (!shot.isEmpty())
        EXPECT_TRUE(driver.Shot(shot));
    RunSeconds(3); // the records reach the server
}

TEST(StartUpPhase, Return)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of StartUp";
    CapturedLog log;
    // What nothing shows before home is made during the start's fixed pause, off the way to it.
    bool paused = false, overlaysBefore = true;
    // The steps before the pause wait only for what they need: no frame goes by between steps that are ready, and
    // a returning player's pause begins in the frame of the first scene.
    qint64 firstSceneFrame = -1, pauseFrame = -1;
    Scenes::OnActiveSceneChanged().SubscribeOnce(
        Owner::Process(), [&](const QString&, const QString&) { firstSceneFrame = Clock::FrameCount(); });
    // So are the help centre's help and data screens, which stand ready by the time home shows.
    const auto helpScreens = [] {
        const auto* centre = BrennCenterTool::BrennCenter::Existing();
        return centre ? centre->findChildren<BrennCenterTool::HelpCenterWrapper*>().size() +
                            centre->findChildren<BrennCenterTool::DataManagementWrapper*>().size()
                      : 0;
    };
    qsizetype helpScreensBefore = -1, helpScreensAtHome = -1;
    Global::Controller::OnStartPause().Subscribe(Owner::Process(), [&] {
        paused = true;
        pauseFrame = Clock::FrameCount();
        overlaysBefore = ScreenBlockerManager::getInstance() || NpcGuideManager::getInstance();
        helpScreensBefore = helpScreens();
    });
    qint64 homeFrame = -1;
    // The served list of events, which home's first frame refreshes from, is parsed by then.
    bool eventsParsedAtHome = false;
    Scenes::OnActiveSceneChanged().Subscribe(Owner::Process(), [&](const QString&, const QString& name) {
        if (name == "Default" && helpScreensAtHome < 0) {
            helpScreensAtHome = helpScreens();
            homeFrame = Clock::FrameCount();
            eventsParsedAtHome =
                Corvane::Existing()->Get<CommonMethods>()->SettingsData().IsParsed("EventConfiguration");
        }
    });
    // What is made ahead during the pause is made in other frames than the one that reads the server's settings.
    // And a frame of the pause makes a share of one of them only: the blockers, the guide and home one after another.
    QMap<qint64, std::uint64_t> madeByFrame;
    qint64 pauseEndFrame = -1;
    qsizetype compiledAtPauseEnd = -1;
    // The help centre's screens are made a share a frame: each of the frames before one shows under the centre made
    // some of it.
    QMap<qint64, qsizetype> helpScreensByFrame;
    FrameLoop::TimeFrames([&](double, double) {
        madeByFrame[Clock::FrameCount()] = Templates::Made();
        helpScreensByFrame[Clock::FrameCount()] = helpScreens();
        if (pauseEndFrame < 0 && ScreenBlockerManager::getInstance()) {
            pauseEndFrame = Clock::FrameCount();
            compiledAtPauseEnd = Templates::CompiledAtOnce().size();
        }
    });
    // The templates compile in the background from before the window opens, the help centre's first, while the
    // window opens and the backend is made.
    bool compilingAsTheWindowOpens = false;
    WindowOpening opening([&] { compilingAsTheWindowOpens = Templates::IsEngineMade(); });
    StartGame();
    EXPECT_TRUE(compilingAsTheWindowOpens);
    qint64 settingsFrame = -1;
    Corvane::Existing()->Get<CommonMethods>()->OnSettingsUpdated().SubscribeOnce(
        Owner::Process(), [&](const auto&) { settingsFrame = Clock::FrameCount(); });
    // The login is on its way, and the help centre made, before the first frame, which makes only the first scene.
    EXPECT_TRUE(log.Contains("Logging in player"));
    EXPECT_NE(BrennCenterTool::BrennCenter::Existing(), nullptr);
    EXPECT_TRUE(Scenes::ActiveName().isEmpty());
    ASSERT_TRUE(ReachHome());
    EXPECT_TRUE(paused);
    // Home shows as the pause ends, in its 90th frame (1.5 s at 60 a second), not in a frame after.
    EXPECT_EQ(homeFrame - pauseFrame, 90);
    EXPECT_EQ(pauseFrame - firstSceneFrame, 0)
        << "the pause began " << pauseFrame - firstSceneFrame << " frames after the first scene";
    EXPECT_FALSE(overlaysBefore);
    EXPECT_EQ(helpScreensBefore, 0) << "the help centre's screens were made on the way to the pause";
    EXPECT_EQ(helpScreensAtHome, 2) << "the help centre's screens were not made during the pause";
    EXPECT_TRUE(eventsParsedAtHome) << "the events' list was left for home's first frame to parse";
    // Asked for now, they are the ones made ahead: nothing is made.
    const std::uint64_t madeAtHome = Templates::Made();
    EXPECT_NE(BrennCenterTool::BrennCenter::HelpCenter(), nullptr);
    EXPECT_NE(BrennCenterTool::BrennCenter::DataManagement(), nullptr);
    EXPECT_EQ(Templates::Made(), madeAtHome);
    for (auto frame = helpScreensByFrame.begin(); frame != helpScreensByFrame.end(); ++frame)
        if (frame != helpScreensByFrame.begin() && *frame > *std::prev(frame))
            for (qint64 before = 0; before < Templates::Incubation::VirtualFrames; ++before)
                EXPECT_GT(madeByFrame.value(frame.key() - before), madeByFrame.value(frame.key() - before - 1))
                    << "help screen " << *frame << " was made whole in frame " << frame.key() - pauseFrame
                    << " of the pause: frame " << frame.key() - before - pauseFrame << " made none of it";
    // The first scene's frame found the text table and the sound tags read on a worker.
    EXPECT_TRUE(Texts::WasReadAhead());
    EXPECT_TRUE(AudioLibrarySO::WasReadAhead());
    ASSERT_GT(settingsFrame, pauseFrame) << "the settings answered before the pause";
    EXPECT_EQ(madeByFrame.value(settingsFrame), madeByFrame.value(settingsFrame - 1))
        << "templates were made in the frame that read the server's settings";
    EXPECT_GT(madeByFrame.last(), madeByFrame.value(settingsFrame));
    ASSERT_GT(pauseEndFrame, settingsFrame);
    for (qint64 frame = pauseFrame + 1; frame < pauseEndFrame; ++frame)
        EXPECT_LE(madeByFrame.value(frame) - madeByFrame.value(frame - 1), 1u)
            << "frame " << frame - pauseFrame << " of the pause made a share of several templates";
    FrameLoop::TimeFrames(nullptr);
    // What home makes as it starts was compiled during the pause: no frame from the pause's end on waits for one.
    ASSERT_GE(compiledAtPauseEnd, 0);
    EXPECT_EQ(Templates::CompiledAtOnce().mid(compiledAtPauseEnd), QStringList());
    EXPECT_NE(ScreenBlockerManager::getInstance(), nullptr);
    EXPECT_NE(NpcGuideManager::getInstance(), nullptr);
    EXPECT_FALSE(log.Contains("identify"));
    EXPECT_TRUE(Global::Model::getInstance().localPreferences()->MuteSound);
    Driver driver;
    ASSERT_TRUE(driver.Tap("settings"));
    ASSERT_TRUE(driver.Until("soundToggle", 5));
    RunSeconds(1);
    EXPECT_FALSE(driver.Find("soundToggle")->property("checked").toBool());
}

TEST(StartUpPhase, Recovered)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of StartUp";
    StartGame();
    ASSERT_TRUE(RunUntil(&IsHome, 60));
    EXPECT_EQ(UserStateUtil::Data()->TotalExp, 120);
    EXPECT_TRUE(UserStateUtil::Data()->Preferences->MuteSound);
}

TEST(StartUp, ABannedPlayerAndAnOldGameEachSeeTheirPopup)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("StartUpPhase.Register", profile), 0);
    const QString userId = QString::fromLatin1(Files::Read(profile + "/test-user-id").value_or(""));
    ASSERT_FALSE(userId.isEmpty());
    EditServerSettings(profile, [&](ServerSettings& settings) { settings.bannedUsers = {userId.toLongLong()}; });
    ASSERT_EQ(RunPhase("StartUpPhase.Banned", profile), 0);
    EditServerSettings(profile, [&](ServerSettings& settings) {
        settings.bannedUsers.clear();
        settings.minimumVersion = "99.0";
    });
    ASSERT_EQ(RunPhase("StartUpPhase.TooOld", profile), 0);
}

TEST(StartUpPhase, Register)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of StartUp";
    UserMethods& user = StartGame();
    ASSERT_TRUE(RunUntil(&IsHome, 60));
    ASSERT_TRUE(
        Files::Write(qEnvironmentVariable(PhaseProfile) + "/test-user-id", QByteArray::number(user.GetUserId())));
}

TEST(StartUpPhase, Banned)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of StartUp";
    StartGame();
    Driver driver;
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->HasPopupTypeActive(PopupTypes::UnDissmissableMessage); }, 30));
    RunSeconds(1);
    EXPECT_TRUE(driver.Look().contains("This account has been banned.")) << driver.Look().toStdString();
    driver.Back();
    RunSeconds(1);
    RunSeconds(10); // whatever start-up does with the stored records, the message stays
    EXPECT_TRUE(PopupManager::Instance()->HasPopupTypeActive(PopupTypes::UnDissmissableMessage));
}

TEST(StartUpPhase, TooOld)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of StartUp";
    StartGame();
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->HasPopupTypeActive(PopupTypes::ForceUpdate); }, 30));
}

TEST(StartUp, AFirstLaunchOfflineShowsTheOfflinePopupAfterFifteenSecondsAndGoesOnWhenTheNetworkReturns)
{
    Network::SetOffline(true);
    StartGame(Profile::Folder());
    // Offline popups that are up.
    const auto shown = [] {
        int count = 0;
        for (OfflineErrorPopup* popup : FindAllBelow<OfflineErrorPopup>(Stage::Root()))
            count += popup->isVisible();
        return count;
    };
    RunSeconds(14);
    EXPECT_EQ(shown(), 0);
    RunSeconds(2);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
    RunSeconds(20);
    EXPECT_FALSE(IsHome());
    // The checks that follow make no more of them, not even hidden in the queue.
    EXPECT_EQ(FindAllBelow<OfflineErrorPopup>(Stage::Root()).size(), 1);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupQueued(PopupTypes::OfflineError));
    Network::SetOffline(false);
    EXPECT_TRUE(RunUntil(&IsHome, 60));
}

TEST(StartUp, BackClosesThePopupFirstAndThenTheSlide)
{
    StartGame(Profile::Folder());
    ASSERT_TRUE(ReachHome());
    Driver driver;
    ASSERT_TRUE(driver.Tap("settings"));
    ASSERT_TRUE(driver.Until("soundToggle", 5));
    PopupManager::Instance()->ShowGenericPopup("A message", false);
    RunSeconds(1);
    ASSERT_TRUE(PopupManager::Instance()->HasPopupTypeActive(PopupTypes::GenericMessage));

    driver.Back();
    RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance()->HasPopupTypeActive(PopupTypes::GenericMessage));
    EXPECT_FALSE(SlidesScript::getInstance()->isEmpty());

    driver.Back();
    RunSeconds(1);
    EXPECT_TRUE(SlidesScript::getInstance()->isEmpty());
    EXPECT_TRUE(IsHome());
}

TEST(StartUp, TheDailyGiftAtStartAndTheSeasonalGiftBehindItAreMadeAheadAndTheFrameThatShowsThemMakesNeither)
{
    // Each frame: the templates made so far, whether the gift's popup and the seasonal gift's wait made ahead,
    // whether the gift is up, and how many popups wait behind the one that is.
    struct Seen {
        std::uint64_t made = 0;
        bool ahead = false, seasonalAhead = false, shown = false;
        qsizetype queued = 0;
    };
    QList<Seen> frames;
    FrameLoop::TimeFrames([&](double, double) {
        PopupManager* popups = PopupManager::Existing();
        frames.append({Templates::Made(), popups && popups->findChild<QObject*>("ahead DailyReward"),
                       popups && popups->findChild<QObject*>("ahead SeasonalRewardsHalloween"),
                       popups && popups->CurrentPopupType() == PopupTypes::DailyReward,
                       popups ? popups->Queue().size() : 0});
    });
    // In the window of the served Halloween bundle, whose tiles the player does not have yet.
    Clock::Shift(TimeSpan::FromDays(230));
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = Profile::Folder()}, QSize(750, 1334));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::DailyReward; }, 60));
    FrameLoop::TimeFrames(nullptr);

    const auto shownAt = std::find_if(frames.begin(), frames.end(), [](const Seen& seen) { return seen.shown; });
    ASSERT_NE(shownAt, frames.end());
    ASSERT_NE(shownAt, frames.begin());
    const Seen& before = *(shownAt - 1);
    const auto aheadFrames = std::count_if(frames.begin(), shownAt, [](const Seen& seen) { return seen.ahead; });
    EXPECT_GE(aheadFrames, Templates::Incubation::VirtualFrames) << "the gift's popup is made over the frames before";
    EXPECT_TRUE(before.ahead);
    EXPECT_FALSE(shownAt->ahead) << "the one made ahead is the one shown";
    // Taking it counts once; what else that frame makes goes into the queue behind it: the seasonal gift, which
    // was made ahead too and is taken whole.
    EXPECT_LE(shownAt->made - before.made, 1 + (shownAt->queued - before.queued))
        << "the frame that shows the gift makes more than it queues";
    EXPECT_TRUE(before.seasonalAhead) << "the seasonal gift's popup was not made ahead";
    EXPECT_FALSE(shownAt->seasonalAhead) << "the seasonal gift's popup made ahead was not the one queued";
    const QList<PopupTypes> queued = [] {
        QList<PopupTypes> kinds;
        for (const auto& waiting : PopupManager::Instance()->Queue())
            kinds.append(waiting.type);
        return kinds;
    }();
    EXPECT_TRUE(queued.contains(PopupTypes::SeasonalRewards)) << "no seasonal gift waits behind the daily one";

    // It shows and pays as one made in its frame did.
    Driver driver;
    ASSERT_TRUE(driver.Until("claimDailyReward", 5));
    RunSeconds(1);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/daily-gift-at-start.png");
    const auto data = UserStateUtil::Data();
    ASSERT_TRUE(data->DailyRewardNextClaimDate);
    EXPECT_GT(data->DailyRewardNextClaimDate->Date().value(), ServerTimeUtil::GetServerTime());
    const auto popup = qobject_cast<Economy::DailyRewardPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->StoredRewards().isEmpty());
    // Paid with its claim, before the popup showed it: the tap pays nothing more.
    const qint64 tickets = MoneyManager::Instance()->CoinWalletData()->GetAmount();
    ASSERT_TRUE(driver.Tap("claimDailyReward"));
    RunSeconds(1);
    EXPECT_EQ(MoneyManager::Instance()->CoinWalletData()->GetAmount(), tickets);
}
