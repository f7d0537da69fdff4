#pragma once

#include "engine/core/Json.h"
#include "playerstate/records/MvPublicUserStateData.h"

#include <QString>

#include <memory>

/// How a player is shown: the player, an opponent, an event entrant or a pretend player.
class DisplayUser {
public:
    /// The name-for-tag when the account has one, else the account name.
    QString displayName;
    /// The account name: the key of friends.
    QString username;
    QString tag;
    qint64 ID = 0;
    /// A built-in picture of content/pictures, for the pretend players.
    QString imageSprite;
    QString imageURL;
    /// Parsed from the JSON text that came with the player; none when there was none or it was unreadable.
    std::shared_ptr<MvPublicUserStateData> publicWriteData;

    /// The display name and the digit tag, "Maya#1234": the key of the head-to-head history.
    QString FullUsername() const { return tag.isEmpty() ? displayName : displayName + "#" + tag; }

    /// The pretend players' table lists their names, tags and pictures.
    void Members(JsonMembers& member)
    {
        member("displayName", displayName);
        member("username", username);
        member("tag", tag);
        member("ID", ID);
        member("imageSprite", imageSprite);
        member("imageURL", imageURL);
    }
};
