/*
 * Counts and logs a fault on the thread that reports it, then raises the event on the
 * application's thread. Without an application object nothing is raised.
 */
#include "engine/core/Faults.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <atomic>

namespace {

std::atomic<int> count;

void Announce(const QString& description)
{
    static bool announcing = false; // a failing listener must not report for ever
    if (announcing)
        return;
    // A failing listener's own fault comes back here through Guard: it is counted and logged, but
    // not announced.
    const QScopedValueRollback guard(announcing, true);
    Faults::OnFault().Raise(description);
}

} // namespace

void Require(bool condition, const char* message, std::source_location place)
{
    if (!condition)
        throw Exception(Format("{0} (in {1})", message, place.function_name()));
}

void Faults::Report(const QString& description)
{
    ++count;
    Log::Error(description);
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [description] { Announce(description); });
}

void Faults::ReportCurrentException()
{
    try {
        // Rethrowing recovers the exception's type. Call this only while one is being handled, or
        // the program terminates.
        throw;
    } catch (const std::exception& exception) {
        Report(Format("Uncaught exception: {0}", exception.what()));
    } catch (...) {
        Report("Uncaught exception of an unknown kind");
    }
}

int Faults::Count()
{
    return count;
}

Event<QString>& Faults::OnFault()
{
    // Never deleted, so a fault during the destruction of statics still finds it.
    static auto& event = *new Event<QString>;
    return event;
}
