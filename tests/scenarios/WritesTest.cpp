#include "backend/Corvane.h"
#include "backend/UserStateType.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserState2.h"
#include "drive/Driver.h"
#include "drive/Road.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "helpcenter/BrennCenter.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "support/Testing.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <optional>

#include <sys/inotify.h>
#include <unistd.h>

// Home after a match pays the match's rewards, which change the player's record, the wallets and the pending
// requests many times over and log many analytics events. Each of those files reaches the disk once a frame at
// most, with its last state, and the analytics batch fewer times than it has events. The match's first frame
// writes nothing.

namespace {

/// The files written into one folder, by name: each write ends in a rename into it.
class WrittenFiles {
public:
    explicit WrittenFiles(const QString& folder) : _watch(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(_watch, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~WrittenFiles() { close(_watch); }
    WrittenFiles(const WrittenFiles&) = delete;
    WrittenFiles& operator=(const WrittenFiles&) = delete;

    /// The names written since the last call, each with how often.
    QMap<QString, int> Take()
    {
        QMap<QString, int> written;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t size; (size = read(_watch, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    ++written[QString::fromUtf8(event->name)];
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return written;
    }

private:
    int _watch;
};

/// A player past the tutorials starts at home and plays a match to its result screen.
void PlayAMatchFromHome(Driver& driver)
{
    ASSERT_TRUE(StartAtHome(true, true));
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    int played = 0;
    ASSERT_EQ(driver.Autoplay(-1, played), "");
}

} // namespace

TEST(Writes, HomeFromAMatchWritesEachRecordOnceAFrameAndTheAnalyticsBatchSeldom)
{
    Driver driver;
    PlayAMatchFromHome(driver);
    if (testing::Test::HasFatalFailure())
        return;
    const qint64 tickets = MoneyManager::Instance()->CoinWalletData()->GetAmount();

    // Each frame's files: what it wrote at once and what it handed to the writer's thread at its end, which may
    // still be writing it when the frame's time is taken (on a busy machine, while the next frame's writes too).
    WrittenFiles written(Profile::Path("corvane"));
    QMap<QString, int> most, total;
    int frames = 0;
    FrameLoop::TimeFrames([&](double, double) {
        Files::Settle();
        const QMap<QString, int> frame = written.Take();
        for (auto file = frame.begin(); file != frame.end(); ++file) {
            most[file.key()] = std::max(most.value(file.key()), file.value());
            total[file.key()] += file.value();
        }
        ++frames;
    });
    ASSERT_TRUE(HomeFromTheResultScreen(driver)) << driver.Look().toStdString();
    FrameLoop::TimeFrames({});
    Files::Settle();

    EXPECT_GT(MoneyManager::Instance()->CoinWalletData()->GetAmount(), tickets) << "the match paid no tickets";
    EXPECT_GT(total.value("MvPrivateUserState"), 0) << "the player's record was never written";
    EXPECT_GT(total.value("batched_events_list"), 0) << "no analytics event was kept";
    for (auto file = most.begin(); file != most.end(); ++file)
        EXPECT_LE(file.value(), 1) << file.key().toStdString() << " was written " << file.value()
                                   << " times in one frame, " << total.value(file.key()) << " in " << frames;
}

TEST(Writes, ThePreferencesThatTheServersSettingsChangeAreWrittenAtTheFramesEndOffTheMainThread)
{
    // A new player's first settings answer changes the privacy preferences; the frame that reads it waits for no
    // disk, and the preferences reach it with that frame's other files.
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(QDir().mkpath(profile));
    WrittenFiles written(profile);
    int answers = 0, writtenAtOnce = 0, writtenAtItsEnd = -1;
    FrameLoop::TimeFrames([&](double, double) {
        Files::Settle();
        const int preferences = written.Take().value("preferences.json");
        if (answers > 0 && writtenAtItsEnd < 0)
            writtenAtItsEnd = preferences;
    });
    AcceptTermsWhenShown();
    PastTheTutorialGames();
    Game::Start(Options{.profile = profile}, {750, 1334});
    BrennCenterTool::BrennCenter::Existing()->PrivacyManager()->OnServerSettingsReceived().Subscribe(
        Owner::Process(), [&] {
            ++answers;
            writtenAtOnce += written.Take().value("preferences.json");
        });
    ASSERT_TRUE(RunUntil([&] { return answers > 0; }, 60));
    FrameLoop::TimeFrames({});
    EXPECT_EQ(writtenAtOnce, 0) << "the preferences were written at once, in the middle of the frame";
    EXPECT_EQ(writtenAtItsEnd, 1) << "the frame did not write the preferences once at its end";
}

TEST(Writes, TheFirstMatchOfTheDayResetsTheVideoCountWithoutWritingInTheFrameThatShowsIt)
{
    // The frame that makes the match scene is the match's costliest: the daily reset of the swap videos, and the
    // player's record that it changes, reach the disk and the server in a frame after it.
    ASSERT_TRUE(StartAtHome());
    auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->CurrentLevel = 3;
    data->PvpVideosWatchedToday = 2;
    data->SwapVideosResetDate = std::make_shared<SerializableDateTime>();
    UserStateUtil::WriteDataToDisk(data);
    RunFrames(1);
    Files::Settle();
    WrittenFiles written(Profile::Path("corvane"));
    MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random);
    std::optional<int> writtenAsItShowed;
    int writtenAfter = 0;
    for (int frame = 0; frame < 60 * 30 && !Road::OurHandIsReady(); ++frame) {
        const QString scene = Scenes::ActiveName();
        RunFrames(1);
        Files::Settle();
        const int record = written.Take().value("MvPrivateUserState");
        if (writtenAsItShowed)
            writtenAfter += record;
        else if (scene != "MatchMain" && Scenes::ActiveName() == "MatchMain")
            writtenAsItShowed = record;
    }
    ASSERT_TRUE(writtenAsItShowed) << "the match did not come";
    EXPECT_EQ(*writtenAsItShowed, 0) << "the frame that showed the match wrote the player's record";
    EXPECT_GT(writtenAfter, 0) << "the reset never reached the disk";
    EXPECT_EQ(UserStateUtil::Data()->PvpVideosWatchedToday, 0);
    // As the file holds it.
    UserStateUtil::PersistedData()->OnEnable();
    data = UserStateUtil::Data();
    EXPECT_EQ(data->PvpVideosWatchedToday, 0);
    ASSERT_TRUE(data->SwapVideosResetDate && data->SwapVideosResetDate->Date());
    EXPECT_GT(*data->SwapVideosResetDate->Date(), ServerTimeUtil::GetServerTime());
}

TEST(Writes, HomeFromAMatchSerialisesThePlayersRecordForTheServerOnceAFrameAndSendsItsLastState)
{
    // A chest's payment, its popup and the experience each store the record and send it; the frame that closes a
    // chest did so four times. The sends of one frame now leave as one, with the record as the frame left it.
    Driver driver;
    PlayAMatchFromHome(driver);
    if (testing::Test::HasFatalFailure())
        return;

    QueueExecutor* executor = Corvane::Existing()->QueueExecutor();
    // The executor keeps its listeners, so this one holds what it writes.
    const auto sent = std::make_shared<QStringList>();
    executor->ListenToRequests<RequestWriteUserState2>([sent](std::type_index, const std::any& answer) {
        const auto response = std::any_cast<std::shared_ptr<UserStateResponse>>(answer);
        if (response->userStateType == UserStateType::PrivateClientReadWriteType.ToString())
            sent->append(response->userStateData);
    });
    // At a frame's end the sends of that frame wait on the queue, behind the one in flight at most.
    int mostWaiting = 0;
    FrameLoop::TimeFrames([&](double, double) {
        QMap<QString, int> waiting;
        if (const connector::Queue* queue = executor->FindQueue("userstate"))
            for (const auto& job : queue->WaitingJobs())
                if (!job->InvokedStartMethod && job->RawRequest->URI == "userstate/writeUserState2")
                    ++waiting[QJsonDocument::fromJson(job->RawRequest->JsonText().toUtf8())
                                  .object()
                                  .value("userStateType")
                                  .toString()];
        for (const int count : waiting)
            mostWaiting = std::max(mostWaiting, count);
    });
    ASSERT_TRUE(HomeFromTheResultScreen(driver)) << driver.Look().toStdString();
    const QString stored = QString::fromUtf8(ToJson(*UserStateUtil::Data()));
    EXPECT_TRUE(RunUntil([&] { return !sent->isEmpty() && sent->last() == stored; }, 10))
        << "the server never got the record's last state, of " << sent->size() << " sent";
    FrameLoop::TimeFrames({});

    EXPECT_LE(mostWaiting, 1) << mostWaiting << " sends of one kind of record waited at a frame's end";
}
