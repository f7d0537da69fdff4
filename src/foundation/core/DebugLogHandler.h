#pragma once

#include "engine/core/Log.h"

#include <exception>

/// Hands a library's log lines and exceptions to the game's log, marked with where they come from.
class DebugLogHandler {
public:
    template <class... Args>
    void LogFormat(Log::Level logType, const QString& context, const QString& format, const Args&... args)
    {
        Write(logType, context, ::Format(format, args...));
    }

    void LogException(const std::exception& exception, const QString& context);

private:
    void Write(Log::Level level, const QString& context, const QString& message);
};
