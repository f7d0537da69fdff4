#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Promise.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

// Every test has a process of its own, an empty profile folder, fixed seeds, no display, the UTC time zone and the
// virtual clock, which starts at TestStartTime. Any fault fails it.

inline const DateTime TestStartTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc);

void RunFrames(int count = 1);
void RunSeconds(double seconds);
/// Gives whether the condition came true within that much game time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

/// Runs until the promise settles and gives its value. A failure is thrown.
template <class T>
T Await(const Promise<T>& promise)
{
    Require(RunUntil([&] { return !promise.IsPending(); }), "The promise never settled");
    return promise.Value();
}

/// Whether this is the sanitizers' build: unoptimised, its allocator padding every block and keeping freed ones a
/// while. Timings and memory read there are bounded by more.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LETTARO_SANITIZED
#endif
#endif
#ifdef LETTARO_SANITIZED
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

/// A new empty folder, removed when the test ends.
QString TemporaryFolder();

/// Ends the process at once, as a kill would: nothing is shut down or saved, and only the temporary folders go. The
/// exit code says whether the test failed.
[[noreturn]] void KillTheGame();

/// The 7-Zip program: `7zz` where Debian installs it so (12), `7z` where it does not (13).
QString SevenZip();

/// Where screenshots go: $LETTARO_SHOTS, made when missing; empty when no shots are wanted.
QString Shots();

/// While one exists, faults are collected and do not fail the test.
class ExpectedFaults {
public:
    ExpectedFaults();
    ~ExpectedFaults();
    QStringList seen;
};

/// Collects the log while it exists.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    QString Text() const;
    bool Contains(const QString& part) const { return Text().contains(part); }

private:
    int _sink;
    mutable std::mutex _mutex;
    QString _text;
};

/// What the process writes to its standard error while one exists: stderr goes to a file meanwhile.
class CapturedStderr {
public:
    CapturedStderr();
    ~CapturedStderr();
    /// Ends the capture, passes what was caught on to the real standard error and gives it.
    QString Stop();

private:
    QString _file;
    int _saved;
};

// So that failures print as text.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const DateTime& time, std::ostream* out);
void PrintTo(const TimeSpan& span, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);
