#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "support/Testing.h"

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

// Numbers as the window draws them: the face's 4 stands wide of its neighbours, and a number label closes the gaps
// beside it to those of the other digits, so that 445 does not read as "4 45".

namespace {

/// The blank columns between the glyphs of the item's text, as the window draws it: each gap's width in pixels.
QList<int> GapsBetweenGlyphs(const QImage& window, const QQuickItem* item)
{
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    QList<int> gaps;
    int blank = -1; // no glyph met yet
    for (int x = std::max(0, area.left()); x <= std::min(window.width() - 1, area.right()); ++x) {
        bool ink = false;
        for (int y = std::max(0, area.top()); y <= std::min(window.height() - 1, area.bottom()) && !ink; ++y)
            ink = qGray(window.pixel(x, y)) < 128;
        if (ink) {
            if (blank > 0)
                gaps.append(blank);
            blank = 0;
        } else if (blank >= 0) {
            ++blank;
        }
    }
    return gaps;
}

} // namespace

TEST(NumberLabel, TheGapsBesideAFourAreThoseOfTheOtherDigits)
{
    Stage::Open(QSize(750, 1334));
    QQmlComponent component(&Templates::Engine());
    component.setData(R"(import QtQuick
import Lettaro
Rectangle {
    width: 750; height: 900; color: "white"
    Column {
        x: 40; y: 40; spacing: 40
        Label { objectName: "plain"; text: "445"; color: "black"; font.pixelSize: 100 }
        NumberLabel { objectName: "spaced"; text: "445"; color: "black"; font.pixelSize: 100 }
        NumberLabel { objectName: "without"; text: "205"; color: "black"; font.pixelSize: 100 }
        NumberLabel { objectName: "again"; text: "254"; color: "black"; font.pixelSize: 100 }
    }
})",
                      QUrl("inline.qml"));
    QQuickItem* root = Templates::Instantiate(&component, Stage::At(Layer::Scene));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    RunFrames(3);
    const auto find = [&](const char* name) { return root->findChild<QQuickItem*>(name); };
    const QImage window = Stage::Window()->grabWindow();

    const QList<int> plain = GapsBetweenGlyphs(window, find("plain"));
    const QList<int> spaced = GapsBetweenGlyphs(window, find("spaced"));
    const QList<int> without = GapsBetweenGlyphs(window, find("without"));
    const QList<int> again = GapsBetweenGlyphs(window, find("again"));
    ASSERT_EQ(plain.size(), 2);
    ASSERT_EQ(spaced.size(), 2);
    ASSERT_EQ(without.size(), 2);
    ASSERT_EQ(again.size(), 2);
    const int widest = std::max(without[0], without[1]);
    // The face alone leaves the 4s far apart: the fault that this label mends.
    EXPECT_GT(plain[0], widest + 4);
    for (const QList<int>& gaps : {spaced, again})
        for (const int gap : gaps)
            EXPECT_LE(gap, widest + 2) << "gaps " << gaps[0] << " " << gaps[1] << ", widest without a 4 " << widest;
    // What the label says is the number as given.
    EXPECT_EQ(find("spaced")->property("text").toString(), "445");
    EXPECT_EQ(find("spaced")->implicitWidth() < find("plain")->implicitWidth(), true);
}
