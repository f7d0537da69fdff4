/*
 * Holds what priced buttons share: SetCost decides whether the player can pay, and Protect raises
 * a flag that IgnoresTaps reads along with the model's lock.
 */
#include "match/screens/buttons/PricedButton.h"

#include "engine/scene/QmlType.h"
#include "game/rules/MatchModel.h"

namespace MatchMain {

void PricedButton::SetCost(long long cost, long long diamondTotal)
{
    // With 7 gems a cost of 10 gives -1, though the text still says 10; with exactly 10 gems it
    // gives 10.
    _tempCost = diamondTotal < cost ? -1 : int(cost);
    _costText = QString::number(cost);
    if (_bonusCostText)
        _bonusCostText->setProperty("text", _costText);
    emit stateChanged();
}

void PricedButton::Protect()
{
    _isDoubleClickProtected = true;
    // The pointer is a parameter since a coroutine keeps those in its own frame, while a capture
    // would end with this temporary lambda.
    StartRoutine([](QPointer<PricedButton> button) -> Routine {
        co_await RealSeconds(0.5);
        if (button)
            button->_isDoubleClickProtected = false;
    }(this));
}

bool PricedButton::IgnoresTaps() const
{
    return Model::getInstance().lockState != Model::LockState::unlocked || _isDoubleClickProtected;
}

QString PricedButton::RackLetters()
{
    QString letters;
    for (TileData* tile : Model::getInstance().GetRackTiles())
        letters += tile->letter();
    return letters;
}

} // namespace MatchMain
