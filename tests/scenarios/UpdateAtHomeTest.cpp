#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/images/RemoteImageCache.h"
#include "scenarios/AtHome.h"
#include "server/ServerSettings.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/sound/AudioManager.h"
#include "shell/update/ForceUpdateController.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <memory>

namespace {

/// A standalone server on `folder`, started as its README says.
class StandaloneServer {
public:
    explicit StandaloneServer(QString folder) : _folder(std::move(folder)) {}
    ~StandaloneServer() { Stop(); }

    /// Starts it, on `port` when one is given; the port it serves on, or 0 when it did not write its client file.
    int Start(int port = 0)
    {
        (void)QFile::remove(ClientFile());
        QStringList arguments = {"--data", _folder};
        if (port > 0)
            arguments << "--port" << QString::number(port);
        _process = std::make_unique<QProcess>();
        _process->setProcessChannelMode(QProcess::ForwardedChannels);
        _process->start(QCoreApplication::applicationDirPath() + "/lettaro-server", arguments);
        return _process->waitForStarted() ? PortOnceServing(_folder) : 0;
    }

    /// Stops it by SIGTERM, as an operator would.
    void Stop()
    {
        if (!_process || _process->state() == QProcess::NotRunning)
            return;
        _process->terminate();
        if (!_process->waitForFinished(10'000))
            _process->kill();
        _process->waitForFinished(2'000);
    }

    QString ClientFile() const { return QDir(_folder).filePath("client.json"); }

private:
    QString _folder;
    std::unique_ptr<QProcess> _process;
};

} // namespace

TEST(UpdateAtHome, AServerRestartedWithAHigherMinimumVersionShowsTheUpdatePopupAtHome)
{
    ClockOnTheSystemsTime();
    const QString folder = TemporaryFolder();
    StandaloneServer server(folder);
    const int port = server.Start();
    ASSERT_GT(port, 0);

    AcceptTermsWhenShown();
    PastTheTutorialGames(false, true);
    Game::Start(Options{.profile = TemporaryFolder(), .backendFile = server.ClientFile()}, {750, 1334});
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
    RunSeconds(3);
    DismissPopups();
    // What the first scene starts to hear of the server, the network and the device outlives it, one of each.
    QQuickItem* managers = Stage::At(Layer::Managers);
    const QList<std::pair<const char*, qsizetype>> kept = {
        {"ForceUpdateController", FindAllBelow<ForceUpdateController>(managers).size()},
        {"ConnectionManager", FindAllBelow<Global::ConnectionManager>(managers).size()},
        {"GlobalController", FindAllBelow<Global::Controller>(managers).size()},
        {"AudioManager", FindAllBelow<AudioManager>(managers).size()},
        {"LocalNotificationController", FindAllBelow<LocalNotificationController>(managers).size()},
        {"RemoteImageCache", FindAllBelow<RemoteImageCache>(managers).size()},
    };
    for (const auto& [kind, count] : kept)
        EXPECT_EQ(count, 1) << kind;

    // The operator raises the minimum version and restarts the server while the game sits at home.
    server.Stop();
    ServerSettings settings = ServerSettings::Load(folder);
    settings.minimumVersion = "99.0";
    ASSERT_TRUE(Files::Write(QDir(folder).filePath("settings.json"), ToJson(settings)));
    ASSERT_EQ(server.Start(port), port);

    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->HasPopupTypeActive(PopupTypes::ForceUpdate); }, 60))
        << driver.Look().toStdString();
    RunSeconds(1);
    EXPECT_TRUE(driver.Look().contains("Update the game to keep playing.")) << driver.Look().toStdString();
    if (const QByteArray shot = qgetenv("LETTARO_SHOT"); !shot.isEmpty())
        driver.Shot(QString::fromLocal8Bit(shot));
}
