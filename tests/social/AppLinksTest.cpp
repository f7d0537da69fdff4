/*
 * Hands link strings straight to the app-link receiver, checks which are stored and in what form,
 * then drains the store through ConsumeAppLink. Reading only sorts links by type. Whether the
 * target exists is found out when a link is consumed.
 */
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "social/applinks/SocialAppLinkReceiver.h"
#include "support/Testing.h"

namespace {

/// The receiver over the device's save data, with no SDK: links are handed to it as the SDK would.
struct Links {
    // Members are built in this order, so the server exists before the receiver is fetched and
    // before the constructor asks for Corvane.
    BackendServer server;
    SocialAppLinkReceiver& receiver = *SocialAppLinkReceiver::Instance();

    Links() { Corvane::Instance(); }
    QStringList Stored() { return *SaveDataManager::Instance()->AppLinks(); }
};

} // namespace

TEST(AppLinks, OnlyLinksOfAKnownTypeAreStoredAndALaunchLinkNeedsItsQuery)
{
    struct Case {
        QString link;
        bool launch;
        QString stored;
    };
    // In the first row the type is rewritten from "event" to "Event", the target "journey/summer"
    // keeps its case, and everything from "?" on is dropped.
    const QList<Case> cases{
        {"lettaro://event/journey/summer?from=ad", true, "Event/journey/summer"},
        {"lettaro://Event/Journey/Summer", false, "Event/Journey/Summer"},
        {"lettaro://Slide/TilesHub", false, "Slide/TilesHub"},
        {"lettaro://Slide/Settings", true, ""}, // a launch link without "?"
        {"lettaro://Settings?x", true, ""},     // no target
        {"lettaro://Nonsense/x?y", true, ""},   // no such type
        {"lettaro://3/Settings?y", true, ""},   // a number is no type
        {"https://lettaro.example/Slide/Settings?x", true, ""},
        {"", false, ""},
    };
    for (const Case& each : cases) {
        Links links;
        links.receiver.ReadLink(each.link, each.launch);
        // An empty `stored` means no entry at all, not one empty entry.
        EXPECT_EQ(links.Stored(), each.stored.isEmpty() ? QStringList() : QStringList{each.stored}) << each.link;
        // Empties the store, so that the next row is not compared with this row's link.
        SaveDataManager::Instance()->SaveAppLinks(std::make_shared<QList<QString>>());
    }
}

TEST(AppLinks, TheSameLinkAgainIsNotStoredTwice)
{
    Links links;
    links.receiver.ReadLink("lettaro://Slide/Settings?x", true);
    links.receiver.ReadLink("lettaro://Slide/Settings?x", true);
    EXPECT_EQ(links.Stored(), QStringList{"Slide/Settings"});
}

TEST(AppLinks, EachConsumptionCarriesOutTheFirstValidLinkAndKeepsTheRest)
{
    Links links;
    for (const QString& link : {"lettaro://Promo/x", "lettaro://Slide/None", "lettaro://Slide/TilesHub"})
        links.receiver.ReadLink(link, false);
    CapturedLog log;
    // "Promo/x" is passed over and "Slide/None" is taken. A slide that does not exist still counts
    // as consumed: the call returns true and the link is gone.
    EXPECT_TRUE(links.receiver.ConsumeAppLink());
    EXPECT_TRUE(log.Contains("No slide to load"));
    EXPECT_EQ(links.Stored(), (QStringList{"Promo/x", "Slide/TilesHub"}));
    EXPECT_TRUE(links.receiver.ConsumeAppLink());
    EXPECT_TRUE(log.Contains("Try load slide: TilesHub"));
    // A promotion is never carried out here, and stays.
    EXPECT_FALSE(links.receiver.ConsumeAppLink());
    EXPECT_EQ(links.Stored(), QStringList{"Promo/x"});
    EXPECT_FALSE(links.receiver.HandlingLink());
}

TEST(AppLinks, AnEventLinkNeedsAnEventTypeAndAFamilyLinkAKnownSet)
{
    Links links;
    for (const QString& link : {"lettaro://Event/Marathon?x", "lettaro://TileFamily/NoSuchSet?x"})
        links.receiver.ReadLink(link, true);
    CapturedLog log;
    // Both types are known, so both links were stored. Their targets fail only here, and links
    // that fail this way stay in the store.
    EXPECT_FALSE(links.receiver.ConsumeAppLink());
    EXPECT_TRUE(log.Contains("Couldn't parse event type, target: Marathon"));
    EXPECT_EQ(links.Stored().size(), 2) << log.Text();
}
