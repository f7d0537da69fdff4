#pragma once

#include "engine/core/Event.h"

#include <QList>

/// The home screen's tab bar, as the widgets use it. Views are the home screen's view numbers: none 0, events 1,
/// daily 2, home 3, friends 4, shop 5, rewards 6, tiles hub 7. The home scene's tab bar in use provides it, and its
/// controller raises OnTabClicked.
class HomeTabs {
public:
    virtual ~HomeTabs() = default;
    /// The view shown now (Default.Model's currentView).
    virtual int CurrentView() const = 0;
    /// The view of each tab of the bar now shown, in tab order.
    virtual QList<int> GetViewsOrder() const = 0;
    virtual void ChangeToView(int view) = 0;

    /// The view of the tab that was clicked.
    Event<int> OnTabClicked;
};
