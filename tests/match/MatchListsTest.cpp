#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "match/lists/DynamicItem.h"
#include "match/lists/MatchesTileHolder.h"
#include "match/lists/TileSorterUtil.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "social/friends/FriendTileItem.h"
#include "support/Testing.h"

// The home lists without a server: the order of their tiles and the choice of recent opponents to play again.

namespace {

/// A tile whose keys the test sets.
class KeyedTile : public DynamicItem {
public:
    KeyedTile(SortType type, bool online, DateTime date, const QString& name)
    {
        _sortType = type;
        _isOnline = online;
        _sortingDateTime = date;
        _displayUser = std::make_shared<DisplayUser>();
        _displayUser->displayName = name;
        setObjectName(name);
    }
};

class FixedTile : public SortableItem {
public:
    FixedTile(SortType type, const QString& name)
    {
        _sortType = type;
        setObjectName(name);
    }
};

QStringList ChildNames(QQuickItem* container)
{
    QStringList names;
    for (QQuickItem* child : container->childItems())
        names.append(child->objectName());
    return names;
}

/// The device's save data, on a backend that never logs in.
struct Device {
    BackendServer server;

    Device()
    {
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        Stage::Open({375, 667});
    }
};

} // namespace

TEST(TileOrder, KindThenOnlineThenSoonestDateThenNameAndTiesKeepTheirPlace)
{
    Stage::Open({375, 667});
    auto* container = new QQuickItem(Stage::At(Layer::Scene));
    using Type = SortableItem::SortType;
    const DateTime now = Clock::Now();
    const auto add = [&](QQuickItem* tile) {
        tile->setParentItem(container);
        tile->setParent(container); // the container owns it too
    };
    // Children in an order the list must undo.
    add(new KeyedTile(Type::theirMove, true, now.AddHours(1), "their move"));
    add(new KeyedTile(Type::yourMove, false, now.AddHours(5), "offline, later"));
    add(new KeyedTile(Type::yourMove, false, now.AddHours(2), "Ben, sooner"));
    add(new KeyedTile(Type::yourMove, false, now.AddHours(2), "Amy, sooner"));
    add(new KeyedTile(Type::yourMove, true, now.AddDays(2), "online, far"));
    add(new FixedTile(Type::yourMove, "static"));
    add(new KeyedTile(Type::yourMove, true, DynamicItem::NoRoomDate(), "online, no room"));
    add(new KeyedTile(Type::yourMove, true, now.AddDays(-1), "online, past"));
    add(new KeyedTile(Type::challenge, false, now.AddDays(3), "challenge"));
    auto* twin = new KeyedTile(Type::yourMove, false, now.AddHours(5), "offline, later");
    twin->setObjectName("twin");
    add(twin);
    add(new QQuickItem); // no tile: takes no part and ends where the others leave it
    container->childItems().last()->setObjectName("plain");

    TileSorterUtil::SortItems(container, nullptr);
    EXPECT_EQ(ChildNames(container),
              (QStringList{"challenge", "online, past", "static", "online, far", "online, no room", "Amy, sooner",
                           "Ben, sooner", "offline, later", "twin", "their move", "plain"}));
    // Sorting again changes nothing, and an empty or missing container is left alone.
    TileSorterUtil::SortItems(container, nullptr);
    EXPECT_EQ(ChildNames(container).first(), "challenge");
    TileSorterUtil::SortItems(new QQuickItem(Stage::At(Layer::Scene)), nullptr);
    TileSorterUtil::SortItems(nullptr, nullptr);
}

TEST(RematchSuggestions, TheFiveMostRecentOpponentsOfTheLastWeekWithRematchesOnAndAnId)
{
    Device device;
    const auto records = SaveDataManager::Instance()->VersusInfo();
    const DateTime now = Clock::Now();
    const auto add = [&](const QString& name, qint64 id, TimeSpan ago, bool classic = true, bool rematch = true) {
        UserVersusInfo record;
        record.LastPlayedDate = std::make_shared<SerializableDateTime>(now - ago);
        record.UserID = id;
        record.HasPlayedClassic = classic;
        record.ShowRematchTile = rematch;
        record.YourWins = int(id);
        records->insert(name, record);
    };
    add("Old#0001", 1, TimeSpan(8, 0, 0, 0));
    add("Edge#0002", 2, TimeSpan(7, 23, 0, 0));
    add("Recording#0003", 3, TimeSpan(0, 1, 0, 0), false);
    add("Dismissed#0004", 4, TimeSpan(0, 1, 0, 0), true, false);
    add("NoId#0005", 0, TimeSpan(0, 1, 0, 0));
    for (int day = 1; day <= 5; ++day)
        add(QString("Recent%1#100%1").arg(day), 10 + day, TimeSpan(day, 0, 0, 0));
    SaveDataManager::Instance()->SaveUserVersusInfos(records);

    auto* lists = Templates::Create("HomeMatchLists", Stage::At(Layer::Scene));
    RunFrames(2);
    auto* holder = FindBelow<RematchSuggestionTileHolder>(lists);
    ASSERT_TRUE(holder);
    // The walk takes the newest first and stops at five: the one of 7 days 23 hours is the sixth in line.
    QStringList shown;
    for (const auto& [key, tile] : holder->SpawnedTiles())
        shown.append(tile->Username());
    EXPECT_EQ(shown, (QStringList{"Recent1#1001", "Recent2#1002", "Recent3#1003", "Recent4#1004", "Recent5#1005"}));
    const auto* first = qobject_cast<FriendTileItem*>(holder->SpawnedTiles().value("11").data());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->TileSortType(), SortableItem::SortType::rematch);
    EXPECT_EQ(first->DisplayName(), "Recent1");
    EXPECT_EQ(first->property("versusNumberYou").value<QQuickItem*>()->property("text").toString(), "11");

    // With one slot freed the week-old opponent comes in; the tiles that stay are the same ones.
    const QPointer<DynamicItem> kept = holder->SpawnedTiles().value("12");
    records->find("Recent1#1001")->ShowRematchTile = false;
    holder->CompileRematchSuggestions(false);
    RunFrames(1);
    EXPECT_TRUE(holder->SpawnedTiles().contains("2"));
    EXPECT_FALSE(holder->SpawnedTiles().contains("11"));
    EXPECT_EQ(holder->SpawnedTiles().value("12"), kept);
    EXPECT_EQ(TileSorterUtil::GetTileItemsAsList(holder->TileItemContainer()).size(), 5);
}
