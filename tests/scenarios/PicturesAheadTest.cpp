#include "drive/Driver.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Files.h"
#include "scenarios/AtHome.h"

// A returning player's pictures are drawn on a worker while the game starts, from what the last run asked for, so
// that the screens that open draw none of them. Each launch is a process of its own on one profile.

namespace {

QString PhaseFolder()
{
    return qEnvironmentVariable(PhaseProfile);
}

/// The pictures that the last run asked for, as "NAME WxH".
QStringList Recorded()
{
    QStringList asked;
    for (const QString& line :
         QString::fromUtf8(Files::Read(PhaseFolder() + "/cache/pictures.txt").value_or("")).split('\n'))
        if (const QStringList fields = line.split(' '); fields.size() >= 3)
            asked.append(fields.mid(2).join(' ') + ' ' + fields[0] + 'x' + fields[1]);
    return asked;
}

/// Opens the shop and then the tiles, and gives the pictures drawn on the main thread meanwhile.
QStringList DrawnWhileOpeningTheShopAndTheTiles()
{
    const qsizetype before = Pictures::DrawnOnMainThread().size();
    Driver driver;
    EXPECT_TRUE(driver.Tap("ShopTab"));
    RunSeconds(2);
    EXPECT_TRUE(driver.Tap("TilesTab"));
    RunSeconds(2);
    return Pictures::DrawnOnMainThread().mid(before);
}

} // namespace

TEST(PicturesAhead, AReturningPlayersScreensTakeThePicturesOfTheLastRunDrawnAheadOnAWorker)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("PicturesAheadPhase.OpensTheShopAndTheTiles", profile), 0);
    ASSERT_EQ(RunPhase("PicturesAheadPhase.ComesBackAndOpensThemAgain", profile), 0);
}

TEST(PicturesAheadPhase, OpensTheShopAndTheTiles)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PicturesAhead";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    // A new player's run finds nothing drawn ahead but what its templates foresee.
    EXPECT_FALSE(DrawnWhileOpeningTheShopAndTheTiles().isEmpty());
}

TEST(PicturesAheadPhase, ComesBackAndOpensThemAgain)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PicturesAhead";
    const QStringList recorded = Recorded();
    ASSERT_TRUE(recorded.contains("shop/gems_2 204x204")) << qPrintable(recorded.join(", "));
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    QStringList drawnAgain;
    for (const QString& picture : DrawnWhileOpeningTheShopAndTheTiles())
        if (recorded.contains(picture))
            drawnAgain.append(picture);
    EXPECT_EQ(drawnAgain, QStringList());
}
