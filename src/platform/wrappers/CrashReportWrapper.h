#pragma once

#include <QMap>
#include <QStringList>

#include <exception>
#include <optional>

namespace ServiceWrappers {

/// The crash reporter, usable from the first frame: until it is available calls are queued, and Init replays them.
class CrashReportWrapper {
public:
    CrashReportWrapper() = delete;

    static void Log(const QString& message);
    static void LogException(const std::exception_ptr& exception);
    static void SetUserId(qint64 userId);
    static void SetUserId(const QString& userId);
    static void SetCustomKey(const QString& key, const QString& value);

    // Straight to the reporter, available or not.
    static void CrashReportLog(const QString& message);
    static void CrashReportLogException(const std::exception_ptr& exception);
    static void CrashReportSetUserId(const QString& userId);
    static void CrashReportSetCustomKey(const QString& key, const QString& value);

    static bool IsAvailable() { return _isAvailable; }
    /// Replays the queues.
    static void Init();
    static void ListenForInit();

private:
    static inline bool _isAvailable = false;
    static inline QStringList LogQueue;
    static inline QList<std::exception_ptr> ExceptionQueue;
    static inline std::optional<QString> _tempUserId;
    static inline QMap<QString, QString> CustomKeysQueue;
};

} // namespace ServiceWrappers
