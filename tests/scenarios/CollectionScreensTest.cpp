#include "drive/Driver.h"
#include "economy/cardstacks/ShopCardStackController.h"
#include "economy/collection/InventoryTileItemBlast.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileTexts.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/UnlockablesConfigurationData.h"
#include "economy/tileshub/TileAlbumItem.h"
#include "economy/tileshub/TilesHubSlide.h"
#include "economy/tileshub/TilesHubView.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Templates.h"
#include "events/runtime/EventController.h"
#include "events/screens/EventViews.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/TilesHubItems.h"
#include "shell/slides/SlidesScript.h"
#include "social/avatar/Avatar.h"
#include "support/Taps.h"

#include <QRegularExpression>
#include <QSet>

// What the collection's screens show of one card and one design, read off the screen: the shop's card stacks, the
// tiles tab and the tiles hub give each the same name, count and price, as the tables the game loads say.

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

QString TextOf(QQuickItem* root, const QString& name)
{
    QQuickItem* item = FindNamed(root, name);
    return item ? item->property("text").toString() : QString();
}

/// The texts shown below `root` that match, in the order the scene holds them.
QStringList ShownTexts(QQuickItem* root, const QRegularExpression& pattern)
{
    QStringList texts;
    for (QQuickItem* each : FindAllBelow<QQuickItem>(root)) {
        const QString text = each->property("text").toString();
        if (each->isVisible() && pattern.match(text).hasMatch())
            texts.append(text);
    }
    return texts;
}

const CardStackSettings& SettingsOf(Rarity rarity)
{
    const auto& config = *RewardUtil::RewardTable()->UnlockablesConfigurationData;
    return rarity == Rarity::Epic   ? config.CardStackEpicSettings
           : rarity == Rarity::Rare ? config.CardStackRareSettings
                                    : config.CardStackCommonSettings;
}

/// Whether the letter or value of a tile preview below `root` shows.
bool ShowsALetter(QQuickItem* root)
{
    const QRegularExpression letter("^[A-Z0-9]$");
    for (RewardTileItem* tile : FindAllBelow<RewardTileItem>(root))
        if (ShowsText(tile, letter))
            return true;
    return false;
}

} // namespace

TEST(CollectionScreens, OneCardAndOneDesignShowOneNameCountAndPriceOnEveryScreen)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const auto data = UserStateUtil::Data();
    RewardManager::Instance()->AwardVariousDirect({EventReward(EventCurrencies::CraftingDust, 1000, "")}, "Test",
                                                  "link", data, false);
    RunSeconds(1);

    // The shop: each stack names its card as the card itself does, gives as many cards as its rarity's stacks do,
    // costs what they cost, and shows the player's count of that card against what fills it.
    ASSERT_TRUE(driver.Tap("Shop"));
    RunSeconds(1.5);
    auto* section = FindBelow<ShopCardStackController>(Stage::Root());
    ASSERT_TRUE(section);
    ASSERT_FALSE(section->CardStacks().isEmpty());
    QSet<QString> names;
    for (ShopItemCardStack* stack : section->CardStacks()) {
        const CardStackData& offer = stack->StackData();
        const auto shard = RewardUtil::GetShard(offer.CardID);
        ASSERT_TRUE(shard) << offer.CardID.toStdString();
        const QString name = TextOf(stack, "stackCardName");
        EXPECT_EQ(name, shard->TranslatedDisplayName());
        names.insert(name);
        const CardStackSettings& table = SettingsOf(shard->Rarity);
        EXPECT_EQ(offer.AmountOfCards, table.CardAmountAwarded);
        EXPECT_EQ(TextOf(stack, "stackAmount"), TileTexts::CardsOf(name, offer.AmountOfCards));
        EXPECT_EQ(offer.PurchaseCost, table.StackCoinCost);
        EXPECT_EQ(FindNamed(stack, "buy_card_stack")->property("text").toString(),
                  QString::number(table.StackCoinCost));
        const QString count = QString("%1/%2")
                                  .arg(RewardUtil::GetShardAmountReal(offer.CardID, *data))
                                  .arg(RewardUtil::GetShardThreshold(offer.CardID, *data));
        EXPECT_EQ(ShownTexts(stack, QRegularExpression("^\\d+/\\d+$")), QStringList{count}) << name.toStdString();
        // The card's picture, not a placeholder letter over it.
        EXPECT_FALSE(ShowsALetter(stack)) << name.toStdString();
    }
    EXPECT_EQ(names.size(), section->CardStacks().size()) << "two stacks of different cards share a name";

    // Buying the first stack.
    ShopItemCardStack* first = section->CardStacks().first();
    const CardStackData bought = first->StackData();
    const auto tile = RewardUtil::GetUnlockableFromShard(bought.CardID);
    ASSERT_TRUE(tile);
    QQuickItem* buy = FindNamed(first, "buy_card_stack");
    ScrollTo(driver, buy, 300, 1100);
    TapItem(driver, buy);
    ASSERT_TRUE(RunUntil([&] { return first->StackData().Purchased; }, 10));
    RunSeconds(1);
    const auto [held, needed] = RewardUtil::GetUnlockableCardCounts(*tile, *data);
    EXPECT_GE(held, bought.AmountOfCards);
    const QString cards = TileTexts::DesignProgress(*tile, *data);

    // The tiles tab lists the design being collected, with the cards bought.
    ASSERT_TRUE(driver.Tap("TilesTab"));
    RunSeconds(1.5);
    auto* view = FindBelow<TilesHubView>(Stage::Root());
    ASSERT_TRUE(view);
    InventoryTileItemBlast* onTheTab = view->GetTileItemForUnlockable(*tile);
    ASSERT_TRUE(onTheTab && onTheTab->isVisible()) << "the design being collected is on the tiles tab";
    EXPECT_EQ(ShownTexts(onTheTab, QRegularExpression("cards$")), QStringList{cards});
    EXPECT_FALSE(ShownTexts(onTheTab, QRegularExpression("\\b1/1\\b")).size()) << "no journey of 1/1 to 1/1";

    // The tiles hub counts the same, names its four cards apart, and shows the design without a letter over it.
    TileAlbumItem* album = OpenTheHubAt(driver, *tile);
    ASSERT_TRUE(album);
    EXPECT_EQ(ShownTexts(album, QRegularExpression("cards$")), QStringList{cards});
    EXPECT_FALSE(ShowsALetter(album));
    QSet<QString> cardNames;
    for (const auto& shard : tile->ShardsToUnlock)
        cardNames.insert(shard->TranslatedDisplayName());
    EXPECT_EQ(cardNames.size(), tile->ShardsToUnlock.size()) << "each card of a design has a name of its own";
    Shot(driver, "collection-hub-after-a-stack");
}

TEST(CollectionScreens, TheLadderAndAPlayerWithoutAPictureLookTheSameOnEveryScreen)
{
    ASSERT_TRUE(StartAtHome());
    std::shared_ptr<ShowdownEventConfiguration> ladder;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto showdown = std::dynamic_pointer_cast<ShowdownEventConfiguration>(config);
            showdown && showdown->TimeLimitType == TimeLimitTypes::None)
            ladder = showdown;
    ASSERT_TRUE(ladder) << "the built-in events have a ladder";
    QQuickItem* layer = Stage::At(Layer::Scene);
    const auto pictureOf = [](QQuickItem* root) {
        QQuickItem* picture = root ? FindNamed(root, "kindPicture") : nullptr;
        return picture && picture->isVisible() ? picture->property("name").toString() : QString();
    };

    // Its card on the events tab, its slide, and its line under "Coming up" show one picture.
    const QString onItsCard = pictureOf(Templates::Create("ShowdownCard", layer));
    EXPECT_FALSE(onItsCard.isEmpty());
    auto* upcoming = Templates::Create<UpcomingEventBanner>("UpcomingBanner", layer);
    upcoming->Configure(ladder);
    RunFrames(2);
    EXPECT_EQ(pictureOf(upcoming), onItsCard);
    MatchController::SetEvent(ladder);
    SlidesScript::getInstance()->ShowShowdown("Test");
    RunSeconds(3);
    EXPECT_EQ(pictureOf(SlidesScript::getInstance()->CurrentScreen()), onItsCard);

    // A player without a picture has the same initial on the same colour in the match, on its result and in lists.
    QList<QColor> colours;
    for (const QString name : {"MatchOpponentAvatar", "OutroOpponentAvatar", "TileAvatar", "OwnAvatar"}) {
        auto* avatar = Templates::Create<Avatar>(name, layer);
        avatar->SetTextName("Maya", false);
        auto* face = avatar->property("backgroundImage").value<QQuickItem*>();
        ASSERT_TRUE(face) << name.toStdString();
        colours.append(face->property("color").value<QColor>());
    }
    for (const QColor& colour : colours)
        EXPECT_EQ(colour, colours.first());
}
