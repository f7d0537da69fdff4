#pragma once

#include "foundation/ui/carousel/BaseBanner.h"

#include <memory>

class JourneysEventConfiguration;

namespace Economy {

class ThemedUnlockableSet;

/// A banner of the tiles hub for one themed set: its picture, until when a journey offers it, and the way to the
/// set's popup.
class ThemedSetItem : public BaseBanner {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER _backgroundImage REQUIRED)
    Q_PROPERTY(QQuickItem* mainText MEMBER _mainText REQUIRED)
    Q_PROPERTY(QQuickItem* subText MEMBER _subText REQUIRED)

public:
    void Initialize(std::shared_ptr<ThemedUnlockableSet> themedSet, const QString& availableInEventID);
    int SortingIndex() const { return _sortingIndex; }
    void SetSortingIndex(int index) { _sortingIndex = index; }
    Q_INVOKABLE void Button_GoToThemedSetScreen();

    const std::shared_ptr<ThemedUnlockableSet>& ThemedSet() const { return _themedSet; }
    const std::shared_ptr<JourneysEventConfiguration>& AvailableInJourneys() const { return _availableInJourneys; }

private:
    QPointer<QQuickItem> _backgroundImage;
    QPointer<QQuickItem> _mainText;
    QPointer<QQuickItem> _subText;
    std::shared_ptr<ThemedUnlockableSet> _themedSet;
    int _sortingIndex = 1;
    std::shared_ptr<JourneysEventConfiguration> _availableInJourneys;
};

} // namespace Economy
