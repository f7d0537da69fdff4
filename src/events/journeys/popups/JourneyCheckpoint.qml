import QtQuick
import Lettaro

// A checkpoint is reached: the rounds below it are safe.
JourneyInfoPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        closable: false
        titleKey: "journeys_checkpoint_title"
        onDimClicked: root.Close()

        Column {
            width: parent.width
            spacing: 24
            topPadding: 24

            Picture {
                name: "🚩"
                width: 150
                height: 150
                anchors.horizontalCenter: parent.horizontalCenter
            }

            BodyLabel {
                width: parent.width
                textKey: "journeys_checkpoint_body"
            }
        }
    }
}
