#include "connector/wire/records/user/User.h"

#include <QRegularExpression>

QString User::GetTag() const
{
    return userNameDigitTag.isNull() ? QStringLiteral("#0000") : QLatin1Char('#') + userNameDigitTag;
}

QString User::usernameStripped() const
{
    if (username.isNull())
        return {};
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n?|\n"));
    QString stripped = username;
    return stripped.remove(lineBreaks);
}
