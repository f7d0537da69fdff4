#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

// Tests over several runs of the game on one profile. Each run is a process of its own, as a player's restart is:
// the test program runs itself again with one phase, a test that skips itself unless the profile is set.

inline const char* const PhaseProfile = "LETTARO_ACCOUNT_PROFILE";

/// Runs the phase test `suite.phase` on the profile and gives its exit code, or -1 when it crashed.
inline int RunPhase(const QString& suitePhase, const QString& profile)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PhaseProfile, profile);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + suitePhase});
    run.waitForFinished(120'000);
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}
