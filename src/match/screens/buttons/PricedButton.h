#pragma once

#include "engine/scene/Node.h"

namespace MatchMain {

/// What the swap and hint buttons share: the price of the next use, and a half second after each use in which
/// further taps are ignored.
class PricedButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QString costText READ CostText NOTIFY stateChanged)
    /// -1: the player cannot pay; 0: free; above 0: the gems the next use costs.
    Q_PROPERTY(int tempCost READ TempCost NOTIFY stateChanged)
    /// The price's text, where the button shows one.
    Q_PROPERTY(QQuickItem* bonusCostText MEMBER _bonusCostText)

public:
    explicit PricedButton(QQuickItem* parent = nullptr) : Node(parent) {}

    int TempCost() const { return _tempCost; }
    QString CostText() const { return _costText; }
    bool IsDoubleClickProtected() const { return _isDoubleClickProtected; }

signals:
    void stateChanged();

protected:
    /// -1 when the gems do not reach the cost.
    void SetCost(long long cost, long long diamondTotal);
    /// For half a second of real time.
    void Protect();
    /// Input is locked, or a use has just happened.
    bool IgnoresTaps() const;
    /// The letters of the rack in rack order.
    static QString RackLetters();

    int _tempCost = -1;
    bool _isDoubleClickProtected = false;
    QString _costText;
    QPointer<QQuickItem> _bonusCostText;
};

} // namespace MatchMain
