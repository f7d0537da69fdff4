/*
 * Declares the priced button that shows one of two containers, the free swaps' slots or the gem
 * price. UpdateButton has to be called with fresh numbers whenever they change, since Click goes
 * by the stored cost.
 */
#pragma once

#include "match/screens/buttons/PricedButton.h"

class QQmlComponent;
// Declared outside the namespace because SwapSlot is a global class; inside `MatchMain` this would
// name a different type.
class SwapSlot;

namespace MatchMain {

/// Re-deals the tiles left in the tray: free while numbered slots remain, then for gems. Before the first deal it
/// is the start button.
class SwapButton : public PricedButton {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* swapContainer MEMBER _swapContainer REQUIRED)
    Q_PROPERTY(QQuickItem* slotContainer MEMBER _slotContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* swapButtonSlotPrefab MEMBER _swapButtonSlotPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* bonusSwapContainer MEMBER _bonusSwapContainer REQUIRED)
    Q_PROPERTY(QString swapText READ SwapText NOTIFY stateChanged)
    Q_PROPERTY(int freeSwaps READ FreeSwaps NOTIFY stateChanged)

public:
    explicit SwapButton(QQuickItem* parent = nullptr) : PricedButton(parent) {}

    void UpdateButton(int freeSwapsRemainingCount, long long swapCost, long long diamondTotal);
    Q_INVOKABLE void Click();

    QString SwapText() const { return _swapText; }
    int FreeSwaps() const { return _freeSwaps; }
    const QList<QPointer<SwapSlot>>& Slots() const { return _swapButtonSlots; }

protected:
    void componentComplete() override;

private:
    // In order of their numbers, so index 0 is slot 1. A QPointer turns null when its slot is
    // destroyed, hence the test in UpdateButton.
    QList<QPointer<SwapSlot>> _swapButtonSlots;
    QPointer<QQuickItem> _swapContainer;
    QPointer<QQuickItem> _slotContainer;
    QPointer<QQmlComponent> _swapButtonSlotPrefab;
    QPointer<QQuickItem> _bonusSwapContainer;
    QString _swapText;
    int _freeSwaps = 0;
};

} // namespace MatchMain
