import QtQuick
import Lettaro

// The end of the first tutorial game, in place of the result screen. The guide asks for the tap that closes it.
PopUp {
    id: root

    anchors.fill: parent

    PopupFrame {
        closable: false
        titleKey: "tutorial_complete_title"

        Column {
            width: parent.width
            spacing: 28
            topPadding: 40
            bottomPadding: 20

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                name: "🏆"
            }

            BodyLabel {
                width: parent.width
                textKey: "tutorial_complete_desc"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.text
            }
        }
    }
}
