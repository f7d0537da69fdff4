import QtQuick
import Lettaro
import Templates

// The end of the first tutorial game, in place of the result screen: what the player has learnt, and the all-rows
// bonus that the next games are played for, spelled out and counted up. The guide asks for the tap that closes it.
PopUp {
    id: root

    anchors.fill: parent

    PopupFrame {
        closable: false
        titleKey: "tutorial_complete_title"
        // Clear of the guide, who says what comes next at the foot of the screen.
        cardRaise: 140

        Column {
            width: parent.width
            spacing: 22
            topPadding: 30
            bottomPadding: 4

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 110
                name: "🏆"
            }

            BodyLabel {
                width: parent.width
                textKey: "tutorial_complete_desc"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.text
            }

            Rectangle {
                width: parent.width
                height: 3
                radius: height / 2
                color: Theme.panelLip
            }

            LettaroFtue {
                objectName: "FirstGameExplanation"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
