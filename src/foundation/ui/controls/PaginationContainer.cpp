/*
 * Keeps a current page within the range set by Initialize and shows it on a row of dots. Next and
 * Previous go through GoToIndex, which changes just the two dots concerned, while SetDots sets the
 * whole row after creation and when the node is enabled again.
 */
#include "foundation/ui/controls/PaginationContainer.h"

#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"

QML_TYPE(PaginationContainer)

void PaginationContainer::Initialize(int amount)
{
    _maxIndex = amount - 1;
    _currentIndex = _minIndex;
    if (_dotsEnabled) {
        for (int page = 0; page < amount; ++page)
            _dots.append(Templates::Create<PaginationDot>(_dotPrefab, _dotParent ? _dotParent.data() : this));
        SetDots();
        if (_hideDotsOnSingleSlide && amount == 1)
            _dots.last()->SetActive(false);
    }
    _initialized = true;
    emit currentIndexChanged();
}

void PaginationContainer::SetDots()
{
    for (int dot = 0; dot < _dots.size(); ++dot) {
        if (!_dots[dot])
            continue;
        if (dot == _currentIndex)
            _dots[dot]->SwitchToActiveState();
        else
            _dots[dot]->SwitchToGreyedState();
    }
}

void PaginationContainer::GoToIndex(int index)
{
    const int previous = _currentIndex;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: an amount of 0 gives a _maxIndex of -1, and the index stays 0.
    _currentIndex = std::clamp(index, _minIndex, std::max(_minIndex, _maxIndex));
    if (_dotsEnabled) {
        if (PaginationDot* dot = _dots.value(_currentIndex))
            dot->SwitchToActiveState();
        // At either end previous equals the current index, and greying it would put out the dot
        // just lit.
        if (PaginationDot* dot = _dots.value(previous); dot && previous != _currentIndex)
            dot->SwitchToGreyedState();
    }
    if (previous != _currentIndex)
        emit currentIndexChanged();
}

void PaginationContainer::Next()
{
    GoToIndex(_currentIndex + 1);
}

void PaginationContainer::Previous()
{
    GoToIndex(_currentIndex - 1);
}

void PaginationContainer::OnEnable()
{
    if (_initialized)
        SetDots();
}
