import QtQuick
import Lettaro

// A home carousel banner that tells of it.
InfoBanner {
    objectName: "InviteFriendsBanner"
    accent: Theme.go
    picture: "💌"
    titleKey: "banner_invite_friends_title"
    bodyKey: "banner_invite_friends_body"
}
