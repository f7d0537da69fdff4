#pragma once

#include <QObject>
#include <QString>

namespace BrennCenterTool {

/// The centre's log lines: "BRENN Center [context] - message". A context object is named by its class.
namespace BrennLogger {

void Log(const QString& msg, const QString& context);
void Log(const QString& msg, const QObject* context);
void LogWarning(const QString& msg, const QObject* context);
/// The context is "-" when there is none.
void LogError(const QString& msg, const QObject* context = nullptr);
void LogEvent(const QString& msg, const QObject* context);
inline void LogAssertion(const QString& /*msg*/, const QObject* /*context*/) {}

/// The class name of a context, without namespace or QML suffix.
QString ContextName(const QObject* context);

} // namespace BrennLogger

} // namespace BrennCenterTool
