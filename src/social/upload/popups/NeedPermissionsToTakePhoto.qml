import QtQuick
import Lettaro

// The camera or the pictures need a permission: the way to the settings, or later.
PhotoPermissionsPopup {
    id: root

    anchors.fill: parent
    bodyText: body
    settingsButton: settings
    laterButton: later

    PopupFrame {
        titleKey: "photo_permissions_title"
        onCloseClicked: root.ClosePopup()
        onDimClicked: root.ClosePopup()

        Column {
            width: parent.width
            spacing: 32
            topPadding: 24

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                name: "📷"
            }

            BodyLabel {
                id: body

                width: parent.width
                textKey: "camera_permissions"
            }

            PrimaryButton {
                id: settings

                objectName: "openSettings"
                width: parent.width
                textKey: "photo_permissions_settings"
            }

            Button {
                id: later

                objectName: "later"
                width: parent.width
                color: Theme.sunk
                textColor: Theme.ink
                textKey: "photo_permissions_later"
            }
        }
    }
}
