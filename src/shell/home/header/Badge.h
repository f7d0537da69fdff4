#pragma once

#include "engine/scene/Node.h"
#include "shell/model/Model.h"

/// A count over a tab or a button, hidden at 0; it chimes when it appears.
class Badge : public Node {
    Q_OBJECT
    /// A BadgeType number.
    Q_PROPERTY(int view READ ViewNumber WRITE SetViewNumber)
    Q_PROPERTY(QQuickItem* badgeImage MEMBER _badgeImage REQUIRED)
    Q_PROPERTY(QQuickItem* badgeText MEMBER _badgeText REQUIRED)

public:
    void Init();
    void BadgeAlertsRefreshed();

    int ViewNumber() const { return int(View); }
    void SetViewNumber(int view) { View = BadgeType(view); }
    BadgeType View = BadgeType::None;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Whether the image was made visible.
    bool Show();

    QPointer<QQuickItem> _badgeImage;
    QPointer<QQuickItem> _badgeText;
};
