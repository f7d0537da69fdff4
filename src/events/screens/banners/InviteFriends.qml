import QtQuick
import Lettaro

// A home carousel banner that invites friends: a tap shares an invite link, as the friends tab's invite does.
InfoBanner {
    objectName: "InviteFriendsBanner"
    accent: Theme.go
    picture: "💌"
    titleKey: "banner_invite_friends_title"
    bodyKey: "banner_invite_friends_body"

    ExternalLinkItem {
        anchors.fill: parent
        fromLocation: "HomeBanner"
        externalLinkButton: tap

        PointerArea {
            id: tap

            signal clicked()

            objectName: "inviteFriendsBannerTap"
            anchors.fill: parent
            onTapped: clicked()
        }
    }
}
