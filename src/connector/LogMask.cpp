#include "connector/LogMask.h"

#include <QRegularExpression>

QString MaskSecrets(const QString& json)
{
    // Passwords, tokens and receipts by any name; the session and ticket by theirs, so that a player's game
    // tickets still show.
    static const QRegularExpression secret(
        R"RX(("(?:[^"]*(?:password|token|receipt)[^"]*|session|ticket|pushid)"\s*:\s*)("(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*))RX",
        QRegularExpression::CaseInsensitiveOption);
    QString masked = json;
    masked.replace(secret, R"(\1"***")");
    return masked;
}
