#pragma once

#include "engine/scene/Node.h"

namespace MatchMain {

/// Shuffles the tray, or sends every rack tile back to it.
class ShuffleClearButton : public Node {
    Q_OBJECT
    /// True while it clears the rack, false while it shuffles.
    Q_PROPERTY(bool clears READ Clears NOTIFY changed)
    /// The pictures its child "Icon" shows.
    Q_PROPERTY(QString shuffleSprite MEMBER _shuffleSprite NOTIFY changed)
    Q_PROPERTY(QString clearSprite MEMBER _clearSprite NOTIFY changed)

public:
    explicit ShuffleClearButton(QQuickItem* parent = nullptr) : Node(parent) {}

    void UpdateButton();
    Q_INVOKABLE void Click();

    bool Clears() const { return _clears; }

signals:
    void changed();

protected:
    void OnCreate() override;

private:
    bool _clears = false;
    QPointer<QQuickItem> _icon;
    QString _shuffleSprite = "🔀";
    QString _clearSprite = "↩️";
};

} // namespace MatchMain
