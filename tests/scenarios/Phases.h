#pragma once

#include "engine/core/Routine.h"
#include "helpcenter/TermsWrapper.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

// Tests over several runs of the game on one profile. Each run is a process of its own, as a player's restart is:
// the test program runs itself again with one phase, a test of a suite named ...Phase that skips itself unless the
// profile is set, and that ctest does not list.

inline const char* const PhaseProfile = "LETTARO_ACCOUNT_PROFILE";

/// Runs the phase test `suite.phase` on the profile and gives its exit code, or -1 when it crashed or hung for ten
/// minutes: a phase under the sanitizers on a loaded machine may take several.
inline int RunPhase(const QString& suitePhase, const QString& profile)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PhaseProfile, profile);
    // What a phase that crashes leaves in its temporary folder goes with this test's.
    environment.insert("TMPDIR", TemporaryFolder());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + suitePhase});
    if (!run.waitForFinished(600'000)) {
        run.kill();
        run.waitForFinished();
        return -1;
    }
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

/// Runs the phase `killed` on the profile, which ends by killing the game, then `again` on the same profile, as a
/// player's next launch; true when the first was killed and the second passed.
inline bool RunKilledThenAgain(const QString& killed, const QString& again, const QString& profile)
{
    return RunPhase(killed, profile) == -1 && RunPhase(again, profile) == 0;
}

/// Accepts the terms of service whenever they are shown, as a new player does before the game registers them.
inline void AcceptTermsWhenShown()
{
    BrennCenterTool::AbstractViewWrapper::OnWrapperOpened().Subscribe(
        Owner::Process(), [](BrennCenterTool::AbstractViewWrapper* wrapper, qint64, BrennCenterTool::Language) {
            if (auto* terms = qobject_cast<BrennCenterTool::TermsWrapper*>(wrapper))
                Routines::After(terms, 0, [terms] { terms->Accept(); });
        });
}
