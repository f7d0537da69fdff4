#pragma once

#include "engine/scene/Node.h"
#include "shell/popups/PopUp.h"

/// Turns the server's refusal of an old client into the force-update popup, while it is enabled. There is one, in the
/// first scene, kept across scene loads.
class ForceUpdateController : public Node {
    Q_OBJECT

public:
    void OnForceUpgradeReceived();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Says the game must be updated; its one button opens the game's page in the store. Nothing closes it.
class ForceUpdatePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* description MEMBER _description REQUIRED)

public:
    ForceUpdatePopup();

    void Initialize(const QString& descriptionKey);
    Q_INVOKABLE void DownloadClick();
    void EscapeClicked() override {}

    QString AndroidStoreLink() const { return _androidStoreLink; }
    /// What the download button shows where the game's help centre can: the page that ships with the game and tells
    /// where to update it. The store link serves where it cannot.
    static inline const QString UpdatePage = "page:update";

protected:
    bool WantsBackKey() const override { return false; }

private:
    QPointer<QQuickItem> _description;
    QString _androidStoreLink;
    QString _iosStoreLink;
};
