#include "social/avatar/ProfileAvatarData.h"

#include "engine/core/Files.h"

std::shared_ptr<AvatarDataTable> AvatarDataTable::BuiltIn()
{
    static const auto table =
        std::make_shared<AvatarDataTable>(Resources::Table<AvatarDataTable>("social/AvatarDataTable"));
    Require(!table->AvatarData.isEmpty(), "The premade avatars' table must list at least one avatar");
    return table;
}
