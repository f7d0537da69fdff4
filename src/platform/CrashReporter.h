#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <exception>

/// Where the game reports what went wrong: log lines that lead up to it, handled exceptions, and who and what the
/// reports are about.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void Log(const QString& message) = 0;
    virtual void LogException(const std::exception_ptr& exception) = 0;
    virtual void SetUserId(const QString& userId) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
};

/// Writes each report, with the user id and the keys and after the log lines that led up to it, as JSON lines in a
/// file of the profile that is cut back when it grows too long. The lines wait in memory, the last few of them, so
/// that a run without a report writes nothing.
class FileCrashReporter : public CrashReporter {
public:
    explicit FileCrashReporter(QString fileName = "crashes.log", qint64 maxBytes = 512 * 1024)
        : _fileName(std::move(fileName)), _maxBytes(maxBytes)
    {
    }

    void Log(const QString& message) override;
    void LogException(const std::exception_ptr& exception) override;
    void SetUserId(const QString& userId) override { _userId = userId; }
    void SetCustomKey(const QString& key, const QString& value) override { _keys[key] = value; }

    QString Path() const;

private:
    QString _fileName;
    qint64 _maxBytes;
    QString _userId;
    QMap<QString, QString> _keys;
    QList<QByteArray> _lines; ///< not yet written, the newest last
};
