#pragma once

#include "foundation/core/SerializableDateTime.h"

#include "engine/core/Json.h"

/// The release notes that the what's-new popup announces: content/shell/WhatsNewSettings.json.
struct WhatsNewSettings {
    bool AllowShow = false;
    QString UpdateNotesID;
    QString TitleKey;
    QString DescKey;
    QString BannerSprite; ///< a picture name
    bool UseStartDate = false;
    bool UseEndDate = false;
    SerializableDateTime StartDate; ///< local time
    SerializableDateTime EndDate;

    /// Whether now, in local time, lies in the window the dates give.
    bool IsInWindow() const;

    void Members(JsonMembers& member)
    {
        member("_allowShow", AllowShow);
        member("_updateNotesID", UpdateNotesID);
        member("_titleKey", TitleKey);
        member("_descKey", DescKey);
        member("_bannerSprite", BannerSprite);
        member("_useStartDate", UseStartDate);
        member("_useEndDate", UseEndDate);
        member("_startDate", StartDate);
        member("_endDate", EndDate);
    }
};
