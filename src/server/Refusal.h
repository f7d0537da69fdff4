#pragma once

#include "engine/core/Faults.h"

/// The server refuses the call: answered with 500 and an error record holding this message and description.
class Refusal : public Exception {
public:
    explicit Refusal(const QString& message, const QString& description = {})
        : Exception(message), description(description)
    {
    }
    QString description;
};
