#pragma once

#include <QCoreApplication>
#include <QProcess>

/// Runs one test of this program in a process of its own, as a player's restart is, with `variable` naming the
/// profile it plays on. Gives the process's exit code, or -1 when it did not end normally.
inline int RunTestPhase(const QString& test, const char* variable, const QString& profile)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, profile);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    run.waitForFinished(120'000);
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}
