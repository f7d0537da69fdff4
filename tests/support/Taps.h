#pragma once

#include "drive/Driver.h"
#include "engine/core/Faults.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

#include <QPointF>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

// Taps on items that tests hold and scrolling to them, as a player would, and shots of the screen.

/// Whether some text shown below `root` matches.
inline bool ShowsText(QQuickItem* root, const QRegularExpression& pattern)
{
    for (QQuickItem* each : FindAllBelow<QQuickItem>(root))
        if (each->isVisible() && pattern.match(each->property("text").toString()).hasMatch())
            return true;
    return false;
}

/// The centre of an item, in the stage's points that the driver taps at.
inline QPointF CentreOf(QQuickItem* item)
{
    return item->mapToItem(Stage::Root(), QPointF(item->width() / 2, item->height() / 2));
}

/// Taps the middle of an item.
inline void TapItem(Driver& driver, QQuickItem* item)
{
    driver.TapAt(CentreOf(item));
}

/// Drags the list under the screen's band from `top` to `bottom` (by default between the home header and the tab
/// bar) until `item` sits in that band. The drags go down the column at `x`.
inline void ScrollTo(Driver& driver, QQuickItem* item, double top = 300, double bottom = 1000, double x = 375)
{
    const double middle = (top + bottom) / 2;
    const double most = (bottom - top) * 0.7;
    for (int drag = 0; drag < 20; ++drag) {
        const double y = CentreOf(item).y();
        if (y > top && y < bottom)
            return;
        const double by = std::clamp(middle - y, -most, most);
        driver.Drag({x, middle - by / 2}, {x, middle + by / 2});
        RunSeconds(1.5);
    }
    Require(false, "The list never scrolled to the item");
}

/// A shot of the screen, to $LETTARO_SHOTS when it is set.
inline void Shot(Driver& driver, const QString& name)
{
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS", TemporaryFolder());
    EXPECT_TRUE(driver.Shot(folder + "/" + name + ".png")) << name.toStdString();
}
