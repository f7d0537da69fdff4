#pragma once

#include "game/modes/rewards/EventReward.h"
#include "shell/popups/PopUp.h"

#include <memory>

class MvPrivateUserStateData;

namespace Economy {

/// Welcomes a player from the old album collection to the new tiles, and grants what the old progress was worth as
/// soon as it is made, so that closing it loses nothing. A gift popup follows when there was something to grant.
class TilesMigrationPopup : public PopUp {
    Q_OBJECT

public:
    void Initialize(const QList<Global::EventReward>& migrationRewards,
                    const std::shared_ptr<MvPrivateUserStateData>& data);
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }
    bool HadMigrationRewards() const { return _hadMigrationRewards; }

private:
    bool _hadMigrationRewards = false;
};

/// The gift that follows the migration popup; it only closes.
class TilesMigrationAwardPopup : public PopUp {
    Q_OBJECT

public:
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }
};

/// What tiles are, shown when the player owns a first one.
class TilesOverviewPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* closeBtn MEMBER _closeBtn REQUIRED)
    Q_PROPERTY(QQuickItem* okButton MEMBER _okButton REQUIRED)
    Q_PROPERTY(QQuickItem* title MEMBER _title REQUIRED)

public:
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _closeBtn;
    QPointer<QQuickItem> _okButton;
    QPointer<QQuickItem> _title;
};

} // namespace Economy
