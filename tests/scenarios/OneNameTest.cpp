#include "drive/Driver.h"
#include "economy/cardstacks/ShopCardStackController.h"
#include "economy/collection/InventoryTileItemBlast.h"
#include "economy/collection/TileTexts.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/reveals/CardPackPopup.h"
#include "economy/reveals/CurrencyChestPopup.h"
#include "economy/reveals/LootboxRewardItem.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/TileAlbumItem.h"
#include "economy/tileshub/TilesHubSlide.h"
#include "economy/tileshub/TilesHubView.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/TilesHubItems.h"
#include "shell/slides/SlidesScript.h"
#include "support/Taps.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// One thing, one name: a design's progress reads the same wherever it shows, each kind of thing is called one thing
// in every text, and every prize of a chest says what it is.

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// Whether a player sees `item`: it and every item it lies in are shown and not faded out.
bool Seen(const QQuickItem* item)
{
    if (!item->isVisible())
        return false;
    for (; item; item = item->parentItem())
        if (item->opacity() < 0.05)
            return false;
    return true;
}

/// The texts below `root` that a player sees, in the order the scene holds them.
QStringList VisibleTexts(QQuickItem* root)
{
    QStringList texts;
    for (QQuickItem* each : FindAllBelow<QQuickItem>(root)) {
        const QString text = each->property("text").toString();
        if (!text.isEmpty() && each->metaObject()->indexOfProperty("font") >= 0 && Seen(each))
            texts.append(text);
    }
    return texts;
}

/// The visible text below `root` that reads as a design's progress ("Cherry · 9/21 cards"); empty when none does.
QString ProgressShown(QQuickItem* root)
{
    static const QRegularExpression progress(R"(\d+/\d+[ \x{00A0}]cards$)");
    const QStringList shown = VisibleTexts(root).filter(progress);
    return shown.size() == 1 ? shown.first()
                             : QString("%1 progress texts: %2").arg(shown.size()).arg(shown.join(" | "));
}

QQuickItem* CurrentPopup()
{
    return PopupManager::Instance()->CurrentPopup().popup.data();
}

} // namespace

namespace {

/// In a window of `size`: the shop's first stack, the tiles tab, the tiles hub and a pack of the stack's card show
/// the stack's design with one and the same progress, and its card with one and the same count.
void ADesignReadsTheSameEverywhere(QSize size)
{
    ASSERT_TRUE(StartAtHomeIn(size, false));
    Driver driver;
    const auto data = UserStateUtil::Data();

    // The shop's first stack, and the design its cards fill.
    ASSERT_TRUE(driver.Tap("Shop"));
    RunSeconds(1.5);
    auto* section = FindBelow<ShopCardStackController>(Stage::Root());
    ASSERT_TRUE(section && !section->CardStacks().isEmpty());
    ShopItemCardStack* stack = section->CardStacks().first();
    const QString cardID = stack->StackData().CardID;
    const auto tile = RewardUtil::GetUnlockableFromShard(cardID);
    ASSERT_TRUE(tile);
    const QString before = TileTexts::DesignProgress(*tile, *data);
    EXPECT_TRUE(before.startsWith(TileTexts::DisplayName(*tile))) << before.toStdString();
    EXPECT_EQ(ProgressShown(stack), before);
    // Its card counts as the card itself does wherever it shows: the cards held over those that fill it.
    const QString cardCount = QString("%1/%2")
                                  .arg(RewardUtil::GetShardAmountReal(cardID, *data))
                                  .arg(RewardUtil::GetShardThreshold(cardID, *data));
    EXPECT_TRUE(VisibleTexts(stack).contains(cardCount)) << VisibleTexts(stack).join(" | ").toStdString();
    ScrollTo(driver, FindNamed(stack, "buy_card_stack"), 300, size.height() - 200);
    const QString suffix = QString("-%1").arg(size.width());
    Shot(driver, "one-name-shop" + suffix);

    // The tiles tab.
    ASSERT_TRUE(driver.Tap("TilesTab"));
    RunSeconds(1.5);
    auto* view = FindBelow<TilesHubView>(Stage::Root());
    ASSERT_TRUE(view);
    InventoryTileItemBlast* onTheTab = view->GetTileItemForUnlockable(*tile);
    ASSERT_TRUE(onTheTab && onTheTab->isVisible());
    EXPECT_EQ(ProgressShown(onTheTab), before);
    Shot(driver, "one-name-tiles-tab" + suffix);

    // The tiles hub's album item.
    TileAlbumItem* album = OpenTheHubAt(driver, *tile);
    ASSERT_TRUE(album);
    EXPECT_EQ(ProgressShown(album), before);
    EXPECT_TRUE(VisibleTexts(album).contains(cardCount)) << VisibleTexts(album).join(" | ").toStdString();
    Shot(driver, "one-name-hub" + suffix);
    // Its album page, a tap away.
    TapItem(driver, FindNamed(album, "album"));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::TileAlbumPopup; }, 5));
    RunSeconds(1);
    EXPECT_EQ(ProgressShown(CurrentPopup()), before);
    Shot(driver, "one-name-album" + suffix);
    DismissPopups();

    // A pack of two cards of the stack's card: it starts where the design is and ends where the grant leaves it.
    PopupManager::Instance()->ShowCardPackPopup(nullptr, {EventReward(EventCurrencies::Shard, 2, cardID)}, "Test",
                                                "link", true);
    ASSERT_TRUE(RunUntil([] { return qobject_cast<CardPackPopup*>(CurrentPopup()); }, 5));
    QPointer<CardPackPopup> pack = qobject_cast<CardPackPopup*>(CurrentPopup());
    ASSERT_TRUE(RunUntil([&] { return pack->StartedSequence(); }, 5));
    QStringList seen;
    bool shot = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!pack)
                return true;
            const QString now = ProgressShown(pack);
            if (!now.startsWith("0 progress") && (seen.isEmpty() || seen.last() != now))
                seen.append(now);
            if (seen.size() == 2 && !std::exchange(shot, true))
                Shot(driver, "one-name-pack" + suffix);
            return pack->FinishedSequence();
        },
        40));
    ASSERT_FALSE(seen.isEmpty()) << "the pack never showed the design's progress";
    EXPECT_EQ(seen.first(), before) << seen.join(" | ").toStdString();
    const QString after = TileTexts::DesignProgress(*tile, *data);
    EXPECT_NE(after, before) << "the pack's cards count";
    EXPECT_EQ(seen.last(), after) << seen.join(" | ").toStdString();
    for (const QString& each : seen)
        EXPECT_FALSE(each.contains("progress texts")) << each.toStdString();
    DismissPopups();

    // The tiles tab and the shop count them too.
    SlidesScript::getInstance()->CloseAllSlides();
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("TilesTab"));
    RunSeconds(1.5);
    view = FindBelow<TilesHubView>(Stage::Root());
    ASSERT_TRUE(view);
    EXPECT_EQ(ProgressShown(view->GetTileItemForUnlockable(*tile)), after);
    ASSERT_TRUE(driver.Tap("Shop"));
    RunSeconds(1.5);
    section = FindBelow<ShopCardStackController>(Stage::Root());
    ASSERT_TRUE(section);
    for (ShopItemCardStack* each : section->CardStacks())
        if (RewardUtil::GetUnlockableFromShard(each->StackData().CardID) == tile)
            EXPECT_EQ(ProgressShown(each), after);
}

} // namespace

TEST(OneName, ADesignReadsTheSameInTheShopOnTheTilesTabInTheHubAndInItsPack)
{
    ADesignReadsTheSameEverywhere({750, 1334});
}

TEST(OneName, ADesignReadsTheSameEverywhereInASmallWindow)
{
    ADesignReadsTheSameEverywhere({550, 1100});
}

TEST(OneName, EveryTextCallsEachKindOfThingByOneNameAndHelpNamesTheDailyChestAsItsScreenDoes)
{
    // Other names that the game's texts once gave the shop's stacks, the packs a reveal opens and the daily chest.
    const QRegularExpression others(R"(\b(tile packs?|card bundles?|booster|stacks? of one card|one card at a time|)"
                                    R"(pvp chest|versus chest|rewards chest|chest of rewards)\b)",
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList shipped;
    QDirIterator files(QStringLiteral(LETTARO_SOURCE_ROOT) + "/content", {"*.json"}, QDir::Files,
                       QDirIterator::Subdirectories);
    QString help;
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.contains("/texts/") && !path.contains("/helpdesk/"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        if (path.contains("/helpdesk/"))
            help += text;
        for (auto it = others.globalMatch(text); it.hasNext();)
            shipped.append(QFileInfo(path).fileName() + ": " + it.next().captured(0));
    }
    EXPECT_EQ(shipped, QStringList());
    ASSERT_FALSE(help.isEmpty());

    // The daily chest, paid out at home: its screen's title is the name that help and its explanation use.
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const auto data = UserStateUtil::Data();
    PvPChestController* chests = PvPChestController::Instance();
    ASSERT_TRUE(chests->CurrentChest());
    data->PvPChestValue = chests->CurrentChest()->Threshold;
    chests->CheckPayout(true);
    ASSERT_TRUE(RunUntil([] { return qobject_cast<CurrencyChestPopup*>(CurrentPopup()); }, 5));
    RunSeconds(1);
    auto* heading = qobject_cast<QQuickItem*>(CurrentPopup()->property("popUpTitle").value<QObject*>());
    ASSERT_TRUE(heading);
    const QStringList shown = VisibleTexts(heading);
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    const QString title = shown.first();
    EXPECT_EQ(title, Translate("daily_chest_popup_title"));
    EXPECT_TRUE(help.contains(title, Qt::CaseInsensitive)) << title.toStdString();
    EXPECT_TRUE(Translate("pvp_chest_notification_body").contains(title, Qt::CaseInsensitive));
    Shot(driver, "one-name-daily-chest");
    DismissPopups();
}

namespace {

/// A chest of one prize of each kind, opened to its end in a window of `size`: each prize says what it is, uncut.
void EveryPrizeSaysWhatItIs(QSize size)
{
    ASSERT_TRUE(StartAtHomeIn(size, false));
    Driver driver;
    const auto data = UserStateUtil::Data();
    // A tile being collected, so that the chest holds cards of it.
    std::shared_ptr<ProgressionRewardUnlockable> tile;
    for (const auto& each : RewardUtil::GetAllTilesInProgress(*data))
        if (!tile && each && !each->ShardsToUnlock.isEmpty())
            tile = each;
    ASSERT_TRUE(tile);
    const QString card = tile->ShardsToUnlock.first()->ConsumableID();
    PopupManager::Instance()->ShowCurrencyChestBoxPopUp(
        {EventReward(EventCurrencies::Gem, 120), EventReward(EventCurrencies::Ticket, 6),
         EventReward(EventCurrencies::XP, 40), EventReward(EventCurrencies::CraftingDust, 25),
         EventReward(EventCurrencies::Shard, 2, card), EventReward(EventCurrencies::CurrencyChestSilver, 1)},
        nullptr, "Test", "link", true, false);
    ASSERT_TRUE(RunUntil([] { return qobject_cast<CurrencyChestPopup*>(CurrentPopup()); }, 5));
    QPointer<CurrencyChestPopup> chest = qobject_cast<CurrencyChestPopup*>(CurrentPopup());
    ASSERT_TRUE(RunUntil([&] { return chest->FinishedSequence(); }, 30));
    RunSeconds(1);
    Shot(driver, QString("one-name-chest-%1").arg(size.width()));

    // Each prize reads as one phrase: its amount with what it is.
    const QRegularExpression word("[A-Za-z]{2,}");
    QStringList prizes;
    ASSERT_EQ(chest->RewardObjects().size(), 6);
    for (LootboxRewardItem* item : chest->RewardObjects()) {
        const QString prize = VisibleTexts(item).join(' ');
        prizes.append(prize);
        EXPECT_TRUE(word.match(prize).hasMatch()) << "a prize with no name: " << prize.toStdString();
        for (QQuickItem* label : FindAllBelow<QQuickItem>(item))
            if (Seen(label) && label->property("truncated").toBool())
                ADD_FAILURE() << "cut short: " << label->property("text").toString().toStdString();
    }
    const QString cards = TileTexts::CardsOf(tile->ShardsToUnlock.first()->TranslatedDisplayName(), 2);
    EXPECT_EQ(prizes.mid(0, 4), (QStringList{"120 gems", "6 tickets", "40 XP", "25 dust"}));
    EXPECT_TRUE(prizes.value(4).endsWith(cards)) << prizes.value(4).toStdString();
    EXPECT_EQ(prizes.value(5),
              "1 " + RewardUtil::GetLootboxAndSetFromEventReward(EventReward(EventCurrencies::CurrencyChestSilver, 1))
                         ->LootBox->GetTranslatedName());
    DismissPopups();
}

} // namespace

TEST(OneName, EveryPrizeOfAChestSaysWhatItIsInATallWindow)
{
    EveryPrizeSaysWhatItIs({750, 1334});
}

TEST(OneName, EveryPrizeOfAChestSaysWhatItIsInASmallWindow)
{
    EveryPrizeSaysWhatItIs({550, 1100});
}
