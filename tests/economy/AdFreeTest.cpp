/*
 * Checks ad-free time as a bonus on gem packs, as a renewal popup and as a banner, with a
 * FakeStore in place of the real purchaser. The fake counts purchase requests but never reports
 * success; a test raises AdFreePurchased itself when a purchase is to go through. End times are
 * set on the fixture's player data and compared with server time, so the tests move the clock with
 * RunSeconds.
 */
#include "AdsTesting.h"
#include "backend/CommonMethods.h"
#include "backend/commerce/CommerceData.h"
#include "drive/Driver.h"
#include "economy/ads/AdFreeBanner.h"
#include "economy/ads/AdFreeStore.h"
#include "economy/ads/RenewAdFreePopup.h"
#include "economy/shop/ShopItemScript.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "shell/popups/PopupManager.h"

using namespace AdsTesting;

namespace {

/// The store purchaser as the ad-free screens see it: it knows the product's price and counts the purchases.
class FakeStore : public AdFreeStore {
public:
    FakeStore() { product._foreignId = "lettaro.adfree.month"; }
    const ProductData* AdFreeProduct() const override { return &product; }
    // Has a price for its one product only; another id gets no value, as for a product that the
    // store does not know.
    std::optional<QString> GetProductPrice(const QString& storeId) const override
    {
        return storeId == product._foreignId ? std::optional<QString>("€2.99") : std::nullopt;
    }
    // Counts the request and raises nothing, which leaves the purchase open until the test decides
    // its outcome.
    void PurchaseAdFreePack() override { ++purchases; }

    ProductData product;
    int purchases = 0;
};

FakeStore& ProvideStore()
{
    // The service registry shares ownership of the fake, so the reference outlives this function.
    // The cast holds because the object was made as a FakeStore right here.
    return static_cast<FakeStore&>(Services::Provide<AdFreeStore>(std::make_shared<FakeStore>()));
}

} // namespace

TEST(AdFree, AGemPackBonusExtendsTheLaterOfTheEndAndNowAndSaysWhichCase)
{
    Stage::Open(QSize(750, 1334));
    AdsFixture fixture;
    FakeStore& store = ProvideStore();
    QList<bool> heard;
    store.AdFreePurchased.Subscribe(Owner::Process(), [&](bool showPopup) { heard.append(showPopup); });
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    const auto bonus = [&](float days) {
        // The state has to be read before the popup is shown, because showing it extends the
        // ad-free time and would change the answer.
        const AdFreeState state = ShopItemScript::GetAdFreeState();
        popups.ShowAdFreeAfterPurchasePopup(state, days);
        RunSeconds(0.6);
        return state;
    };

    const DateTime now = ServerTimeUtil::GetServerTime();
    EXPECT_EQ(bonus(3), AdFreeState::FirstPurchaseNoAdFree);
    // The time was read before the bonus was given, so the new end may lie slightly after now plus
    // three days; a second is allowed for that.
    EXPECT_LE(fixture.Data()->AdFreeEndTime - now.AddDays(3), TimeSpan::FromSeconds(1));
    EXPECT_TRUE(fixture.Data()->ReceivedAdFreeViaGemPack);
    EXPECT_TRUE(driver.Look().contains("as a bonus there are no ads"));
    EXPECT_EQ(heard, QList<bool>{false});
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/ad-free-after-purchase.png");
    EXPECT_TRUE(driver.Tap("confirm"));
    EXPECT_FALSE(popups.HasPopup());

    // Ten days bought in the store, then two bonuses.
    fixture.Data()->AdFreeEndTime = ServerTimeUtil::GetServerTime().AddDays(10);
    // With the flag cleared, the ten days count as bought in the store and not as an earlier
    // bonus.
    fixture.Data()->ReceivedAdFreeViaGemPack = false;
    const DateTime storeEnd = fixture.Data()->AdFreeEndTime;
    EXPECT_EQ(bonus(3), AdFreeState::FirstPurchaseBoughtAdFree);
    // Added to the running end and not to the present, so the comparison can be exact: 10 + 3 = 13
    // days.
    EXPECT_EQ(fixture.Data()->AdFreeEndTime, storeEnd.AddDays(3));
    EXPECT_TRUE(driver.Look().contains("added the ad-free days to the time you already have"));
    driver.Back();
    // The bonus before this one set the flag again, which makes this a subsequent purchase. Half a
    // day adds 12 hours.
    EXPECT_EQ(bonus(0.5), AdFreeState::SubsequentPurchaseBoughtAdFree);
    EXPECT_EQ(fixture.Data()->AdFreeEndTime, storeEnd.AddDays(3).AddHours(12));
    EXPECT_TRUE(driver.Look().contains("just got longer again"));
    driver.Back();
    EXPECT_FALSE(popups.HasPopup());
    EXPECT_TRUE(driver.IsSound());
}

TEST(AdFree, TheBonusDaysComeFromTheServerByStoreProduct)
{
    AdsFixture fixture;
    EXPECT_FLOAT_EQ(ShopItemScript::GetAdFreeTime("lettaro.gems.large"), 0); // no setting
    // The setting's value is itself JSON held in a string, hence the escaped quotes; it is parsed
    // a second time to reach the lengths.
    fixture.server.properties =
        R"([{"key":"AdFreeAfterPurchase","value":"{\"ProductAdFreeLength\":{\"lettaro.gems.large\":3,\"lettaro.gems.huge\":0.5}}"}])";
    Await(Corvane::Instance()->Get<CommonMethods>()->RequestGetSettings());
    EXPECT_FLOAT_EQ(ShopItemScript::GetAdFreeTime("lettaro.gems.large"), 3);
    EXPECT_FLOAT_EQ(ShopItemScript::GetAdFreeTime("lettaro.gems.huge"), 0.5f);
    // A product missing from the map gives no bonus days.
    EXPECT_FLOAT_EQ(ShopItemScript::GetAdFreeTime("lettaro.gems.small"), 0);
}

TEST(AdFree, TheRenewalCountdownReadsTheTwoLargestPartsAndStopsAtZero)
{
    struct Case {
        TimeSpan left;
        const char* reads;
    };
    AdsFixture fixture;
    // The smaller parts are dropped, not rounded: 1 day, 5 hours and 30 minutes reads "1d 5h". A
    // negative time left is held at zero.
    for (const Case& test : {Case{TimeSpan(1, 5, 30, 0), "1d 5h"}, Case{TimeSpan(0, 3, 7, 9), "3h 7m"},
                             Case{TimeSpan(0, 0, 45, 10), "45m 10s"}, Case{-TimeSpan(0, 0, 2, 30), "0m 0s"}})
        EXPECT_EQ(RenewAdFreePopup::RemainingTimeText(test.left), test.reads);
}

TEST(AdFree, TheRenewalPopupCountsDownAndClosesOnItsOwnPurchaseOnly)
{
    Stage::Open(QSize(750, 1334));
    AdsFixture fixture;
    FakeStore& store = ProvideStore();
    // The extra 0.9 seconds keep the reading steady: after the 0.6 seconds below, 45m 10.3s are
    // left and read as 45m 10s, and a second later 9.3 read as 9s.
    fixture.Data()->AdFreeEndTime =
        ServerTimeUtil::GetServerTime() + TimeSpan(0, 0, 45, 10) + TimeSpan::FromSeconds(0.9);
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    popups.ShowRenewAdFreePopup();
    RunSeconds(0.6);
    EXPECT_TRUE(fixture.Data()->ShownRepurchaseAdFree);
    QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("45m 10s")) << screen;
    EXPECT_TRUE(screen.contains("€2.99")) << screen;
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/ad-free-renewal.png");
    RunSeconds(1);
    EXPECT_TRUE(driver.Look().contains("45m 9s")); // every second in the last hour

    // The period ends while the popup stays open: it reads zero.
    RunSeconds(45 * 60 + 20);
    // 2720 seconds have run against roughly 2709 that were left, so the end is behind us.
    EXPECT_TRUE(driver.Look().contains("0m 0s"));

    // A purchase that was cancelled, then the popup closed: a later purchase leaves the next popup alone.
    EXPECT_TRUE(driver.Tap("purchase"));
    // The store was asked once, but no success is raised; that is how a cancelled purchase looks
    // to the popup.
    EXPECT_EQ(store.purchases, 1);
    EXPECT_TRUE(driver.Tap("dismiss"));
    popups.ShowGenericPopup("Something else", false);
    RunSeconds(0.5);
    // If the closed popup still listened, this would dismiss the unrelated message that is now on
    // screen.
    store.AdFreePurchased.Raise(true);
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::GenericMessage);
    popups.DismissPopup();

    // Its own purchase closes it.
    popups.ShowRenewAdFreePopup();
    RunSeconds(0.5);
    EXPECT_TRUE(driver.Tap("purchase"));
    store.AdFreePurchased.Raise(true);
    EXPECT_FALSE(popups.HasPopup());
    EXPECT_TRUE(driver.IsSound());
}

TEST(AdFree, TheBannerShowsThePriceAndBuysOnlyOnline)
{
    Stage::Open(QSize(750, 1334));
    AdsFixture fixture;
    FakeStore& store = ProvideStore();
    auto* banner = Templates::Create<AdFreeBanner>("AdFreeOffer", Stage::At(Layer::Scene));
    banner->setY(200);
    banner->setX(32);
    // The second argument marks the banner as part of the carousel, as IsInCarousel confirms.
    banner->Init(store.AdFreeProduct(), true);
    EXPECT_TRUE(banner->IsInCarousel());
    Driver driver;
    RunFrames(2);
    EXPECT_TRUE(driver.Look().contains("€2.99"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/ad-free-banner.png");
    EXPECT_TRUE(driver.Tap("buy_ad_free"));
    EXPECT_EQ(store.purchases, 1);
    fixture.SetOnline(false);
    EXPECT_TRUE(driver.Tap("buy_ad_free"));
    // The count stays at one: the offline tap reached the banner but not the store.
    EXPECT_EQ(store.purchases, 1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
}
