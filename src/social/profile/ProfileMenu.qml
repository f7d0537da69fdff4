import QtQuick
import Lettaro

// The player's picture is the way into the profile menu: change the picture or the name, or remove the picture.
ProfileDropDown {
    id: root

    holder: menu
    avatarDropDown: menu
    playerProfileAnchor: root

    PointerArea {
        objectName: "profilePicture"
        anchors.fill: parent
        onTapped: root.Button_DropdownPressed()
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
                objectName: "editAvatar"
                width: parent.width
                height: 88
                fontSize: Theme.text
                textKey: "profile_edit_avatar"
                onClicked: root.Button_EditAvatar()
            }

            SecondaryButton {
                objectName: "editName"
                width: parent.width
                height: 88
                fontSize: Theme.text
                textKey: "profile_edit_name"
                onClicked: root.Button_EditName()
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
                objectName: "closeProfileMenu"
                width: parent.width
                height: 80
                fontSize: Theme.text
                color: Theme.sunk
                textColor: Theme.ink
                textKey: "profile_close"
                onClicked: root.Close()
            }
        }
    }
}
