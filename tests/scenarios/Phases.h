#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

/// Runs the test `suite`.`phase` of this program in a process of its own, as a player's restart is, with the
/// environment variable `variable` set to `profile`; gives its exit code, or -1 when it did not end normally.
inline int RunPhase(const QString& suite, const QString& phase, const char* variable, const QString& profile)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, profile);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + suite + "." + phase});
    run.waitForFinished(120'000);
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}
