#pragma once

#include <QString>

#include <optional>

/// How the attribution service is started.
struct AttributionConfig {
    enum class Environment { Sandbox, Production };

    QString appToken;
    Environment environment = Environment::Production;
    bool sendInBackground = false;
    double delayStartSeconds = 0;
};

/// One tracked attribution event, named by the service's token for it, with an optional purchase.
struct AttributionServiceEvent {
    QString eventToken;
    std::optional<double> revenue;
    QString currency;
    QString transactionId;
    QString receipt;
};

/// Where install-attribution milestones go, tied by the service to the campaign that brought the player.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    /// Sent with every session from now on.
    virtual void AddSessionCallbackParameter(const QString& key, const QString& value) = 0;
    virtual void TrackEvent(const AttributionServiceEvent& event) = 0;
};

/// Keeps the start, the session parameters and each tracked event as a JSON line in a file of the profile that is
/// cut back when it grows too long. Events tracked before Start are kept until it, as the service does.
class FileAttributionService : public AttributionService {
public:
    explicit FileAttributionService(QString fileName = "attribution.log", qint64 maxBytes = 256 * 1024)
        : _fileName(std::move(fileName)), _maxBytes(maxBytes)
    {
    }

    void Start(const AttributionConfig& config) override;
    void AddSessionCallbackParameter(const QString& key, const QString& value) override;
    void TrackEvent(const AttributionServiceEvent& event) override;

    QString Path() const;

private:
    void Write(const AttributionServiceEvent& event);

    QString _fileName;
    qint64 _maxBytes;
    bool _started = false;
    QList<AttributionServiceEvent> _beforeStart;
};
