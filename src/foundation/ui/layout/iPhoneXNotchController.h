#pragma once

#include "engine/scene/Node.h"

#include <QQmlListProperty>

/// Shows the notch fillers on a phone whose safe area is shorter than its screen, and not on a tablet.
class iPhoneXNotchController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> notch READ Notch)

public:
    QQmlListProperty<QQuickItem> Notch() { return {this, &notch}; }

    QList<QQuickItem*> notch;
    bool active = false;

protected:
    void OnEnable() override;

private:
    void SwitchNotches(bool on);
};
