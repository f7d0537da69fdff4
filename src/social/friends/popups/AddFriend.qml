import QtQuick
import Lettaro
import Templates

// Finding a player by name and number, and following the one found.
AddFriendsPopup {
    id: root

    anchors.fill: parent
    searchUsernameText: nameField
    searchIdText: tagField
    friendSearchAddItem: result

    PopupFrame {
        onCloseClicked: root.DismissPopup()
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 26

            PopupBanner {
                titleKey: "friends_search_title"
            }

            BodyLabel {
                width: parent.width
                textKey: "friends_search_body"
            }

            Row {
                width: parent.width
                spacing: 12

                InputField {
                    id: nameField

                    objectName: "searchName"
                    width: parent.width - tagField.width - hash.width - 2 * parent.spacing
                    placeholderKey: "friends_search_name"
                    maximumLength: 24
                    onAccepted: tagField.input.forceActiveFocus()
                }

                TitleLabel {
                    id: hash

                    anchors.verticalCenter: parent.verticalCenter
                    text: "#"
                    color: Theme.inkSoft
                    textFormat: Text.PlainText
                }

                InputField {
                    id: tagField

                    objectName: "searchTag"
                    width: 170
                    placeholderKey: "friends_search_tag"
                    maximumLength: 4
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                    onAccepted: root.SearchButton_Click()
                }
            }

            FriendRequestAddItem {
                id: result

                width: parent.width
                height: 150
                visible: false
                usernameTxt: foundName
                avatar: foundFace
                parentAddFriendsPopup: root
                addButton: follow
                statsButton: stats

                Slab {
                    anchors.fill: parent
                    color: Theme.sunk
                }

                TileAvatar {
                    id: foundFace

                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 104
                    height: 104
                    dot.visible: false
                }

                Label {
                    id: foundName

                    anchors.left: foundFace.right
                    anchors.leftMargin: 20
                    anchors.right: buttons.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Theme.text
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textSmall - 4
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }

                Column {
                    id: buttons

                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    PrimaryButton {
                        id: follow

                        objectName: "followFound"
                        width: 190
                        height: 64
                        fontSize: Theme.textSmall
                        textKey: "friends_follow"
                    }

                    SecondaryButton {
                        id: stats

                        objectName: "statsFound"
                        width: 190
                        height: 56
                        fontSize: Theme.textSmall - 2
                        textKey: "friends_view_stats"
                    }
                }
            }

            PrimaryButton {
                objectName: "searchFriend"
                width: parent.width
                icon: "🔍"
                textKey: "friends_search_button"
                onClicked: root.SearchButton_Click()
            }
        }
    }
}
