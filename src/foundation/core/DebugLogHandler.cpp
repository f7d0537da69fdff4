/*
 * Logs exceptions at error level and puts any context in brackets before the message, as in
 * "[Store] failed".
 */
#include "foundation/core/DebugLogHandler.h"

void DebugLogHandler::LogException(const std::exception& exception, const QString& context)
{
    Write(Log::Level::Error, context, QString::fromUtf8(exception.what()));
}

void DebugLogHandler::Write(Log::Level level, const QString& context, const QString& message)
{
    Log::Write(level, context.isEmpty() ? message : "[" + context + "] " + message);
}
