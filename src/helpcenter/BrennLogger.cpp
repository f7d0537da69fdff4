/*
 * Puts the centre's prefix and a context name before each message and passes it to the engine's
 * log at the matching level.
 */
#include "helpcenter/BrennLogger.h"

#include "engine/core/Log.h"

#include <QMetaObject>

namespace BrennCenterTool {

QString BrennLogger::ContextName(const QObject* context)
{
    if (!context)
        return "-";
    // "BrennCenterTool::NavBarElement_QMLTYPE_12" becomes "NavBarElement_QMLTYPE_12" here and then
    // "NavBarElement".
    QString name = QString::fromLatin1(context->metaObject()->className());
    name = name.section("::", -1);
    // Objects made by templates carry a suffix of QML's own.
    return name.section("_QML", 0, 0);
}

// Inside this namespace the name Log means these functions, so the engine's log needs the leading
// "::".
void BrennLogger::Log(const QString& msg, const QString& context)
{
    ::Log::Info("BRENN Center [{0}] - {1}", context, msg);
}

void BrennLogger::Log(const QString& msg, const QObject* context)
{
    ::Log::Info("BRENN Center [{0}] - {1}", ContextName(context), msg);
}

void BrennLogger::LogWarning(const QString& msg, const QObject* context)
{
    ::Log::Warning("BRENN Center [{0}] - {1}", ContextName(context), msg);
}

void BrennLogger::LogError(const QString& msg, const QObject* context)
{
    ::Log::Error("BRENN Center [{0}] - {1}", ContextName(context), msg);
}

void BrennLogger::LogEvent(const QString& msg, const QObject* context)
{
    ::Log::Info("<color='#AAAAFF'>BRENN Center Event: [{0}] - {1}</color>", ContextName(context), msg);
}

} // namespace BrennCenterTool
