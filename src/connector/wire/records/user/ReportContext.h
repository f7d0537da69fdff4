#pragma once

#include "engine/core/Json.h"

#include <QString>

enum class ReportContextType { BAD_USERNAME = 0, CHAT_ABUSE = 1, BAD_PROFILE_IMAGE = 2, OTHER = 3 };

/// One reason given with a report of a user.
struct ReportContext {
    ReportContextType type = ReportContextType::BAD_USERNAME;
    QString message;
    qint64 chatThreadId = 0;

    static ReportContext createChatReport(qint64 chatThreadId)
    {
        return {.type = ReportContextType::CHAT_ABUSE, .chatThreadId = chatThreadId};
    }
    static ReportContext createBadProfileImageReport() { return {.type = ReportContextType::BAD_PROFILE_IMAGE}; }
    static ReportContext cretaeBadUsernameReport() { return {.type = ReportContextType::BAD_USERNAME}; }
    static ReportContext createGenericReport(QString message)
    {
        return {.type = ReportContextType::OTHER, .message = std::move(message)};
    }

    void Members(JsonMembers& member)
    {
        member("type", type);
        member("message", message);
        member("chatThreadId", chatThreadId);
    }
};
