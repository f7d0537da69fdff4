import QtQuick
import Lettaro

// After a few suggested challenges declined in a row: keep them, switch them off, or pause them for a day.
JustForYouSnoozePopupScript {
    id: root

    anchors.fill: parent

    PopupFrame {
        onCloseClicked: root.YesClick()
        onDimClicked: root.YesClick()

        Column {
            width: parent.width
            spacing: 24

            PopupBanner {
                titleKey: "jfy_snooze_title"
            }

            BodyLabel {
                width: parent.width
                textKey: "jfy_snooze_body"
            }

            PrimaryButton {
                objectName: "jfyKeep"
                width: parent.width
                textKey: "jfy_snooze_keep"
                onClicked: root.YesClick()
            }

            SecondaryButton {
                objectName: "jfySnooze"
                width: parent.width
                icon: "💤"
                textKey: "jfy_snooze_day"
                onClicked: root.SnoozeClick()
            }

            DangerButton {
                objectName: "jfyOff"
                width: parent.width
                textKey: "jfy_snooze_off"
                onClicked: root.NoClick()
            }
        }
    }
}
