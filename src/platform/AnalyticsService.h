#pragma once

#include <QList>
#include <QString>

#include <variant>

struct AnalyticsParameter {
    QString name;
    std::variant<QString, qint64, double> value;
};

/// Where the game's analytics events go. An event carries at most MaxParameters parameters.
class AnalyticsService {
public:
    static constexpr int MaxParameters = 25;

    // The service's own names for its predefined events and parameters.
    static inline const QString EventShare = "share";
    static inline const QString EventLevelStart = "level_start";
    static inline const QString EventLevelEnd = "level_end";
    static inline const QString ParameterContentType = "content_type";
    static inline const QString ParameterItemId = "item_id";
    static inline const QString ParameterLevelName = "level_name";
    static inline const QString ParameterSuccess = "success";

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserId(const QString& userId) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
    virtual void SetCurrentScreen(const QString& screenName, const QString& screenClass) = 0;
    /// While off, events are dropped. It starts on.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

/// Keeps the recent events, one JSON line each, in a file of the profile that is cut back when it grows too long.
/// Parameters past MaxParameters are dropped, as the service would.
class FileAnalyticsService : public AnalyticsService {
public:
    explicit FileAnalyticsService(QString fileName = "analytics.log", qint64 maxBytes = 512 * 1024)
        : _fileName(std::move(fileName)), _maxBytes(maxBytes)
    {
    }

    void LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters = {}) override;
    void SetUserId(const QString& userId) override;
    void SetUserProperty(const QString& name, const QString& value) override;
    void SetCurrentScreen(const QString& screenName, const QString& screenClass) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _enabled = enabled; }

    QString Path() const;

private:
    void Append(const QString& kind, const QString& name, const QList<AnalyticsParameter>& parameters);

    QString _fileName;
    qint64 _maxBytes;
    bool _enabled = true;
    QString _userId;
};
