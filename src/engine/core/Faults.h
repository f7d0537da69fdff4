#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

template <class... Args>
class Event;

/// The base of every exception of ours.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

/// A precondition. Say in the message what the caller should have done.
void Require(bool condition, const char* message, std::source_location place = std::source_location::current());

/// Things that should never happen: an uncaught exception, a QML warning, a missing text, picture or sound.
/// The game logs them, tells the crash reporter and goes on; a test fails.
namespace Faults {

/// Any thread may report.
void Report(const QString& description);
void ReportCurrentException();
int Count();

/// Raised on the main thread.
Event<QString>& OnFault();

} // namespace Faults

/// Runs `action`, turning an exception into a fault. Gives whether it ran to its end.
template <class Action>
bool Guard(Action&& action)
{
    try {
        action();
        return true;
    } catch (...) {
        Faults::ReportCurrentException();
        return false;
    }
}
