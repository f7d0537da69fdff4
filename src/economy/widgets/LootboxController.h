/*
 * Declares a box counter whose amount and box id are set as properties, and whose look is brought
 * up to date by UpdateLootBoxObject.
 */
#pragma once

#include "economy/rewards/LootBox.h"
#include "engine/scene/Node.h"

namespace Economy {

/// A counter of one kind of box the player owns: its picture, how many, and a button.
class LootboxController : public Node {
    Q_OBJECT
    Q_PROPERTY(QString lootBox MEMBER _lootBoxId)
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* lootBoxImage MEMBER _lootBoxImage REQUIRED)
    Q_PROPERTY(QQuickItem* lootBoxAmountText MEMBER _lootBoxAmountText REQUIRED)
    Q_PROPERTY(QQuickItem* lootBoxAmountObject MEMBER _lootBoxAmountObject REQUIRED)
    Q_PROPERTY(int amount MEMBER _amount)

public:
    bool PlayerHasThisLootbox() const { return _amount > 0; }
    void UpdateLootBoxObject(bool playAnim);
    // Takes no argument so that it can be subscribed directly to ConsumableAwarded.
    void UpdateLootboxObjectWithAnims() { UpdateLootBoxObject(true); }
    Q_INVOKABLE void OpenLootBox();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QString _lootBoxId;
    // Found from _lootBoxId at the first update; null until then.
    std::shared_ptr<LootBox> _lootBox;
    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _lootBoxImage;
    QPointer<QQuickItem> _lootBoxAmountText;
    QPointer<QQuickItem> _lootBoxAmountObject;
    // Setting it doesn't redraw the counter; the new value shows at the next UpdateLootBoxObject.
    int _amount = 0;
};

} // namespace Economy
