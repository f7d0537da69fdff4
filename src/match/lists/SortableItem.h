#pragma once

#include "engine/scene/Node.h"

/// Every entry of a home list: its kind decides its place first (see TileSorterUtil).
class SortableItem : public Node {
    Q_OBJECT

public:
    /// The first key of a list's order, ascending.
    enum class SortType {
        challenge = 0,
        yourMove = 1,
        jfyGame = 2,
        asyncGame = 3,
        viewResult = 4,
        rematch = 5,
        theirMove = 6,
        inviteFriend = 7,
        start = 8,
        instantGame = 9,
        friendSuggestionPvP = 10,
        friendSuggestionLeaderboard = 11,
        unknown = 12,
    };
    Q_ENUM(SortType)

    SortType TileSortType() const { return _sortType; }
    void SetTileSortType(SortType type) { _sortType = type; }

protected:
    SortType _sortType = SortType::unknown;
};

/// A fixed entry of a list, such as a start-a-game tile: its kind is set in its template.
class StaticItem : public SortableItem {
    Q_OBJECT
    Q_PROPERTY(int staticSortType READ StaticSortTypeNumber WRITE SetStaticSortTypeNumber)

public:
    int StaticSortTypeNumber() const { return int(_staticSortType); }
    void SetStaticSortTypeNumber(int type) { _staticSortType = SortType(type); }

protected:
    void OnCreate() override { _sortType = _staticSortType; }

private:
    SortType _staticSortType = SortType::unknown;
};
