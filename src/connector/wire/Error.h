#pragma once

#include <QString>

/// Why a request failed, as its receiver is told: a ServerError or a ConnectorError.
class Error {
public:
    explicit Error(QString message = {}) : Message(std::move(message)) {}
    virtual ~Error() = default;
    QString Message;
};
