/*
 * Spins, drags and releases the reel of name words on an open stage and checks where its rows come
 * to rest. A row's CurrentY is 0 in the middle and grows upwards, while a drag is given in screen
 * direction, where positive is down. Rows are moved around as the reel turns, so the tests compare
 * the words in view or the row nearest the middle.
 */
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "social/profile/NameGenerator.h"
#include "support/Testing.h"

#include <QQuickItem>

namespace {

struct Reel {
    NameGeneratorSection* reel;

    Reel()
    {
        Stage::Open(QSize(750, 1334));
        reel = Templates::Create<NameGeneratorSection>("NameReel", Stage::At(Layer::Scene));
        reel->Initialize(true, false);
    }
    QStringList Visible() const
    {
        // The three rows nearest the middle, top first.
        QList<NameGeneratorItem*> rows = reel->Items();
        // Sorted twice, first by distance to pick the rows and then by height to order them. Rows
        // at 2, 0, -1 and 1 give 0, -1 and 1 as the nearest, read as 1, 0, -1.
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return std::abs(a->CurrentY()) < std::abs(b->CurrentY()); });
        rows = rows.mid(0, NameGeneratorSection::NAME_ITEMS_IN_VIEW);
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->CurrentY() > b->CurrentY(); });
        QStringList words;
        for (NameGeneratorItem* row : rows)
            words.append(row->Text());
        return words;
    }
};

} // namespace

TEST(NameReel, TheAnnouncedWordIsTheOneThatEndsInTheMiddle)
{
    Reel reel;
    QStringList announced;
    // Subscribed before the spin, so that the word is caught whenever it is announced; exactly one
    // may come.
    reel.reel->TermGenerated.Subscribe(Owner::Process(), [&](const QString& word) { announced.append(word); });
    for (NameGeneratorItem* row : reel.reel->Items())
        EXPECT_FALSE(row->Text().isEmpty());
    reel.reel->RollSpinner(false, 4);
    EXPECT_TRUE(reel.reel->IsAnimSpinning());
    ASSERT_TRUE(RunUntil([&] { return !reel.reel->IsAnimSpinning(); }, 10));
    ASSERT_EQ(announced.size(), 1);
    NameGeneratorItem* middle = reel.reel->GetClosestToCenterItem();
    EXPECT_NEAR(middle->CurrentY(), 0, 0.01);
    EXPECT_EQ(middle->Text(), announced.first());
    EXPECT_EQ(reel.reel->TermRolled(), announced.first());
}

TEST(NameReel, DraggingKeepsTheVisibleWordsAcrossARearrangementAndIsBounded)
{
    Reel reel;
    reel.reel->OnPointerDown();
    // However fast the finger, one event moves the reel by 2.25 at most.
    const double y = reel.reel->Items()[2]->CurrentY();
    // A negative drag goes up the screen, so CurrentY rises.
    reel.reel->OnDrag(QPointF(0, -5000));
    EXPECT_NEAR(reel.reel->Items()[2]->CurrentY() - y, 2.25, 1e-9);

    // Dragging down sinks the first row below its place, which rearranges the rows from the bottom.
    const QStringList before = reel.Visible();
    ASSERT_EQ(before.size(), 3);
    reel.reel->OnDrag(QPointF(0, 200));
    reel.reel->OnDrag(QPointF(0, 200));
    EXPECT_EQ(reel.Visible(), before);
    // After the rearrangement the last row lies one row height below the middle, the lowest of the
    // three in view.
    EXPECT_NEAR(reel.reel->LastElement()->CurrentY(), -NameGeneratorSection::NAME_ITEM_HEIGHT, 0.01);

    // A spin asked for while the finger is down does nothing.
    reel.reel->RollSpinner(false, 4);
    EXPECT_FALSE(reel.reel->IsAnimSpinning());
    // Lifting the finger lets the reel settle, so the row nearest the middle ends at 0 without a
    // spin having been asked for.
    reel.reel->OnPointerUp();
    ASSERT_TRUE(RunUntil([&] { return !reel.reel->IsAnimSpinning(); }, 5));
    EXPECT_NEAR(reel.reel->GetClosestToCenterItem()->CurrentY(), 0, 0.01);
}

TEST(NameReel, ASecondInitializeBindsTheRerollButtonOnce)
{
    Reel reel;
    // The fixture has already initialized the reel once. If this call connected the button again,
    // one click would count two rerolls.
    reel.reel->Initialize(false, true);
    int rerolls = 0;
    reel.reel->RerollPressed.Subscribe(Owner::Process(), [&] { ++rerolls; });
    auto* button = reel.reel->property("rerollButton").value<QQuickItem*>();
    // The signal is raised directly, so the result does not depend on where the button lies or
    // whether it is shown.
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(rerolls, 1);
}
