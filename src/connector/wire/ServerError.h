#pragma once

#include "connector/wire/Error.h"
#include "engine/core/Json.h"

/// The server refused the request.
class ServerError : public Error {
public:
    /// The body of an error answer.
    struct ServerErrorResponse {
        QString message;
        QString description;
        QString key;
        QString detailedKey;
        /// The server's clock when it refused, in milliseconds since 1970; 0 when it gave none.
        qint64 serverTime = 0;
        void Members(JsonMembers& member)
        {
            member("message", message);
            member("description", description);
            member("key", key);
            member("detailedKey", detailedKey);
            member("serverTime", serverTime);
        }
    };

    ServerError(const QString& message, const QString& description);
    explicit ServerError(const ServerErrorResponse& response);

    QString ServerMessage;
    QString ServerDescription;
    QString ServerKey;
    QString ServerDetailedKey;
    qint64 ServerTime = 0;

    static inline const QString WRONG_PASSWORD = "wrong password";
    static inline const QString UNKOWN_USERNAME = "unknown username";
    static inline const QString USER_ALREADY_EXIST = "user already exists";
    static inline const QString FORCE_UPGRADE = "force upgrade";
    static inline const QString INTERNAL_ERROR = "internal error";
    static inline const QString WRONG_USER = "wrong user";
    static inline const QString USER_NOT_FOUND = "user_not_found";
    static inline const QString INVALID_RECEIPT = "invalid receipt";
    static inline const QString ENTITY_NOT_FOUND = "entity not found";
    static inline const QString USER_HAS_NO_EMAIL = "user_has_no_email";
    static inline const QString SENDING_EMAIL_FAILED = "cannot_send_mail";
    static inline const QString INVALID_TEAMNAME = "invalid teamname";
    static inline const QString EXPLICIT_CONTENT = "explicit content";
    static inline const QString DEVICE_ALREADY_LINKED = "device already linked";
    static inline const QString EMAIL_ALREADY_REGISTERED = "email already registered";
    static inline const QString INVALID_EMAIL_FORMAT = "email has an invalid format";
    static inline const QString INVALID_ACCOUNT_TOKEN = "invalid account token";
    static inline const QString SUBSCRIPTION_ALREADY_REGISTERED = "subscription already registered";
    /// The request's time is too far from the server's clock: it is stamped again with the server's time and sent.
    static inline const QString STALE_REQUEST = "stale request";
    /// A ticket seen before came with another body.
    static inline const QString REPEATED_TICKET = "repeated ticket";
    /// A member holds what the game never sends: too long a list or text, a number out of range or of a wrong kind.
    static inline const QString INVALID_REQUEST = "invalid request";
    /// The server's disk is full: it answers what it can read, and refuses what would keep something new.
    static inline const QString DISK_FULL = "disk full";
};
