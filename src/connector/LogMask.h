#pragma once

#include <QString>

/// The text with the values of passwords, sessions, tickets, tokens and receipts replaced by "***", so that bodies
/// can be logged.
QString MaskSecrets(const QString& json);
