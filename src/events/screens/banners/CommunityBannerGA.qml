import QtQuick
import Lettaro

// A home carousel banner that tells of it.
InfoBanner {
    objectName: "CommunityBannerGABanner"
    accent: Theme.violet
    picture: "🗨️"
    titleKey: "banner_community_second_title"
    bodyKey: "banner_community_second_body"
}
