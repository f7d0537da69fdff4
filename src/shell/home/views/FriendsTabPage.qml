import QtQuick
import Lettaro
import Templates

// The friends tab: adding and inviting friends at the top, then the friends followed and players to follow; only
// the invite for a player without classic games. The empty state stays for when there is nothing to show.
SocialView {
    id: root

    objectName: "FriendsView"
    viewType: 4
    availabilityBanner: loading
    friendsRoot: friendsBlock
    topButtons: top
    topButtonsInviteOnly: inviteOnly
    scrollView: page

    Label {
        id: heading

        x: Theme.margin
        y: 36
        textKey: "friends_title"
        color: Theme.onDark
        font.pixelSize: Theme.title
    }

    Row {
        id: top

        x: Theme.margin
        anchors.top: heading.bottom
        anchors.topMargin: 22
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        PrimaryButton {
            objectName: "addFriend"
            width: (parent.width - parent.spacing) / 2
            fontSize: Theme.text
            icon: "➕"
            textKey: "friends_add"
            onClicked: root.ShowAddFriendPopup()
        }

        ExternalLinkItem {
            width: (parent.width - parent.spacing) / 2
            height: Theme.buttonHeight
            externalLinkButton: invite

            SecondaryButton {
                id: invite

                objectName: "inviteFriend"
                anchors.fill: parent
                fontSize: Theme.text
                icon: "✉️"
                textKey: "friends_invite_button"
            }
        }
    }

    Column {
        id: inviteOnly

        x: Theme.margin
        anchors.top: heading.bottom
        anchors.topMargin: 22
        width: parent.width - 2 * Theme.margin
        spacing: 18
        visible: false

        BodyLabel {
            width: parent.width
            textKey: "friends_invite_body"
            color: Theme.onDarkSoft
        }

        ExternalLinkItem {
            width: parent.width
            height: Theme.buttonHeight
            externalLinkButton: inviteOnlyButton

            PrimaryButton {
                id: inviteOnlyButton

                objectName: "inviteFriendOnly"
                anchors.fill: parent
                icon: "✉️"
                textKey: "friends_invite_button"
            }
        }
    }

    Flickable {
        id: page

        objectName: "friendsList"
        anchors.top: top.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 60
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        pressDelay: 0
        clip: true

        Column {
            id: content

            x: Theme.margin
            width: page.width - 2 * Theme.margin
            spacing: 18

            Column {
                id: friendsBlock

                width: parent.width
                spacing: 14
                visible: false

                Column {
                    id: friendRows

                    objectName: "friendRows"
                    width: parent.width
                    spacing: 14
                }
            }

            Label {
                visible: jfyRows.children.length > 0
                topPadding: 12
                textKey: "friends_jfy_title"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Column {
                id: jfyRows

                objectName: "jfyRows"
                width: parent.width
                spacing: 14
            }

            Label {
                visible: suggestionRows.children.length > 0
                topPadding: 12
                textKey: "friends_suggestions_title"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Column {
                id: suggestionRows

                objectName: "suggestionRows"
                width: parent.width
                spacing: 14
            }
        }
    }

    Item {
        y: (inviteOnly.visible ? inviteOnly.y + inviteOnly.height : top.y + top.height) + 40
        width: parent.width
        height: parent.height - y
        visible: !loading.visible && (!page.visible || (!friendsBlock.visible && suggestionRows.children.length === 0 && jfyRows.children.length === 0))

        TabEmptyState {
            picture: "👥"
            titleKey: "friends_empty_title"
            bodyKey: "friends_empty_body"
        }
    }

    BodyLabel {
        id: loading

        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: false
        textKey: "friends_availability"
        color: Theme.onDarkSoft
    }

    FriendTileHolder {
        objectName: "friendTileHolder"
        tileItemContainer: friendRows
        scrollView: page
        startLocation: 1
        friendTileItemPrefab: Component { FriendRow {} }
        challengeTileItemPrefab: Component { ChallengeTile {} }
        activeGameTileItemPrefab: Component { ActiveGameTile {} }
    }

    JustForYouTileHolder {
        objectName: "jfyTileHolder"
        tileItemContainer: jfyRows
        scrollView: page
        startLocation: 1
        maxJFYTileCount: 2
        jfyTileItemPrefab: Component { JustForYouRow {} }
    }

    FriendsSuggestionTileHolder {
        objectName: "suggestionTileHolder"
        tileItemContainer: suggestionRows
        scrollView: page
        startLocation: 1
        friendTileItemPrefab: Component { FriendRow {} }
    }
}
