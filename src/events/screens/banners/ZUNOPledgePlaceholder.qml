import QtQuick
import Lettaro

// A home carousel banner that tells of it.
InfoBanner {
    objectName: "ZUNOPledgePlaceholderBanner"
    accent: Theme.tripleLetter
    picture: "🌱"
    titleKey: "banner_pledge_title"
    bodyKey: "banner_pledge_body"
}
