/*
 * Checks who is shown as a player: users built from several record shapes, pretend players picked
 * by index, hash or name, and the opponent of a journey's round. A fake shell supplies the current
 * match, and changing its round moves the journey on. The last test covers guest names, generated
 * names and the filtering of typed ones.
 */
#include "PlayerStateTesting.h"
#include "backend/CorePlayerData.h"
#include "connector/wire/records/user/User.h"
#include "engine/core/Texts.h"
#include "playerstate/needs/PlayerStateShell.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/profile/UsernameUtil.h"
#include "playerstate/savedata/SaveDataRecords.h"

namespace {

/// A journey on its third round, whose rounds 2 and 3 are against bots of pictures 20 and 30, and round 4 not.
class JourneyShell : public PlayerStateShell {
public:
    // Builds a new view on each call, so a change to round is seen at the next question. The
    // picture is the round times ten, which lets a test tell from picture 30 that round 3 was
    // asked for.
    std::optional<CurrentMatchView> CurrentMatch() const override
    {
        CurrentMatchView view;
        view.Offline = true;
        view.Report.MatchType = MatchType::eventOffline;
        view.IsJourney = true;
        view.JourneyRound = round;
        // The parameter hides the field of the same name, so the answer is for the round asked
        // about and not the current one.
        view.RoundIsBot = [](int round) { return round == 2 || round == 3; };
        view.OpponentAvatarIndex = [](int round) { return round * 10; };
        return view;
    }
    int round = 3;
};

} // namespace

TEST(Profile, DisplayUsersComeFromEveryShapeOfPlayer)
{
    CorePlayerData anna;
    anna._username = "Anna";
    anna._usernameDigitTag = "1234";
    anna._userId = 7;
    // The public record arrives as JSON text inside the player's data and has to be parsed during
    // the conversion.
    anna._publicClientReadWriteState = R"({"_currentTileback":"TileBack_Comet"})";
    const auto fromCore = LocalProfileManager::GetDisplayUserFromCorePlayerData(anna);
    EXPECT_EQ(fromCore->displayName, "Anna");
    EXPECT_EQ(fromCore->tag, "1234");
    EXPECT_EQ(fromCore->publicWriteData->CurrentTileback, "TileBack_Comet");
    // Once _usernameForTag is set it is shown in place of _username, which was used above while it
    // was unset.
    anna._usernameForTag = "";
    EXPECT_EQ(LocalProfileManager::GetDisplayUserFromCorePlayerData(anna)->displayName, "");

    UserVersusInfo ben;
    ben.UserID = 42;
    // The name is split at the "#" into display name and tag, while username keeps the full form.
    const auto rival = LocalProfileManager::GetDisplayUserFromUserVersusInfo("Ben#0042", ben);
    EXPECT_EQ(rival->displayName, "Ben");
    EXPECT_EQ(rival->tag, "0042");
    EXPECT_EQ(rival->username, "Ben#0042");
    EXPECT_EQ(rival->ID, 42);
    const auto plain = LocalProfileManager::GetDisplayUserFromUserVersusInfo("Ben", ben);
    EXPECT_EQ(plain->displayName, "Ben");
    // Without a "#" the tag is null and not merely empty.
    EXPECT_TRUE(plain->tag.isNull());

    // Another player's device wrote the public record: an unreadable one is logged and left out.
    User stranger;
    stranger.username = "Cleo";
    stranger.userNameForTag = "Cleo!";
    stranger.publicClientReadWriteState = "{broken";
    // Starts before the conversion, so that the message logged during it is caught.
    CapturedLog log;
    const auto fromUser = LocalProfileManager::GetDisplayUserFromBriSolUser(stranger);
    // The name for the tag is what gets shown, while the log message below uses the plain
    // username.
    EXPECT_EQ(fromUser->displayName, "Cleo!");
    EXPECT_EQ(fromUser->publicWriteData, nullptr);
    EXPECT_TRUE(log.Contains("The public record of Cleo is unreadable"));
}

TEST(Profile, PretendPlayersArePickedTheSameWayOnEveryDevice)
{
    LocalProfileManager& profiles = *LocalProfileManager::getInstance();
    const int bots = profiles.BotPlayersCount();
    ASSERT_GT(bots, 1);
    // The index wraps round at the number of bots: with 10 of them, 12 and 2 give the same player.
    EXPECT_EQ(profiles.GetDisplayUserForRevealedBot(bots + 2), profiles.GetDisplayUserForRevealedBot(2));

    // With no characters to mix in, the hash is just its two starting values combined. The sum is
    // done in unsigned numbers, which wrap at 32 bits without undefined behaviour, and gives
    // 371857150. Another result would give players different opponents on different devices.
    EXPECT_EQ(LocalProfileManager::ConsistentHash(""), qint32(quint32(5381) + quint32(5381) * 1566083941u));
    EXPECT_EQ(profiles.GetDisplayUserForConcealedBot("room-81f3"), profiles.GetDisplayUserForConcealedBot("room-81f3"));
    const auto fake = profiles.GetDisplayUserForConcealedBot("12345");
    // A concealed bot can be found again from the name alone, and an unknown name gives null.
    EXPECT_EQ(profiles.GetDisplayUserForConcealedBotFromName(fake->displayName), fake);
    EXPECT_EQ(profiles.GetDisplayUserForConcealedBotFromName("Nobody"), nullptr);
    EXPECT_EQ(profiles.GetDisplayUserForAnonymous()->displayName, "Mystery opponent");
}

TEST(Profile, TheJourneysOutroShowsTheBotOfTheRoundJustPlayed)
{
    auto shell = std::make_shared<JourneyShell>();
    Services::Provide<PlayerStateShell>(shell);
    LocalProfileManager& profiles = *LocalProfileManager::getInstance();
    // In round 3 the match itself shows that round's bot, picture 30. With true, for the outro,
    // the round before is used, which gives picture 20.
    EXPECT_EQ(profiles.GetDisplayUserForCurrentMatch(false), profiles.GetDisplayUserForRevealedBot(30));
    EXPECT_EQ(profiles.GetDisplayUserForCurrentMatch(true), profiles.GetDisplayUserForRevealedBot(20));
    // After the last bot round the count has moved on to a round against a person; the outro still shows the bot.
    shell->round = 4;
    EXPECT_EQ(profiles.GetDisplayUserForCurrentMatch(true), profiles.GetDisplayUserForRevealedBot(30));
    // Round 4 is against a person about whom the view says nothing more, so the result is a user
    // with no name, not null.
    EXPECT_TRUE(profiles.GetDisplayUserForCurrentMatch(false)->displayName.isEmpty());
}

TEST(Profile, GuestNamesGeneratedNamesAndTypedNames)
{
    EXPECT_TRUE(UsernameUtil::IsGuestUsername(""));
    EXPECT_TRUE(UsernameUtil::IsGuestUsername("auto_12345678901"));
    // The prefix alone does not make a guest: five digits after it are too few, while the eleven
    // above are enough.
    EXPECT_FALSE(UsernameUtil::IsGuestUsername("auto_12345"));
    EXPECT_TRUE(UsernameUtil::IsGuestUsername("Guest"));
    EXPECT_FALSE(UsernameUtil::IsGuestUsername("Anna"));

    const QStringList english =
        UsernameUtil::GenerateName(true, LocaleUtil::LOCALE::en_GB, QStringList{"Brave"}, QStringList{"Otter"});
    EXPECT_EQ(english, QStringList({"Brave", "Otter"}));
    // With no locale the words keep the English order.
    EXPECT_EQ(UsernameUtil::GenerateName(true, LocaleUtil::LOCALE::none, QStringList{"Brave"}, QStringList{"Otter"}),
              english);
    // Spanish puts the noun first, so the same two words come out reversed.
    EXPECT_EQ(UsernameUtil::GenerateName(false, LocaleUtil::LOCALE::es, QStringList{"Brave"}, QStringList{"Otter"}),
              QStringList({"Otter", "Brave"}));
    const QList<QStringList> many = UsernameUtil::GenerateManyNames(false, LocaleUtil::LOCALE::en_GB, 4);
    // The result is two parallel lists, adjectives and then nouns, with four entries in each. The
    // name at index 3 is made from many[0][3] and many[1][3].
    ASSERT_EQ(many.size(), 2);
    EXPECT_EQ(many[0].size(), 4);
    // False as the first argument draws from the feminine nouns.
    EXPECT_TRUE(Translate(UsernameUtil::FEMALE_NOUNS_KEY).split(',').contains(many[1][3]));

    // The underscore, "#" and "!" go, while letters, digits and the space stay. Dropping "#"
    // matters because it separates a name from its tag.
    EXPECT_EQ(UsernameUtil::ValidateUsername("Anna_#1 x!"), "Anna1 x");
    // Letters outside ASCII have to pass the filter too.
    EXPECT_EQ(UsernameUtil::ValidateUsername("Ånna Ξ"), "Ånna Ξ");
}
