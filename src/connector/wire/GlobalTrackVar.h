#pragma once

#include <QString>
#include <QVariant>

#include <functional>

/// A tracking variable that rides along in every request, its value read when the request is made.
class GlobalTrackVar {
public:
    GlobalTrackVar(QString key, std::function<QVariant()> getter) : Key(std::move(key)), _getter(std::move(getter)) {}
    GlobalTrackVar(QString key, QVariant value)
        : Key(std::move(key)), _getter([value = std::move(value)] { return value; })
    {
    }

    QString Key;
    /// Null when the getter throws; the failure is logged.
    QVariant Value() const;

private:
    std::function<QVariant()> _getter;
};

/// The text a tracked value is sent as: culture-free for numbers and bools, null for null.
QString TrackedText(const QVariant& value);
