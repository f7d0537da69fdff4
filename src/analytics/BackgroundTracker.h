#pragma once

#include "engine/scene/Node.h"

/// Writes each move to and from the background into the log and the crash reporter, so that a crash report shows
/// when the player last left and came back.
class BackgroundTracker : public Node {
    Q_OBJECT

public:
    /// "42.50s", "2m5s" or "1h40m".
    static QString DurationText(double seconds);

protected:
    void OnPause(bool paused) override;

private:
    float backgroundStarted = 0;
};

/// Makes the crash reporter record a handled and an unhandled test exception.
class CrashReportInit : public Node {
    Q_OBJECT

public:
    /// Ends by throwing to its caller, which is what it is for.
    Q_INVOKABLE void ThrowException();
};
