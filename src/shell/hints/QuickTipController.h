#pragma once

#include "engine/scene/Node.h"

#include <QQmlListProperty>

/// Shows one of a list of tips, the next one at each visit; a daily-challenge match has its own list.
class QuickTipController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> regularTips READ RegularTips)
    Q_PROPERTY(QQmlListProperty<QQuickItem> dailyChallengeTips READ DailyChallengeTips)

public:
    QQmlListProperty<QQuickItem> RegularTips() { return {this, &_regularTips}; }
    QQmlListProperty<QQuickItem> DailyChallengeTips() { return {this, &_dailyChallengeTips}; }

    /// The index of the last tip shown, shared by both lists for the life of the game; -1 before the first.
    static int TIP_NUM;

protected:
    void OnCreate() override;

private:
    QList<QQuickItem*> _regularTips;
    QList<QQuickItem*> _dailyChallengeTips;
};
