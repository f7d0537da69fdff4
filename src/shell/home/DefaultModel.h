#pragma once

namespace Default {

/// The home scene's model: which tab view is chosen. One instance, made on first use.
class Model {
public:
    /// The tab views; the numbers are the templates' `viewType`.
    enum class View { none = 0, events = 1, daily = 2, home = 3, friends = 4, shop = 5, rewards = 6, tiles_hub = 7 };

    static Model& getInstance();

    View currentView() const { return _currentView; }
    void setCurrentView(View view) { _currentView = view; }

private:
    Model() = default;
    View _currentView = View::none;
};

} // namespace Default
