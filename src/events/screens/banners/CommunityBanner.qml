import QtQuick
import Lettaro

// A home carousel banner that tells of it.
InfoBanner {
    objectName: "CommunityBannerBanner"
    accent: Theme.sky
    picture: "💬"
    titleKey: "banner_community_title"
    bodyKey: "banner_community_body"
}
