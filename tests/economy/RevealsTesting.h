/*
 * Sets up a player past both tutorials for tests that reveal rewards: the record is kept on the
 * device before the server starts, and after the merge the catalogue's tiles and cards are added
 * to it.
 */
#pragma once

#include "economy/rewards/RewardUtil.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

#include <QDir>

namespace RevealsTesting {

/// A logged-in player whose records are merged, on the game's own catalogue.
struct RevealsFixture {
    RevealsFixture()
    {
        MvPrivateUserStateData record;
        record.CompletedGameTutorial = true;
        record.CompletedFirstChapterTutorial = true;
        PlayerStateServer::KeepOnDevice(record);
        server.Start();
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        // As the validation lists them once the catalogue serves it.
        const auto data = UserStateUtil::Data();
        // Only absent entries are added, tiles as locked and cards with a count of 0, so progress
        // that came with the merge is not overwritten.
        for (const auto& tile : Economy::RewardUtil::RewardTable()->Unlockables) {
            if (!data->Unlockables.contains(tile->UnlockableID()))
                data->Unlockables.insert(tile->UnlockableID(), false);
            for (const auto& card : tile->ShardsToUnlock)
                if (!data->Shards.contains(card->ConsumableID()))
                    data->Shards.insert(card->ConsumableID(), 0);
        }
    }

    std::shared_ptr<MvPrivateUserStateData> Data() const { return UserStateUtil::Data(); }
    PopupManager& Popups() const { return *PopupManager::Instance(); }

    PlayerStateServer server;
};

} // namespace RevealsTesting
