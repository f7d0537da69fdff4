#include "connector/LogMask.h"

#include <QRegularExpression>

QString MaskSecrets(const QString& json)
{
    // A member whose name holds one of these words, with a text or number value.
    static const QRegularExpression secret(
        R"RX(("[^"]*(?:password|session|ticket|token|receipt|pushid)[^"]*"\s*:\s*)("(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*))RX",
        QRegularExpression::CaseInsensitiveOption);
    QString masked = json;
    masked.replace(secret, R"(\1"***")");
    return masked;
}
