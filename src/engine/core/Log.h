#pragma once

#include "engine/core/Format.h"

#include <functional>

/// The one log. Any thread may write to it. Messages take "{0}" arguments, as Format does.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const QString&)>;

void Write(Level level, const QString& message);

/// Lines below this level are not printed. It starts at Warning.
void SetPrintLevel(Level level);

/// Also hands every line to `sink`, on the writer's thread, until RemoveSink is given the result.
int AddSink(Sink sink);
void RemoveSink(int id);

template <class... Args>
void Info(const QString& message, const Args&... arguments)
{
    Write(Level::Info, Format(message, arguments...));
}

template <class... Args>
void Warning(const QString& message, const Args&... arguments)
{
    Write(Level::Warning, Format(message, arguments...));
}

template <class... Args>
void Error(const QString& message, const Args&... arguments)
{
    Write(Level::Error, Format(message, arguments...));
}

} // namespace Log
