#pragma once

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Files.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/model/Model.h"

#include <QProcess>

// Several players on one server that the test runs, each game a process of its own; the phases leave notes for each
// other in a file.

inline const char* const ServerFile = "LETTARO_SHARED_SERVER";
inline const char* const NotesFile = "LETTARO_SHARED_NOTES";

/// Runs the phase test `suite.phase` on a profile against the test's server; its exit code, or -1 when it crashed.
inline int RunPhaseOnServer(const QString& suitePhase, const QString& profile, const QString& server,
                            const QString& notes)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PhaseProfile, profile);
    environment.insert(ServerFile, server);
    environment.insert(NotesFile, notes);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + suitePhase});
    run.waitForFinished(180'000);
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

/// Whether this process runs a phase rather than the whole test.
inline bool InServerPhase()
{
    return qEnvironmentVariableIsSet(PhaseProfile) && qEnvironmentVariableIsSet(ServerFile);
}

/// Starts the game of the phase's profile on the test's server, past the tutorial games, and waits for the home scene.
inline bool StartOnTestServer()
{
    AcceptTermsWhenShown();
    PastTheTutorialGames();
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile), .backendFile = qEnvironmentVariable(ServerFile)},
                {750, 1334});
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    RunSeconds(2);
    DismissPopups();
    return true;
}

/// The same with classic games on and a public record that may be played and chatted with, as others find players.
inline bool StartPlayableOnTestServer()
{
    if (!StartOnTestServer())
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

/// The account of this device.
inline CorePlayerData& Me()
{
    return *Corvane::Instance()->Get<UserMethods>()->CorePlayerData().GetOrCreateNew();
}

inline QStringList Notes()
{
    return QString::fromUtf8(Files::Read(qEnvironmentVariable(NotesFile)).value_or(QByteArray())).split('\n');
}

inline bool WriteNotes(const QStringList& lines)
{
    return Files::Write(qEnvironmentVariable(NotesFile), lines.join('\n').toUtf8());
}
