#pragma once

#include "engine/core/Format.h"

#include <QString>
#include <QStringList>

/// A path of data on the server that the client can watch, such as chats/chatThread/42.
class ObservablePath {
public:
    ObservablePath() = default;
    explicit ObservablePath(QStringList path) : Path(std::move(path)) {}
    /// Each part as culture-free text.
    template <class... Parts>
        requires(sizeof...(Parts) > 0)
    explicit ObservablePath(const Parts&... parts) : Path{ToText(parts)...}
    {
    }
    virtual ~ObservablePath() = default;

    QStringList Path;

    /// Whether every segment of `prefix` equals this path's segment at the same place.
    bool BeginsWith(const ObservablePath& prefix) const;
    QString ToString() const { return Path.join('/'); }
    bool operator==(const ObservablePath& other) const { return Path == other.Path; }
};

class ChatThreadObservablePath : public ObservablePath {
public:
    ChatThreadObservablePath() : ObservablePath(QStringList{"chats"}) {}
    explicit ChatThreadObservablePath(qint64 chatThreadId)
        : ObservablePath(QStringList{"chats", "chatThread", QString::number(chatThreadId)})
    {
    }
};

class FriendListObservablePath : public ObservablePath {
public:
    FriendListObservablePath() : ObservablePath(QStringList{"friends", "friendList"}) {}
};

class FriendOnlineStatusObservablePath : public ObservablePath {
public:
    FriendOnlineStatusObservablePath() : ObservablePath(QStringList{"friends", "onlineStatus"}) {}
    explicit FriendOnlineStatusObservablePath(qint64 friendId)
        : ObservablePath(QStringList{"friends", "onlineStatus", QString::number(friendId)})
    {
    }
};
