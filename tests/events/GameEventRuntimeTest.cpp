/*
 * Checks the runtime's answers about unlockables, themed sets and the blast flag, and how a room's
 * entrants become leaderboard players.
 */
#include "events/GameEventRuntime.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/profile/DisplayUser.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

TEST(GameEventRuntime, AnswersFromTheCatalogueAndTheModel)
{
    const GameEventRuntime runtime;
    EXPECT_TRUE(runtime.UnlockableExists("TileBack_Diploma"));
    EXPECT_FALSE(runtime.UnlockableExists("TileBack_NoSuchDesign"));
    EXPECT_TRUE(runtime.ThemedSetExists("ThemedSet_Winter"));
    EXPECT_FALSE(runtime.ThemedSetExists("ThemedSet_NoSuchSet"));
    EXPECT_FALSE(runtime.IsBlast());
    // The runtime made above must see this change, so the flag has to be read from the model on
    // each call and not kept from construction.
    Global::Model::getInstance().blastSettings.IsBlast = true;
    EXPECT_TRUE(runtime.IsBlast());
}

TEST(EventUtil, LeaderboardPlayersKeepTheRoomsOrderWithTheirScores)
{
    struct State {
        qint64 Score = 0;
    };
    struct Entrant {
        State State;
        QString name;
    };
    // The null entry must be left out before the callback, which takes a reference, is called. Two
    // players remain, and Tom moves from index 2 to 1; 40 stays ahead of 75 because nothing is
    // sorted.
    const QList<std::shared_ptr<Entrant>> entrants = {std::make_shared<Entrant>(Entrant{{40}, "Maya"}), nullptr,
                                                      std::make_shared<Entrant>(Entrant{{75}, "Tom"})};
    const auto players = EventUtil::GetLeaderboardPlayersFromLeaderboard<Entrant>(entrants, [](const Entrant& entrant) {
        auto user = std::make_shared<DisplayUser>();
        user->username = entrant.name;
        return user;
    });
    ASSERT_EQ(players.size(), 2);
    EXPECT_EQ(players[0].Score, 40);
    EXPECT_EQ(players[0].DisplayUser->username, "Maya");
    EXPECT_EQ(players[1].Score, 75);
}
