#pragma once

#include <QString>

/// Who logged in, and the session the server gave.
struct LoginResult {
    enum class LoginType { Brisol = 0, Facebook = 1 };

    qint64 UserId = 0;
    QString Session;
    LoginType Type = LoginType::Brisol;

    static LoginResult Brisol(qint64 userId, const QString& session) { return {userId, session, LoginType::Brisol}; }
};
