/*
 * Buffers recent log lines in memory, each already dumped as JSON with its time, and turns a
 * handled exception into a report in the profile's file. Log only touches the buffer; LogException
 * empties it into the file before it appends the report, so the lead-up stands above the
 * exception. The user id and keys are read at that moment, so they must be set beforehand.
 */
#include "platform/CrashReporter.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <cxxabi.h>

namespace {

/// The log lines that a report carries, at most.
constexpr qsizetype KeptLines = 64;

/// The exception's class and message.
std::pair<QString, QString> Describe(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // The demangled name comes from malloc, hence free as the deleter; it is null on failure,
        // and the raw type name then serves.
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), free);
        return {name ? name.get() : typeid(error).name(), QString::fromUtf8(error.what())};
    } catch (...) {
        return {"unknown", "An exception that is no std::exception"};
    }
}

} // namespace

QString FileCrashReporter::Path() const
{
    return Profile::Path(_fileName);
}

void FileCrashReporter::Log(const QString& message)
{
    JsonValue line;
    json::SetObject(*line);
    json::SetText(json::Member(*line, "time"), Clock::UtcNow().ToString());
    json::SetText(json::Member(*line, "log"), message);
    _lines.append(line.Dump());
    // The 65th line pushes out the oldest.
    if (_lines.size() > KeptLines)
        _lines.removeFirst();
}

void FileCrashReporter::LogException(const std::exception_ptr& exception)
{
    // Rethrowing a null pointer is undefined, so it stops here, and the buffered lines wait for
    // the next report.
    if (!exception)
        return;
    const auto [type, message] = Describe(exception);
    JsonValue report;
    json::SetObject(*report);
    json::SetText(json::Member(*report, "time"), Clock::UtcNow().ToString());
    json::SetText(json::Member(*report, "exception"), type);
    json::SetText(json::Member(*report, "message"), message);
    json::SetText(json::Member(*report, "userId"), _userId);
    Json& keys = json::Member(*report, "keys");
    json::SetObject(keys);
    for (auto key = _keys.cbegin(); key != _keys.cend(); ++key)
        json::SetText(json::Member(keys, key.key()), key.value());
    // The exchange empties the buffer, so a later report doesn't repeat these lines.
    for (const QByteArray& line : std::exchange(_lines, {}))
        Files::AppendLine(Path(), line, _maxBytes);
    Files::AppendLine(Path(), report.Dump(), _maxBytes);
}
