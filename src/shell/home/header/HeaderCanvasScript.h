#pragma once

#include "engine/scene/Node.h"

class CorePlayerPersistedData;

/// A header that shows the player's user name, rewritten whenever the stored player record changes.
class HeaderCanvasScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameTxt MEMBER usernameTxt REQUIRED)

public:
    void SetUsernameText();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    QPointer<QQuickItem> usernameTxt;
    /// The stored local player, taken when the header starts.
    CorePlayerPersistedData* _playerData = nullptr;
};
