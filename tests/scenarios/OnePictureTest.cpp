/*
 * Starts the game at home or in a bot match, reads the picture names that the scene's items carry,
 * and compares them between states or screens. The helpers walk the item tree: one picks the
 * largest picture in sight, one climbs from a title to the row holding it, and one gathers picture
 * names and texts together. Tests move between screens by taps, wait for them to settle and
 * dismiss popups before reading, since a read takes in whatever the scene shows at that moment.
 * Screenshots are taken only when Shots() gives a folder.
 */
#include "drive/Road.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "events/screens/EventCards.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"
#include "scenarios/AtHome.h"

// One picture for one thing: a button that does two things wears the picture of the one it does now.

TEST(OnePicture, TheClearButtonWearsTheClearPictureOnceATileIsOnTheRack)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(TheBackdropOfABotMatch());
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 30));
    RunSeconds(1);
    driver.CloseWhatCovers();
    QQuickItem* button = FindNamed(Stage::Root(), "ClearButton");
    ASSERT_TRUE(button);
    QQuickItem* icon = FindNamed(button, "Icon");
    ASSERT_TRUE(icon);
    // The names of both sprites are properties of the button's parent, while the icon below the
    // button holds the one worn now.
    QQuickItem* owner = button->parentItem();
    const QString shuffle = owner->property("shuffleSprite").toString();
    const QString clear = owner->property("clearSprite").toString();
    // Were the two names equal, the icon checks before and after the tap could not tell the states
    // apart.
    ASSERT_NE(shuffle, clear);
    EXPECT_TRUE(driver.Find(Translate("match_shuffle")));
    EXPECT_EQ(icon->property("name").toString(), shuffle);

    QString tile;
    // The loop has no break, so the last tappable tile listed is the one played; which one it is
    // doesn't matter here.
    for (const auto& [name, rect] : driver.Tappables())
        if (name.startsWith("Tile_"))
            tile = name;
    ASSERT_FALSE(tile.isEmpty());
    ASSERT_TRUE(driver.Tap(tile));
    RunSeconds(1);
    EXPECT_TRUE(driver.Find(Translate("match_clear"))) << driver.Look().toStdString();
    // This is the same icon item as before the tap, so the check is that its name changed in
    // place.
    EXPECT_EQ(icon->property("name").toString(), clear);
}

TEST(OnePicture, TheTilesButtonsWearTheGamesTileNotACardPacksCard)
{
    ASSERT_TRUE(StartAtHome());
    RunSeconds(2);
    // The rare card pack's picture in the reward table.
    const QString rareCardPack = "🎴";
    QQuickItem* button = FindNamed(Stage::Root(), "tiles");
    ASSERT_TRUE(button);
    EXPECT_NE(button->property("picture").toString(), rareCardPack);
    QQuickItem* tab = FindNamed(Stage::Root(), "TilesTab");
    ASSERT_TRUE(tab);
    EXPECT_NE(tab->property("iconName").toString(), rareCardPack);
    // The two inequalities alone would let the button and the tab wear different pictures; this
    // ties them to one.
    EXPECT_EQ(button->property("picture").toString(), tab->property("iconName").toString());
}

namespace {

/// The big picture that `item` shows: the largest picture in sight within it.
QString BigPictureIn(QQuickItem* item)
{
    QString name;
    // Starting at 0 leaves out pictures without area, and on equal areas the first one met stays.
    // With 40x40 and then 20x20, 400 is not above 1600, so the first name is kept. The result is
    // empty when no picture qualifies.
    double largest = 0;
    ForEachItem(item, [&](QQuickItem* each) {
        // A type defined in QML can have a generated class name such as Picture_QMLTYPE_7, which
        // the prefix test accepts where inherits("Picture") does not.
        if (!each->inherits("Picture") && !QString(each->metaObject()->className()).startsWith("Picture"))
            return;
        if (!each->isVisible() || each->opacity() <= 0 || each->width() * each->height() <= largest)
            return;
        largest = each->width() * each->height();
        name = each->property("name").toString();
    });
    return name;
}

/// The event card or coming-up row on the events tab that carries `title`, shown.
QQuickItem* RowWithTitle(Driver& driver, const QString& title, const char* kind)
{
    // Climbs from the title's text through its parents to the first item of class `kind`; null
    // when the title isn't found or no parent is of that class.
    for (QQuickItem* text = driver.Find(title); text; text = text->parentItem())
        if (text->inherits(kind))
            return text;
    return nullptr;
}

} // namespace

TEST(OnePicture, AnEventWearsItsKindsPictureOnTheHomeButtonAndOnTheEventsTabLiveAndComingUp)
{
    ASSERT_TRUE(StartAtHomeIn({750, 1334}, true));
    Driver driver;
    EventController* events = EventController::getInstance();

    // A failed ASSERT in here returns from the lambda only, so the coming-up event is still
    // checked after the live one fails.
    const auto samePicture = [&](const EventConfig& event, const char* when) {
        const QString title = Translate(event->EventName).toUpper();
        ASSERT_TRUE(driver.Tap("HomeTab"));
        RunSeconds(2);
        DismissPopups();
        HomePageEventButton* button = nullptr;
        ForEachItem(Stage::Root(), [&](QQuickItem* item) {
            if (auto* found = qobject_cast<HomePageEventButton*>(item); found && found->isVisible())
                button = found;
        });
        ASSERT_TRUE(button);
        // As home dresses it for the event it leads to.
        button->Init(event);
        RunSeconds(1);
        if (!Shots().isEmpty())
            driver.Shot(Format("{0}/event-home-{1}.png", Shots(), when));
        // The name is copied before the tap on the events tab, so the comparison below doesn't
        // depend on the home button still being in sight.
        const QString picture = BigPictureIn(button);
        ASSERT_FALSE(picture.isEmpty());
        ASSERT_TRUE(driver.Tap("EventsTab"));
        RunSeconds(2);
        DismissPopups();
        ASSERT_TRUE(ScrolledTo(driver, title)) << qPrintable(title) << "\n" << driver.Look().toStdString();
        // A live event is looked for in a card and one still to come in a banner, so a title found
        // in the wrong kind of row fails here.
        QQuickItem* row = RowWithTitle(driver, title, event->IsActive() ? "EventCard" : "UpcomingEventBanner");
        ASSERT_TRUE(row) << driver.Look().toStdString();
        if (!Shots().isEmpty())
            driver.Shot(Format("{0}/event-tab-{1}.png", Shots(), when));
        QQuickItem* kind = FindNamed(row, "kindPicture");
        ASSERT_TRUE(kind);
        EXPECT_EQ(picture, kind->property("name").toString()) << when << ": " << qPrintable(title);
    };

    // The Ladder, which is live, and the first event still to come.
    EventConfig ladder;
    for (const EventConfig& event : events->AllEvents())
        if (event && event->EventName == "Ladder")
            ladder = event;
    ASSERT_TRUE(ladder && ladder->IsActive());
    samePicture(ladder, "live");
    const auto upcoming = EventUtil::GetUpcomingEvents(TimeSpan::FromHours(24));
    // The list must hold an entry before first() is called on it below; each entry is a pair whose
    // first part is the event.
    ASSERT_TRUE(upcoming && !upcoming->isEmpty());
    samePicture(upcoming->first().first, "coming-up");
}

namespace {

/// Every picture and text in sight within `root`.
QStringList PicturesAndTextsShown(QQuickItem* root)
{
    QStringList shown;
    // Names and texts go into one list because a ticket may be drawn as a picture or written as a
    // character within a text.
    ForEachItem(root, [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (item->inherits("Picture") || QString(item->metaObject()->className()).startsWith("Picture"))
            shown.append(item->property("name").toString());
        else if (item->inherits("QQuickText"))
            shown.append(item->property("text").toString());
    });
    return shown;
}

} // namespace

TEST(OnePicture, ATicketIsOnePictureInTheWalletTheLevelTreeTheEventsAndTheShop)
{
    ASSERT_TRUE(StartAtHomeIn({750, 1334}, true));
    Driver driver;
    const QString ticket = "🎫";
    const QString otherTicket = "🎟";
    // A slide is read alone, without the home screen behind it; the shop shows its tickets, if any, among its
    // offers, and none in another picture.
    const auto read = [&](const char* screen, bool showsTickets) {
        RunSeconds(2);
        DismissPopups();
        RunSeconds(1);
        SlidesScript* slides = SlidesScript::getInstance();
        // With no slide open the whole stage is read, which is how the wallet on the home screen
        // gets covered.
        const QStringList shown = PicturesAndTextsShown(!slides->isEmpty() ? slides->CurrentScreen() : Stage::Root());
        if (!Shots().isEmpty())
            driver.Shot(Format("{0}/tickets-{1}.png", Shots(), QString(screen).replace(' ', '-')));
        // The screen's name also makes the file name, with spaces turned to hyphens: "the climb"
        // gives tickets-the-climb.png. These are EXPECTs, so one failing screen doesn't keep the
        // next from being read.
        if (showsTickets)
            EXPECT_TRUE(std::ranges::any_of(shown, [&](const QString& each) { return each.contains(ticket); }))
                << "no ticket on " << screen << "\n"
                << qPrintable(shown.join(" "));
        EXPECT_FALSE(std::ranges::any_of(shown, [&](const QString& each) { return each.contains(otherTicket); }))
            << "a second ticket picture on " << screen;
    };
    const auto leave = [&] {
        // A slide left open would be what the next read takes as the current screen.
        SlidesScript::getInstance()->CloseAllSlides();
        RunSeconds(2);
        DismissPopups();
    };

    read("the wallet", true);
    SlidesScript::getInstance()->ShowLevelTree();
    read("the level tree", true);
    leave();
    for (const QString& title : {"THE CLIMB", "WORD SPRINT"}) {
        ASSERT_TRUE(driver.Tap("EventsTab"));
        RunSeconds(2);
        DismissPopups();
        ASSERT_TRUE(ScrolledTo(driver, title)) << qPrintable(title);
        ASSERT_TRUE(driver.Tap(title)) << qPrintable(title);
        read(title == "THE CLIMB" ? "the climb" : "a leaderboard's prizes", true);
        leave();
    }
    ASSERT_TRUE(driver.Tap("ShopTab"));
    // With false, a shop without tickets passes; only the other ticket picture fails it.
    read("the shop", false);
}
