import QtQuick
import Lettaro

// The player's picture is the way into the profile menu: change the picture or the name, or remove the picture.
ProfileDropDown {
    id: root

    holder: menu
    avatarDropDown: menu
    playerProfileAnchor: root
    dropDownButton: picture
    editAvatarButton: editAvatar
    editNameButton: editName
    closeButton: close

    PointerArea {
        id: picture

        objectName: "profilePicture"
        anchors.fill: parent
    }

    Panel {
        id: menu

        visible: false
        width: 380
        height: column.implicitHeight + 40
        z: 10

        Column {
            id: column

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12

            SecondaryButton {
                id: editAvatar

                objectName: "editAvatar"
                width: parent.width
                height: 88
                fontSize: Theme.text
                textKey: "profile_edit_avatar"
            }

            SecondaryButton {
                id: editName

                objectName: "editName"
                width: parent.width
                height: 88
                fontSize: Theme.text
                textKey: "profile_edit_name"
            }

            DangerButton {
                objectName: "deleteAvatar"
                width: parent.width
                height: 88
                fontSize: Theme.text
                textKey: "profile_delete_avatar"
                onClicked: root.DeleteAvatar()
            }

            Button {
                id: close

                objectName: "closeProfileMenu"
                width: parent.width
                height: 80
                fontSize: Theme.text
                color: Theme.sunk
                textColor: Theme.ink
                textKey: "profile_close"
            }
        }
    }
}
