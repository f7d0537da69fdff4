#pragma once

#include "app/Game.h"
#include "engine/core/Files.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/model/Model.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>

// Players on one server, each a process of its own that the test program starts again with one phase (a test that
// skips itself unless its environment is set). They leave each other notes in a folder.

inline const char* const ServerFile = "LETTARO_PLAYERS_SERVER";
inline const char* const NotesFolder = "LETTARO_PLAYERS_NOTES";

/// Starts the phase test `suitePhase` as a player with their own profile.
inline std::unique_ptr<QProcess> StartPlayerPhase(const QString& suitePhase, const QString& profile,
                                                  const QString& server, const QString& notes)
{
    auto run = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PhaseProfile, profile);
    environment.insert(ServerFile, server);
    environment.insert(NotesFolder, notes);
    run->setProcessEnvironment(environment);
    run->setProcessChannelMode(QProcess::ForwardedChannels);
    run->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + suitePhase});
    return run;
}

/// Waits for a started phase and gives its exit code, or -1 when it crashed or ran out of time. Frames run
/// meanwhile, so that the clock of a server in this process moves on as the players' clocks do.
inline int FinishPlayerPhase(QProcess& run, int milliseconds = 180'000)
{
    QElapsedTimer timer;
    timer.start();
    while (run.state() != QProcess::NotRunning && timer.elapsed() < milliseconds) {
        RunFrames(1);
        run.waitForFinished(5);
    }
    if (run.state() != QProcess::NotRunning)
        return -1;
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

inline int RunPlayerPhase(const QString& suitePhase, const QString& profile, const QString& server,
                          const QString& notes)
{
    return FinishPlayerPhase(*StartPlayerPhase(suitePhase, profile, server, notes));
}

inline bool InPlayerPhase()
{
    return qEnvironmentVariableIsSet(PhaseProfile) && qEnvironmentVariableIsSet(ServerFile);
}

inline void WriteNote(const QString& name, const QString& text)
{
    Require(Files::Write(qEnvironmentVariable(NotesFolder) + "/" + name, text.toUtf8()), "A note was not written");
}

inline QStringList ReadNote(const QString& name)
{
    return QString::fromUtf8(Files::Read(qEnvironmentVariable(NotesFolder) + "/" + name).value_or(QByteArray()))
        .split('\n');
}

/// Runs frames until the condition holds, for at most that much real time: what another process does takes it.
[[nodiscard]] inline bool RunUntilReal(const std::function<bool()>& condition, double seconds = 60)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        RunFrames(1);
        QThread::msleep(5);
    }
    return true;
}

inline bool AwaitNote(const QString& name, double seconds = 90)
{
    const QString path = qEnvironmentVariable(NotesFolder) + "/" + name;
    return RunUntilReal([&] { return QFile::exists(path); }, seconds);
}

/// On the phase's server, past the tutorial games, at home.
inline bool StartOnPlayersServer(bool hintsToo = false)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(hintsToo, hintsToo);
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile), .backendFile = qEnvironmentVariable(ServerFile)},
                {750, 1334});
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    RunSeconds(2);
    DismissPopups();
    return true;
}

/// On the phase's server, with classic games on and a public record that may be played and chatted with.
inline bool StartPlayable(bool hintsToo = false)
{
    if (!StartOnPlayersServer(hintsToo))
        return false;
    Global::Model& model = Global::Model::getInstance();
    model.classicGamesAvailability.HasClassicGames = true;
    model.blastSettings.IsBlast = false;
    const auto open = UserStateUtil::PublicData();
    open->IsPlayable = true;
    open->ChatPermissionLevel = 1;
    UserStateUtil::WriteToDiskAndServer(open);
    RunSeconds(2);
    return true;
}
