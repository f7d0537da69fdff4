/*
 * Checks that the tip controller moves on by one tip with each visit and wraps round at the end.
 * Each visit builds a new controller from generated QML, so the position has to live outside the
 * instance, in the static TIP_NUM.
 */
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "shell/hints/QuickTipController.h"
#include "support/Testing.h"

#include <QQmlComponent>

namespace {

/// The index of the tip that a new visit shows.
int Visit(int regular, int daily)
{
    // For Visit(2, 0) the text lists regularTips: [r0, r1] and then declares two Items with those
    // ids, which the lists refer to.
    QByteArray qml = "import QtQuick\nimport Lettaro\nQuickTipController {\n regularTips: [";
    for (int tip = 0; tip < regular; ++tip)
        qml += (tip ? ", " : "") + QByteArray("r") + QByteArray::number(tip);
    qml += "]\n dailyChallengeTips: [";
    for (int tip = 0; tip < daily; ++tip)
        qml += (tip ? ", " : "") + QByteArray("d") + QByteArray::number(tip);
    qml += "]\n";
    for (int tip = 0; tip < regular; ++tip)
        qml += " Item { id: r" + QByteArray::number(tip) + " }\n";
    for (int tip = 0; tip < daily; ++tip)
        qml += " Item { id: d" + QByteArray::number(tip) + " }\n";
    qml += "}\n";
    QQmlComponent component(&Templates::Engine());
    component.setData(qml, QUrl("tips.qml"));
    QQuickItem* tips = Templates::Instantiate(&component, Stage::At(Layer::Scene));
    // Stays -1 if no tip is visible. Regular tips are declared first, so with three of them the
    // first daily tip has index 3.
    int shown = -1;
    for (int child = 0; child < tips->childItems().size(); ++child)
        if (tips->childItems()[child]->isVisible())
            shown = child;
    return shown;
}

} // namespace

TEST(QuickTips, EachVisitShowsTheNextTip)
{
    const int first = Visit(3, 0);
    ASSERT_GE(first, 0);
    // The starting tip is not assumed, as the static position may have moved before; only the
    // steps from it are checked, modulo 3.
    EXPECT_EQ(Visit(3, 0), (first + 1) % 3);
    EXPECT_EQ(Visit(3, 0), (first + 2) % 3);
    // Two tips have indexes 0 and 1, so 2 lies just past the end.
    QuickTipController::TIP_NUM = 2;
    EXPECT_EQ(Visit(2, 0), 0); // past the end of a shorter list: back to the first
}
