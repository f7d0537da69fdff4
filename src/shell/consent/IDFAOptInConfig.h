#pragma once

#include "engine/core/Json.h"

/// Where in the game the tracking-consent prompt may come.
enum class IDFAOptInPlacement {
    NOT_DETERMINED,
    NEW_USER,
    MAIN_MENU,
    AFTER_MATCH,
    AFTER_INTERSTITIAL,
    BEFORE_INTERSTITIAL_AFTER_WIN,
    BEFORE_REWARDED_VIDEO,
    AFTER_REWARDED_VIDEO,
    ENTER_EVENTS_TAB,
    AFTER_MATCH_WIN,
};

/// The server's choice of placement: the client property "IdfaOptInPlacementConfig".
struct IDFAOptInConfig {
    static inline const QString PropertyKey = "IdfaOptInPlacementConfig";

    IDFAOptInPlacement placement = IDFAOptInPlacement::NOT_DETERMINED;

    /// NOT_DETERMINED when the property is missing or unreadable.
    static IDFAOptInConfig Get();

    void Members(JsonMembers& member) { member("placement", placement); }
};
