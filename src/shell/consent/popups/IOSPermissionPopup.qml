import QtQuick
import Lettaro

// Would the player like a nudge when it is their turn or an event is on?
IOSPermissionPopupScript {
    id: root

    pvpMessage: pvpText
    eventMessage: eventText
    anchors.fill: parent

    PopupFrame {
        titleKey: "notification_permission_title"
        onCloseClicked: root.NoClicked()

        Column {
            width: parent.width
            spacing: 32
            topPadding: 24

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                name: "🔔"
            }

            BodyLabel {
                id: pvpText

                width: parent.width
                textKey: "notification_permission_pvp"
            }

            BodyLabel {
                id: eventText

                width: parent.width
                textKey: "notification_permission_event"
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                SecondaryButton {
                    objectName: "later"
                    width: (parent.width - parent.spacing) / 2
                    textKey: "notification_permission_later"
                    onClicked: root.NoClicked()
                }

                PrimaryButton {
                    objectName: "yes"
                    width: (parent.width - parent.spacing) / 2
                    textKey: "notification_permission_yes"
                    onClicked: root.YesClicked()
                }
            }
        }
    }
}
