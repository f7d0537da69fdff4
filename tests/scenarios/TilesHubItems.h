#pragma once

#include "drive/Driver.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/tileshub/TileAlbumItem.h"
#include "economy/tileshub/TilesHubSlide.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"

/// Opens the tiles hub from home as a player would and gives its album item of `tile`; null when it lists none.
inline Economy::TileAlbumItem* OpenTheHubAt(Driver& driver, const Economy::ProgressionRewardUnlockable& tile)
{
    if (!driver.Tap("HomeTab"))
        return nullptr;
    RunSeconds(1.5);
    if (!driver.Tap("tiles") ||
        !RunUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::TilesHub; }, 5))
        return nullptr;
    RunSeconds(1);
    DismissPopups();
    auto* slide = FindBelow<Economy::TilesHubSlide>(Stage::Root());
    if (!slide)
        return nullptr;
    for (const auto& item : slide->TileAlbumItems())
        if (item->Unlockable()->UnlockableID() == tile.UnlockableID())
            return item;
    return nullptr;
}
