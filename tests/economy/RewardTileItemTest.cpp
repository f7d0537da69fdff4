/*
 * Runs a RewardTileItem on plain items joined to it by property, first without a letter and then
 * with one and movement allowed.
 */
#include "economy/collection/RewardTileItem.h"
#include "EconomyTesting.h"
#include "support/Testing.h"

using namespace EconomyTesting;

TEST(RewardTileItem, ShowsTheTileAndMovesTheLetterOnlyWhenAllowed)
{
    // Declared before the tile item, so they outlive it and the pointers it is given.
    QQuickItem picture, letter, value;
    letter.setProperty("text", "A");
    RewardTileItem item;
    item.setSize({100, 100});
    item.setProperty("meshRenderer", QVariant::fromValue(&picture));
    item.setProperty("letterText", QVariant::fromValue(&letter));
    // The same item serves as text and transform, so both its text and its position can be checked
    // on it.
    item.setProperty("letterTransform", QVariant::fromValue(&letter));
    item.setProperty("valueText", QVariant::fromValue(&value));
    item.setProperty("valueTransform", QVariant::fromValue(&value));
    const ProgressionRewardUnlockableContainer fox(ProgressionUnlockableType::TileBack, "Fox");

    item.Initialize(fox, nullptr, false);
    EXPECT_EQ(item.CurrentTile(), "TileBack_Fox");
    EXPECT_EQ(picture.property("source").toString(), "image://picture/🦊");
    // A null letter keeps the text already there.
    EXPECT_EQ(letter.property("text").toString(), "A");
    EXPECT_EQ(letter.position(), QPointF(0, 0));

    const QString z = "Z";
    item.Initialize(fox, &z, true);
    EXPECT_EQ(letter.property("text").toString(), "Z");
    EXPECT_EQ(value.position(), QPointF(72, 82));
}
