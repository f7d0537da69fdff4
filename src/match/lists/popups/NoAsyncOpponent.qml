import QtQuick
import Lettaro

// Nobody could be found for a classic game just now: the player is asked to try again in a little while.
NoAsyncOpponentPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        titleKey: "no_async_opponent_title"
        onCloseClicked: root.DismissPopup()
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 28
            topPadding: 40
            bottomPadding: 20

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                name: "🔭"
            }

            BodyLabel {
                width: parent.width
                textKey: "no_async_opponent_desc"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "continue"
                width: parent.width
                textKey: "continue_button"
                onClicked: root.DismissPopup()
            }
        }
    }
}
