#pragma once

#include "match/screens/buttons/PricedButton.h"

namespace MatchMain {

/// Reveals the next letter of a word for the first open row, for gems.
class HintButton : public PricedButton {
    Q_OBJECT

public:
    explicit HintButton(QQuickItem* parent = nullptr) : PricedButton(parent) {}

    void UpdateButton(long long swapCost, long long diamondTotal);
    Q_INVOKABLE void Click();
};

} // namespace MatchMain
