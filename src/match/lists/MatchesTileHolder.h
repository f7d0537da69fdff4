#pragma once

#include "match/lists/BaseTileHolder.h"

/// The home screen's match list: every challenge the player received and every match in progress or waiting for its
/// result to be seen. Redrawn at every backend refresh while it is active.
class MatchesTileHolder : public BaseTileHolder {
    Q_OBJECT
    Q_PROPERTY(bool hideCurrentlyActiveMatch MEMBER _hideCurrentlyActiveMatch)

public:
    void DrawFromMatchList();
    /// Redraws, whatever the flag.
    void DrawFromFriendsList(bool success);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _hideCurrentlyActiveMatch = false;
};

/// Up to five recent opponents with whom no match is running, each with a rematch button.
class RematchSuggestionTileHolder : public BaseTileHolder {
    Q_OBJECT

public:
    static constexpr int MaxSuggestions = 5;
    static constexpr int MaxDaysSincePlayed = 7;

    void CompileRematchSuggestions(bool success);
    void DrawFromMatchList() { CompileRematchSuggestions(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
