#pragma once

#include "engine/core/Json.h"
#include "foundation/ui/images/Texture.h"

#include <QList>
#include <QString>

#include <memory>

/// One premade avatar: its picture (an emoji, whose text is also its name in analytics) and which word lists the
/// random names of its wearer come from.
struct ProfileAvatarData {
    QString AvatarSprite;
    bool IsMaleAvatar = false;

    ProfileAvatarData() = default;
    ProfileAvatarData(QString sprite, bool isMale) : AvatarSprite(std::move(sprite)), IsMaleAvatar(isMale) {}

    void Members(JsonMembers& member)
    {
        member("AvatarSprite", AvatarSprite);
        member("IsMaleAvatar", IsMaleAvatar);
    }
};

/// The premade avatars that the profile picker offers and a new guest is given one of.
struct AvatarDataTable {
    QList<ProfileAvatarData> AvatarData;

    void Members(JsonMembers& member) { member("AvatarData", AvatarData); }

    /// The game's own table, content/social/AvatarDataTable.json; never empty. The progression manager holds the
    /// one in use: ask RewardUtil::AvatarDataTable.
    static std::shared_ptr<AvatarDataTable> BuiltIn();
};

/// A premade avatar's picture, drawn at the size of an uploaded one on the light ground of the picker's banners
/// (an uploaded picture keeps no transparency).
TexturePtr PremadeAvatarTexture(const QString& sprite);
