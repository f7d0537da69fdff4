import QtQuick
import Lettaro

// After a few suggested challenges declined in a row: keep them, switch them off, or pause them for a day.
JustForYouSnoozePopupScript {
    id: root

    noButton: no
    yesButton: yes
    snoozeButton: snooze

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
                id: yes

                objectName: "jfyKeep"
                width: parent.width
                textKey: "jfy_snooze_keep"
            }

            SecondaryButton {
                id: snooze

                objectName: "jfySnooze"
                width: parent.width
                icon: "💤"
                textKey: "jfy_snooze_day"
            }

            DangerButton {
                id: no

                objectName: "jfyOff"
                width: parent.width
                textKey: "jfy_snooze_off"
            }
        }
    }
}
