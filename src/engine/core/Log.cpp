#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace {

struct State {
    std::recursive_mutex mutex;
    Log::Level printLevel = Log::Level::Warning;
    std::map<int, Log::Sink> sinks;
    int lastSink = 0;
};

State& state()
{
    static State& instance = *new State; // other statics log while they are destroyed
    return instance;
}

} // namespace

void Log::Write(Level level, const QString& message)
{
    const std::scoped_lock lock(state().mutex);
    if (level >= state().printLevel)
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(EnumName(level)), qUtf8Printable(WithoutMarkup(message)));
    for (const auto& [id, sink] : state().sinks)
        sink(level, message);
}

void Log::SetPrintLevel(Level level)
{
    const std::scoped_lock lock(state().mutex);
    state().printLevel = level;
}

int Log::AddSink(Sink sink)
{
    const std::scoped_lock lock(state().mutex);
    state().sinks[++state().lastSink] = std::move(sink);
    return state().lastSink;
}

void Log::RemoveSink(int id)
{
    const std::scoped_lock lock(state().mutex);
    state().sinks.erase(id);
}
