import QtQuick
import Lettaro

// A home carousel banner that tells of it.
InfoBanner {
    objectName: "StreakLostBanner"
    accent: Theme.danger
    picture: "🔥"
    titleKey: "banner_streak_lost_title"
    bodyKey: "banner_streak_lost_body"
}
