#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/PresentList.h"

/// The public record of any user. Cached under its user id.
struct User : CachedResponse {
    qint64 userId = 0;
    QString username;
    QString userNameForTag;
    QString userNameDigitTag;
    QString publicClientReadState;
    QString publicClientReadWriteState;
    QList<qint32> applications;
    qint32 avatarId = 0;
    QString facebookId;
    bool useFacebookImage = false;
    qint32 avatarId2 = 0;
    QString applicationAvatarUrl;
    bool banned = false;
    /// Whether the record read carried the application ids.
    bool hasApplications = false;

    QString CacheIdentifier() const override { return QString::number(userId); }

    /// "#" and the digit tag; "#0000" when the user has none.
    QString GetTag() const;
    /// The name without line breaks; null when there is no name.
    QString usernameStripped() const;

    /// The public state decoded; a fresh T when the user has none. Throws JsonError for text that is no T.
    template <class T>
    T GetPublicClientReadState() const
    {
        return publicClientReadState.isNull() ? T() : FromJson<T>(publicClientReadState.toUtf8());
    }
    template <class T>
    T GetPublicClientReadWriteState() const
    {
        return publicClientReadWriteState.isNull() ? T() : FromJson<T>(publicClientReadWriteState.toUtf8());
    }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("userId", userId);
        member("username", username);
        member("userNameForTag", userNameForTag);
        member("userNameDigitTag", userNameDigitTag);
        member("publicClientReadState", publicClientReadState);
        member("publicClientReadWriteState", publicClientReadWriteState);
        PresentList(member, "applications", applications, hasApplications, JsonFlag::OneOrMany);
        member("avatarId", avatarId);
        member("facebookId", facebookId);
        member("useFacebookImage", useFacebookImage);
        member("avatarId2", avatarId2);
        member("applicationAvatarUrl", applicationAvatarUrl);
        member("banned", banned);
    }
};
